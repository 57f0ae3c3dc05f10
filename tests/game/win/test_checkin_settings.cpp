/*
 * Checks that the check-in base URL comes from BaseUrl in the CHECKIN section of the settings
 * file, and from the built-in default when that file is missing.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "game/checkin/checkin_settings.h"

TEST(CheckInSettings, BaseUrlFromTheSettingsFileOrTheLocalDefault)
{
    char folder[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, folder);
    // A full path, because the profile functions look for a bare file name in the Windows folder;
    // the process id keeps parallel runs apart.
    const std::string path =
        std::string(folder) + "vorn_checkin_settings_test_" + std::to_string(GetCurrentProcessId()) + ".ini";
    DeleteFileA(path.c_str());
    EXPECT_EQ(ReadCheckInBaseUrl(path.c_str()), CHECKIN_DEFAULT_BASE_URL);
    WritePrivateProfileStringA("CHECKIN", "BaseUrl", "http://web.test/act/Checkin/", path.c_str());
    EXPECT_EQ(ReadCheckInBaseUrl(path.c_str()), "http://web.test/act/Checkin/");
    DeleteFileA(path.c_str());
}
