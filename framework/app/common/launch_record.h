#pragma once
// The hall's command line: "|"-separated fields inside one pair of quotes.
#include <cstdint>
#include <string>

constexpr int LAUNCH_HOST_SIZE = 32;     // 31 characters and the terminator
constexpr int LAUNCH_TITLE_SIZE = 128;   // 127 characters and the terminator
constexpr int LAUNCH_REQUIRED_FIELDS = 9;
constexpr int LAUNCH_FIELD_COUNT = 15;
constexpr int LAUNCH_SPLIT_MAX = 30;

struct LaunchRecord
{
    int32_t gameId = 0;
    char serverHost[LAUNCH_HOST_SIZE] = {};
    int32_t roomId = 0;
    int32_t hallWindow = 0;
    int32_t passThrough = 0;
    int32_t userId = 0;
    int32_t tableNo = -1;
    int32_t chairNo = -1;
    int32_t lookOn = 0;
    int32_t relaunched = 0;
    char title[LAUNCH_TITLE_SIZE] = {};
    int32_t serverPort = 0;
    int32_t roomOptions = 0;
    int32_t roomConfig = 0;
    int32_t roomValue = 0;
};

// Reads the whole command line into record. False when it holds fewer than 9
// fields; record is then left as it was. Over-long texts are cut to their
// fields; a port of 0 becomes defaultPort.
bool ParseLaunchRecord(const char* commandLine, int32_t defaultPort, LaunchRecord* record);

// The record as the command line of a new instance, quotes included. A "|"
// inside a text would end its field early and shift every field behind it,
// so it is written as a blank.
std::string FormatLaunchRecord(const LaunchRecord& record);
