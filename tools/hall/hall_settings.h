#pragma once
// The hall's own settings file (section [Hall]): what it tells the client.
#include <string>

#include "framework/app/common/launch_record.h"

struct HallSettings
{
    LaunchRecord record;         // hallWindow is filled once the window exists
    std::string clientPath;      // empty: start no client
    std::string logPath;
    std::string userName;
    std::string pageBase;        // "http://host:port" of the page service; empty: none
    int proxyNeed = 0;
    std::string proxyHost;
    int proxyPort = 1080;
    int proxyType = 3;
};

// Reads path; the log defaults to hall.log in folder.
HallSettings ReadHallSettings(const std::string& path, const std::string& folder);
