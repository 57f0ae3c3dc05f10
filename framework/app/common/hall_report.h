#pragma once
// The report the client sends the hall when it ends (WM_COPYDATA kinds 2 and 5).
#include <cstddef>
#include <cstdint>

constexpr int COPYDATA_GAME_EXIT = 2;
constexpr int COPYDATA_GAME_EXIT_DROPPED = 5;
constexpr size_t HALL_REPORT_SIZE = 188;

struct HallReport
{
    int32_t senderWindow = 0;
    int32_t userId = 0;
    int32_t tableNo = 0;
    int32_t chairNo = 0;
    int32_t serverVersionMajor = 0;
    int32_t lookOn = 0;
    int32_t droppedWhilePlaying = 0;
    int32_t gameId = 0;
    int32_t serverVersionMinor = 0;
};

// 188 bytes, the reserved tail zeroed.
void WriteHallReport(const HallReport& report, unsigned char* out);
// False when fewer than 188 bytes came.
bool ReadHallReport(const unsigned char* data, size_t size, HallReport* out);
