/*
 * Reads the service address with the Windows profile call, which cuts values longer than 1023
 * characters.
 */
#include "game/checkin/checkin_settings.h"

#include <windows.h>

std::string ReadCheckInBaseUrl(const char* iniPath)
{
    char value[1024] = "";
    GetPrivateProfileStringA("CHECKIN", "BaseUrl", CHECKIN_DEFAULT_BASE_URL, value,
                             sizeof value, iniPath);
    return value;
}
