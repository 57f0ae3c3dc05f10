// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/views/skin_settings.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "framework/views/common/skin_settings_paths.h"
#include "platform/skin/skin_api.h"
#include "support/log.h"
#include "support/win/file_path.h"

namespace
{
// The path of the current skin.ini is the state the methods here share, and an empty path stands
// for no skin. LoadSkin takes it from the settings or falls back to the default skin, lists the
// installed skins and then hands the path to the skin library. EnumSkins numbers the skins in the
// map, where GetCurrentSkinIndex finds the current one again.
const DWORD kSkinPathChars = 261;

std::string Text(const CString& s)
{
    return std::string(s.GetString());
}
}

CSkinSettings::~CSkinSettings()
{
    m_skinMap.clear();
    m_currentSkinPath.Empty();
}

CString CSkinSettings::GetProgramFolder()
{
    CGameApp* app = dynamic_cast<CGameApp*>(AfxGetApp());
    return app ? app->GetExeFolder() : CString();
}

CString CSkinSettings::GetSettingsPath()
{
    CGameApp* app = dynamic_cast<CGameApp*>(AfxGetApp());
    return app ? app->GetSettingsIniPath() : CString();
}

void CSkinSettings::LoadSkin()
{
    char saved[kSkinPathChars] = {};
    ::GetPrivateProfileStringA("SKIN", "Path", "", saved, kSkinPathChars, GetSettingsPath());
    // A saved skin whose file has since been removed counts as none saved, and the default is
    // tried.
    if (saved[0] && PathExists(saved, 0))
    {
        m_currentSkinPath = saved;
    }
    else
    {
        const std::string fallback = DefaultSkinIniIn(Text(GetProgramFolder()));
        // The default is written to the settings too, so the next start finds it as the saved
        // skin.
        if (PathExists(fallback.c_str(), 0))
            SaveSkinPath(fallback.c_str());
    }
    // Runs even when no skin was found, so that the installed ones can still be offered.
    EnumSkins();
    if (!m_currentSkinPath.IsEmpty() && !skinppLoadSkin(m_currentSkinPath, 1))
        LogWrite("skin: %s could not be loaded", m_currentSkinPath.GetString());
}

void CSkinSettings::UnloadSkin()
{
    // A second call does nothing, because the first one empties the path.
    if (!IsSkinLoaded())
        return;
    skinppRemoveSkin();
    m_currentSkinPath.Empty();
}

void CSkinSettings::EnumSkins()
{
    const std::string skins = SkinsFolderIn(Text(GetProgramFolder()));
    WIN32_FIND_DATAA found = {};
    HANDLE search = ::FindFirstFileA((skins + "*.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    std::vector<std::string> folders;
    do
    {
        // The search also returns the entries . and .., which are not sorted out here; a folder
        // counts only if its ini file exists.
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            folders.push_back(found.cFileName);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    // By name, as the Windows file system lists them; other file systems list
    // in no set order, and the menu would change from one machine to another.
    std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) {
        // Compared in upper case, blue comes before Red, although by byte value R (82) is less
        // than b (98). The casts are needed because toupper is undefined for negative values,
        // which bytes of non-ASCII names can be.
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
        });
    });
    int next = 0;
    for (const std::string& folder : folders)
    {
        const std::string ini = SkinIniPathFor(skins, folder.c_str());
        // The index advances only for a folder with an ini file, so of folders A, B and C with
        // none in B, A gets 0 and C gets 1.
        if (!ini.empty() && PathExists(ini.c_str(), 0))
            m_skinMap[next++] = ini.c_str();
    }
}

void CSkinSettings::SaveSkinPath(const char* path)
{
    // The path takes effect before the write, so a choice that cannot be saved still holds for
    // this run. Null is stored as empty, meaning no skin.
    m_currentSkinPath = path ? path : "";
    if (!::WritePrivateProfileStringA("SKIN", "Path", m_currentSkinPath, GetSettingsPath()))
        LogWrite("skin: the chosen skin could not be saved (%lu)", ::GetLastError());
}

BOOL CSkinSettings::IsSkinLoaded()
{
    return !m_currentSkinPath.IsEmpty();
}

BOOL CSkinSettings::IsCurrentSkin(const char* path)
{
    return path && SameSkinPath(path, Text(m_currentSkinPath));
}

int CSkinSettings::GetCurrentSkinIndex()
{
    for (const auto& entry : m_skinMap)
        if (IsCurrentSkin(entry.second))
            return entry.first;
    // Reached when the current path is empty or is not among the listed skins.
    return -1;
}

CString CSkinSettings::GetSkinPath()
{
    return m_currentSkinPath;
}

CString CSkinSettings::GetSkinFolder()
{
    return CString(SkinFolderOf(Text(m_currentSkinPath)).c_str());
}
