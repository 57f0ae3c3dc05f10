/*
 * Builds paths and addresses purely by joining text; no folder is created and no file is checked.
 * Folder arguments must already end in a backslash, because none is inserted.
 */
#include "framework/app/common/app_paths.h"

#include <vector>

#include "records/text_fields.h"

std::string SettingsIniPathIn(const std::string& exeFolder, const std::string& appName)
{
    return exeFolder + appName + ".ini";
}

std::string TempFolderIn(const std::string& exeFolder)
{
    return exeFolder + "temp\\";
}

std::string UserSettingsPathIn(const std::string& hallFolder, int32_t userId)
{
    return hallFolder + "users\\" + std::to_string(userId) + ".dat";
}

std::string HallIniPathIn(const std::string& hallFolder)
{
    return hallFolder + "GameHall.ini";
}

std::string PortraitFolderIn(const std::string& hallFolder)
{
    return hallFolder + "Share\\Image\\portrait\\";
}

std::string PortraitFileIn(const std::string& portraitFolder, int32_t portraitId)
{
    return portraitFolder + std::to_string(portraitId) + "_0.bmp";
}

std::string SkinWebUrlFor(const std::string& portalBase, const std::string& appName)
{
    // portalBase must bring its own trailing slash, whereas advertBase in AdvertUrlFor must not.
    return portalBase + "skin/" + appName + "/";
}

std::string AdvertUrlFor(const std::string& configured, const std::string& advertBase, const char* kind,
                         int32_t gameId)
{
    // TrimSpaces edits its text in place, so it gets a writable, zero-terminated copy. A setting
    // of blanks alone counts as empty.
    std::vector<char> text(configured.begin(), configured.end());
    text.push_back('\0');
    TrimSpaces(text.data());
    if (text[0] != '\0')
        return text.data();
    return advertBase + "/advert/" + kind + "/" + std::to_string(gameId) + "/wq.htm";
}
