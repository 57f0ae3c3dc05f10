#include "platform/skin/skin_library.h"

#include "platform/skin/common/skin_file_name.h"

CSkinLibrary& CSkinLibrary::Instance()
{
    static CSkinLibrary library;
    return library;
}

bool CSkinLibrary::Load(const std::string& skinIniPath)
{
    DWORD attributes = GetFileAttributesA(skinIniPath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    size_t slash = skinIniPath.find_last_of("\\/");
    FreeFramePictures();
    m_iniPath = skinIniPath;
    m_folder = slash == std::string::npos ? std::string() : skinIniPath.substr(0, slash + 1);
    m_caption = LoadBitmapByName("Caption");
    m_captionLeft = LoadBitmapByName("CaptionLeft");
    m_captionRight = LoadBitmapByName("CaptionRight");
    m_dialog = LoadBitmapByName("DialogBK");
    return true;
}

void CSkinLibrary::Unload()
{
    FreeFramePictures();
    m_iniPath.clear();
    m_folder.clear();
}

void CSkinLibrary::FreeFramePictures()
{
    for (HBITMAP* bmp : {&m_caption, &m_captionLeft, &m_captionRight, &m_dialog})
    {
        if (*bmp)
            DeleteObject(*bmp);
        *bmp = nullptr;
    }
}

std::string CSkinLibrary::FilePath(const std::string& fileName) const
{
    // A skin may come from anywhere; its names stay inside its own folder.
    if (!IsLoaded() || !IsPlainFileName(fileName))
        return std::string();
    return m_folder + fileName;
}

HBITMAP CSkinLibrary::LoadBitmapByName(const std::string& name) const
{
    if (!IsLoaded() || name.empty())
        return nullptr;
    char file[MAX_PATH] = {};
    GetPrivateProfileStringA("BitmapResource", name.c_str(), "", file, sizeof file, m_iniPath.c_str());
    std::string path = FilePath(file);
    if (path.empty())
        return nullptr;
    return (HBITMAP)LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
}

HICON CSkinLibrary::LoadIconFile(const std::string& fileName) const
{
    std::string path = FilePath(fileName);
    if (path.empty())
        return nullptr;
    return (HICON)LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE);
}

COLORREF CSkinLibrary::GetColor(const char* key, COLORREF defaultColor) const
{
    if (!IsLoaded())
        return defaultColor;
    char text[64] = {};
    GetPrivateProfileStringA("CommColors", key, "", text, sizeof text, m_iniPath.c_str());
    unsigned long colour = 0;
    return ParseSkinColor(text, colour) ? COLORREF(colour) : defaultColor;
}
