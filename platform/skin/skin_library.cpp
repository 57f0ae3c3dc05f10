/*
 * Holds the one loaded skin and reads its ini file on demand for pictures, colours and button
 * looks. Load keeps the path and folder, then fetches the frame pictures; a non-empty path is what
 * marks a skin as loaded. Frame pictures, button pictures and the dialog brush belong to the
 * library and die at the next Load or Unload, so callers must not delete them or hold them past
 * that. Bitmaps and icons from the two "fresh" loaders belong to the caller.
 */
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
    // Reached only once the new file is found, so a wrong path leaves the present skin untouched.
    FreeFramePictures();
    // Path and folder must be set before the pictures are loaded, as LoadBitmapByName answers null
    // while IsLoaded is false.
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
    // The loop goes over the members' addresses so that each is set to null and a second call
    // deletes nothing twice.
    for (HBITMAP* bmp : {&m_caption, &m_captionLeft, &m_captionRight, &m_dialog})
    {
        if (*bmp)
            DeleteObject(*bmp);
        *bmp = nullptr;
    }
    if (m_dialogBrush)
        DeleteObject(m_dialogBrush);
    m_dialogBrush = nullptr;
    for (auto& entry : m_buttonPictures)
        if (entry.second)
            DeleteObject(entry.second);
    m_buttonPictures.clear();
}

HBRUSH CSkinLibrary::DialogBrush()
{
    if (!m_dialogBrush)
        m_dialogBrush = m_dialog ? CreatePatternBrush(m_dialog)
                                 : CreateSolidBrush(GetColor("DialogColor", GetSysColor(COLOR_BTNFACE)));
    return m_dialogBrush;
}

bool CSkinLibrary::GetButtonLook(int controlId, std::string& picture, std::string& caption) const
{
    if (!IsLoaded())
        return false;
    char text[512] = {};
    GetPrivateProfileStringA("Buttons", std::to_string(controlId).c_str(), "", text, sizeof text, m_iniPath.c_str());
    // An empty entry counts as a missing one and falls back to Default.
    if (!text[0])
        GetPrivateProfileStringA("Buttons", "Default", "", text, sizeof text, m_iniPath.c_str());
    std::string look = text;
    size_t comma = look.find(',');
    // "Blue,Yes, go" gives picture "Blue" and caption "Yes, go", as only the first comma splits.
    // Without a comma the whole text is the picture.
    picture = look.substr(0, comma);
    caption = comma == std::string::npos ? std::string() : look.substr(comma + 1);
    return !picture.empty();
}

HBITMAP CSkinLibrary::ButtonPicture(const std::string& name)
{
    auto it = m_buttonPictures.find(name);
    if (it != m_buttonPictures.end())
        return it->second;
    HBITMAP bmp = LoadBitmapByName(name);
    // A null is kept too, so a missing picture is not searched for again at every paint.
    m_buttonPictures[name] = bmp;
    return bmp;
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
