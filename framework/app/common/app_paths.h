#pragma once
// The application's file paths and web addresses, from its folders and settings.
#include <cstdint>
#include <string>

// Folders end in a backslash.
std::string SettingsIniPathIn(const std::string& exeFolder, const std::string& appName);
std::string TempFolderIn(const std::string& exeFolder);
std::string UserSettingsPathIn(const std::string& hallFolder, int32_t userId);
std::string HallIniPathIn(const std::string& hallFolder);
std::string PortraitFolderIn(const std::string& hallFolder);
std::string PortraitFileIn(const std::string& portraitFolder, int32_t portraitId);
std::string SkinWebUrlFor(const std::string& portalBase, const std::string& appName);
// The configured address (blanks trimmed) or, when empty,
// "<advertBase>/advert/<kind>/<gameId>/wq.htm".
std::string AdvertUrlFor(const std::string& configured, const std::string& advertBase, const char* kind,
                         int32_t gameId);
