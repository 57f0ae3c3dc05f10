// The loaded skin: its skin.ini and folder, and the pictures named in it.
// User-interface thread only, as every caller of the library.
#pragma once

#include <windows.h>

#include <map>
#include <string>

class CSkinLibrary
{
public:
    static CSkinLibrary& Instance();

    bool Load(const std::string& skinIniPath);
    void Unload();
    bool IsLoaded() const { return !m_iniPath.empty(); }

    // A fresh bitmap of a [BitmapResource] name; null when absent.
    HBITMAP LoadBitmapByName(const std::string& name) const;
    // A fresh icon of a file in the skin's folder, at its own size.
    HICON LoadIconFile(const std::string& fileName) const;
    // [CommColors] key as "r g b", or the default.
    COLORREF GetColor(const char* key, COLORREF defaultColor) const;

    // The library's own frame pictures, kept while the skin is loaded;
    // null when the skin has none.
    HBITMAP Caption() const { return m_caption; }
    HBITMAP CaptionLeft() const { return m_captionLeft; }
    HBITMAP CaptionRight() const { return m_captionRight; }
    HBITMAP DialogBackground() const { return m_dialog; }
    // The brush dialogs are erased with: the tiled DialogBK, else DialogColor.
    HBRUSH DialogBrush();

    // How a push button of a control id looks: [Buttons] id, else Default,
    // as "picture name,caption". False when the skin draws no such button.
    bool GetButtonLook(int controlId, std::string& picture, std::string& caption) const;
    // A button picture by name, kept while the skin is loaded; null when absent.
    HBITMAP ButtonPicture(const std::string& name);

private:
    void FreeFramePictures();

    std::string FilePath(const std::string& fileName) const;

    std::string m_iniPath;
    std::string m_folder; // with the final backslash
    HBITMAP m_caption = nullptr;
    HBITMAP m_captionLeft = nullptr;
    HBITMAP m_captionRight = nullptr;
    HBITMAP m_dialog = nullptr;
    HBRUSH m_dialogBrush = nullptr;
    std::map<std::string, HBITMAP> m_buttonPictures;
};
