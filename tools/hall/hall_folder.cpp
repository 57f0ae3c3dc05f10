/*
 * Writes the ini values and makes the directories in one chain of && calls, so the first failure
 * ends the work and leaves its reason in *error. Steps done before a failure stay on disk. A
 * repeated run overwrites the values and accepts folders that already exist.
 */
#include "framework/app/machine_settings.h"

#include "framework/app/common/app_paths.h"
#include "tools/hall/hall_folder.h"

namespace
{
bool Write(const char* section, const char* key, const std::string& value, const std::string& path,
           std::string* error)
{
    if (::WritePrivateProfileStringA(section, key, value.c_str(), path.c_str()))
        return true;
    *error = "cannot write " + path;
    return false;
}

// The parts nest, since each is appended to the same path: "Share", "Image", "portrait" makes
// Share, then Share\Image, then Share\Image\portrait. CreateDirectoryA makes one level per call,
// so parents must come first, and folder must already end in a separator.
bool MakeFolders(const std::string& folder, std::initializer_list<const char*> parts, std::string* error)
{
    std::string path = folder;
    for (const char* part : parts)
    {
        path += part;
        path += "\\";
        if (!::CreateDirectoryA(path.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        {
            *error = "cannot make " + path;
            return false;
        }
    }
    return true;
}
}

bool LayOutHallFolder(const std::string& folder, const std::string& exePath, const HallSettings& s,
                      std::string* error)
{
    const std::string hallIni = HallIniPathIn(folder);
    const std::string userFile = UserSettingsPathIn(folder, s.record.userId);
    return Write("SYSTEM", "ExePath", exePath, GetMachineIniPath().GetString(), error) &&
           Write("PROXY", "Need", std::to_string(s.proxyNeed), hallIni, error) &&
           Write("PROXY", "Host", s.proxyHost, hallIni, error) &&
           Write("PROXY", "Port", std::to_string(s.proxyPort), hallIni, error) &&
           Write("PROXY", "Sock", std::to_string(s.proxyType), hallIni, error) &&
           MakeFolders(folder, {"users"}, error) &&
           Write("PLAYER", "Name", s.userName, userFile, error) &&
           MakeFolders(folder, {"Share", "Image", "portrait"}, error);
}
