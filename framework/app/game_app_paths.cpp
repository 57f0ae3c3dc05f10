/*
 * Works out the folders, settings files and web addresses the program uses. Local paths start from
 * the folder of the running executable or from the hall folder, while web addresses combine values
 * of the settings file with the room's table data. The methods here keep no results, so a call
 * works its value out afresh.
 */
#include "framework/app/game_app.h"

#include <cstdlib>
#include <vector>

#include "framework/app/common/app_paths.h"
#include "framework/app/machine_settings.h"
#include "support/path_parts.h"

namespace
{
// The last byte holds the terminator, so a value is cut after 260 characters.
const int kSettingTextSize = 261;

// A missing file, section or key gives the empty default, which callers cannot tell from an empty
// value.
CString SettingText(const char* section, const char* key, const char* path)
{
    char text[kSettingTextSize] = {};
    ::GetPrivateProfileStringA(section, key, "", text, sizeof text, path);
    return CString(text);
}

std::string Text(const CString& s)
{
    return std::string(s.GetString());
}
}

CString CGameApp::GetExeFolder()
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    char folder[PATH_MAX_TEXT] = {};
    // The result has to end in a backslash, because names such as "Sound\\*" are appended to it
    // directly.
    GetPathParts(path, PATH_DRIVE | PATH_DIR, folder);
    return CString(folder);
}

// Creates the folder on every call, so it is there on first use; when it already exists the
// creation fails and changes nothing.
CString CGameApp::GetTempFolder()
{
    const CString folder(TempFolderIn(Text(GetExeFolder())).c_str());
    ::CreateDirectoryA(folder, nullptr);
    return folder;
}

CString CGameApp::GetSettingsIniPath()
{
    return CString(SettingsIniPathIn(Text(GetExeFolder()), Text(m_appName)).c_str());
}

CString CGameApp::GetSkinPath()
{
    return SettingText("SKIN", "Path", GetSettingsIniPath());
}

CString CGameApp::GetUserSettingsPath()
{
    return CString(UserSettingsPathIn(Text(GetHallFolder()), m_launch.userId).c_str());
}

CString CGameApp::GetHallIniPath()
{
    return CString(HallIniPathIn(Text(GetHallFolder())).c_str());
}

CString CGameApp::GetPortraitFolder()
{
    return CString(PortraitFolderIn(Text(GetHallFolder())).c_str());
}

CString CGameApp::GetSkinWebUrl()
{
    // The portal's base address is a deployment value of the settings file.
    CString portal = SettingText("PORTAL", "Base", GetSettingsIniPath());
    // Without a Base entry the address is built on the local machine.
    if (portal.IsEmpty())
        portal = "http://127.0.0.1/";
    return CString(SkinWebUrlFor(Text(portal), Text(m_appName)).c_str());
}

CString CGameApp::GetNoticeBaseUrl()
{
    return CString(m_tables.room.GetNoticeBase());
}

CString CGameApp::GetBannerAdvertUrl()
{
    const CString configured = SettingText("ADVERT", "WWW1", GetSettingsIniPath());
    return CString(AdvertUrlFor(Text(configured), m_tables.room.GetAdvertBase(), "banner", m_launch.gameId).c_str());
}

CString CGameApp::GetWindowAdvertUrl()
{
    const CString configured = SettingText("ADVERT", "WWW3", GetSettingsIniPath());
    return CString(AdvertUrlFor(Text(configured), m_tables.room.GetAdvertBase(), "window", m_launch.gameId).c_str());
}

CString CGameApp::GetDeploySettingsPath()
{
    std::vector<char> value(MAX_PATH * 2);
    const DWORD n = ::GetEnvironmentVariableA("VORN_DEPLOY_SETTINGS", value.data(), static_cast<DWORD>(value.size()));
    // The call returns 0 for a missing variable and the needed size for one that does not fit.
    // With 520 bytes, a value of 519 characters is accepted; one of 520 returns 521 and the file
    // beside the executable is used.
    if (n > 0 && n < value.size())
        return CString(value.data());
    return GetExeFolder() + "vorn-deploy.ini";
}

// Sorts the folders under Sound by their first character, '0' into list0 and '1' into list1, and
// skips the others. Bare names are appended; the lists are not cleared first.
void CGameApp::ListSoundFolders(std::vector<CString>& list0, std::vector<CString>& list1)
{
    WIN32_FIND_DATAA found = {};
    HANDLE search = ::FindFirstFileA(GetExeFolder() + "Sound\\*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        const CString name(found.cFileName);
        if (name == "." || name == "..")
            continue;
        if (found.cFileName[0] == '0')
            list0.push_back(name);
        else if (found.cFileName[0] == '1')
            list1.push_back(name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}
