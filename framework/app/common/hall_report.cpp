/*
 * Copies a hall report to and from its block by walking one table of member pointers, which keeps
 * writer and reader in the same field order. A null or short block leaves *out untouched.
 */
#include "framework/app/common/hall_report.h"

#include <cstring>

#include "support/le_int32.h"

namespace
{
// The order here is the layout: entry i lies at byte 4 * i, so gameId, entry 7, is at 28.
int32_t HallReport::*const kFields[] = {
    &HallReport::senderWindow, &HallReport::userId,     &HallReport::tableNo,
    &HallReport::chairNo,      &HallReport::serverVersionMajor, &HallReport::lookOn,
    &HallReport::droppedWhilePlaying, &HallReport::gameId, &HallReport::serverVersionMinor,
};
}

void WriteHallReport(const HallReport& report, unsigned char* out)
{
    std::memset(out, 0, HALL_REPORT_SIZE);
    size_t at = 0;
    for (int32_t HallReport::*field : kFields)
    {
        PutInt32LE(out + at, report.*field);
        at += 4;
    }
}

bool ReadHallReport(const unsigned char* data, size_t size, HallReport* out)
{
    if (!data || size < HALL_REPORT_SIZE)
        return false;
    size_t at = 0;
    for (int32_t HallReport::*field : kFields)
    {
        out->*field = GetInt32LE(data + at);
        at += 4;
    }
    return true;
}
