/*
 * Answers questions about a skin from its ini file: resource paths, name, icon, colours and sizes.
 * GetSkinName and LoadSkinIcon take a path and so work for any skin, while the other getters read
 * the one at m_currentSkinPath. The ini values come through SkinIni, which opens the file anew for
 * each call. Nothing is kept between calls, so a changed m_currentSkinPath counts from the next
 * call on.
 */
#include "framework/views/skin_settings.h"

#include <string>

#include "framework/views/common/skin_settings_paths.h"
#include "framework/views/common/skin_settings_values.h"
#include "support/ini_file.h"

namespace
{
CIniFile SkinIni(const CString& path)
{
    CIniFile ini;
    // An empty path skips the load, and the readers then work on an ini that nothing was read
    // into.
    if (!path.IsEmpty())
        ini.Load(path.GetString());
    return ini;
}
}

CString CSkinSettings::GetJpgResourcePath(const char* key)
{
    const std::string folder = SkinFolderOf(m_currentSkinPath.GetString());
    return CString(ReadSkinFilePath(SkinIni(m_currentSkinPath), folder, "JPGResource", key).c_str());
}

CString CSkinSettings::GetBitmapResourcePath(const char* key)
{
    const std::string folder = SkinFolderOf(m_currentSkinPath.GetString());
    return CString(ReadSkinFilePath(SkinIni(m_currentSkinPath), folder, "BitmapResource", key).c_str());
}

CString CSkinSettings::GetSkinName(const char* skinIniPath)
{
    // A null path becomes an empty one and so takes the no-load branch of SkinIni.
    return CString(ReadSkinName(SkinIni(CString(skinIniPath ? skinIniPath : ""))).c_str());
}

HICON CSkinSettings::LoadSkinIcon(const char* skinIniPath)
{
    const std::string icon = SkinIconPathOf(skinIniPath ? skinIniPath : "");
    if (icon.empty())
        return nullptr;
    // Size 0, 0 without LR_DEFAULTSIZE keeps the icon's own size. LR_SHARED is not set, so the
    // caller owns the handle and has to release it with DestroyIcon.
    return static_cast<HICON>(
        ::LoadImageA(nullptr, icon.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

COLORREF CSkinSettings::GetColor(const char* section, const char* key, COLORREF defaultColour)
{
    return ReadSkinColor(SkinIni(m_currentSkinPath), section, key, defaultColour);
}

int CSkinSettings::GetDlgBarLeftWidth()
{
    return ReadSkinInt(SkinIni(m_currentSkinPath), SKIN_DLGBAR_LEFT_WIDTH);
}

int CSkinSettings::GetAdvertLeft()
{
    return ReadSkinInt(SkinIni(m_currentSkinPath), SKIN_ADVERT_LEFT);
}

int CSkinSettings::GetAdvertTop()
{
    return ReadSkinInt(SkinIni(m_currentSkinPath), SKIN_ADVERT_TOP);
}

int CSkinSettings::GetButtonWidth()
{
    return ReadSkinInt(SkinIni(m_currentSkinPath), SKIN_BUTTON_WIDTH);
}

int CSkinSettings::GetButtonHeight()
{
    return ReadSkinInt(SkinIni(m_currentSkinPath), SKIN_BUTTON_HEIGHT);
}

int CSkinSettings::GetSplitterWidth()
{
    return ReadSkinInt(SkinIni(m_currentSkinPath), SKIN_SPLITTER_WIDTH);
}

int CSkinSettings::GetSplitterHeight()
{
    return ReadSkinInt(SkinIni(m_currentSkinPath), SKIN_SPLITTER_HEIGHT);
}

void CSkinSettings::GetFrameColors(COLORREF* out)
{
    // out must have room for four colours, which come in the order of SKIN_FRAME_COLORS. GetColor
    // opens the ini itself, so with a skin path set one call here loads the file four times.
    for (int i = 0; i < 4; ++i)
        out[i] = GetColor(SKIN_FRAME_COLORS[i].section, SKIN_FRAME_COLORS[i].key, SKIN_FRAME_COLORS[i].defaultValue);
}
