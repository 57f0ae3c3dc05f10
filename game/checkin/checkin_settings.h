#pragma once
// Where the check-in service lives: an installation setting.
#include <string>

// Section [CHECKIN], key "BaseUrl" of the given settings file; the local
// development service when the key is missing.
std::string ReadCheckInBaseUrl(const char* iniPath);

constexpr const char* CHECKIN_DEFAULT_BASE_URL = "http://127.0.0.1:8086/Checkin/";
