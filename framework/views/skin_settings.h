#pragma once
// The chosen skin: the installed skins, loading and unloading through the
// skin library, the skin menu, and the values the panes read from the
// current skin's skin.ini. The application owns one; the game derives it.
#include <map>

#include <windows.h>

#include "platform/mfc/cstring.h"
#include "platform/mfc/wnd.h"

class CIconMenu;

class CSkinSettings
{
public:
    CSkinSettings() = default;
    virtual ~CSkinSettings();

    virtual void LoadSkin();
    virtual void UnloadSkin();
    virtual void EnumSkins();
    virtual void SaveSkinPath(const char* path);
    virtual BOOL IsSkinLoaded();
    virtual BOOL IsCurrentSkin(const char* path);
    virtual int GetCurrentSkinIndex();
    // The chosen command: 20000 for more skins, 20001 + index for a skin, 0 when dismissed.
    virtual UINT TrackSkinMenu(int x, int y, CWnd* window);
    virtual CString GetSkinPath();
    virtual CString GetSkinFolder();
    // Empty when the key is missing or names a file outside the skin's folder.
    virtual CString GetJpgResourcePath(const char* key);
    virtual CString GetBitmapResourcePath(const char* key);
    virtual CString GetSkinName(const char* skinIniPath);
    // The caller destroys the icon; null when the skin has none.
    virtual HICON LoadSkinIcon(const char* skinIniPath);
    virtual COLORREF GetColor(const char* section, const char* key, COLORREF defaultColour);
    virtual int GetDlgBarLeftWidth();
    virtual int GetAdvertLeft();
    virtual int GetAdvertTop();
    virtual int GetButtonWidth();
    virtual int GetButtonHeight();
    virtual int GetSplitterWidth();
    virtual int GetSplitterHeight();
    // LeftIn, LeftOut, RightIn, RightOut.
    virtual void GetFrameColors(COLORREF* out);

    // Full path of the current skin.ini; the main frame sets it on a switch.
    CString m_currentSkinPath;
    // Skin index -> its skin.ini; the main frame looks indices up here.
    std::map<int, CString> m_skinMap;

protected:
    // The menu's submenu with the skins in front of "更多皮肤...".
    void FillSkinMenu(CIconMenu* menu);
    // The application's folder and settings file.
    CString GetProgramFolder();
    CString GetSettingsPath();
};
