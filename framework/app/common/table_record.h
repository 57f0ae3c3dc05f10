/*
 * Gives named access to single numbers at byte offsets 0, 8 and 12 of a fixed block; the closing
 * assertion keeps extra members from changing its size.
 */
#pragma once
// The hall's table record (176 bytes), kept whole.
#include "records/record_bytes.h"

constexpr int TABLE_RECORD_SIZE = 176;

struct TableRecord : RecordBytes<TABLE_RECORD_SIZE>
{
    int32_t GetTableNo() const { return Int(0); }
    int32_t GetPlayerCount() const { return Int(8); }
    void SetPlayerCount(int32_t v) { SetInt(8, v); }
    int32_t GetWatcherCount() const { return Int(12); }
};
static_assert(sizeof(TableRecord) == TABLE_RECORD_SIZE, "table record layout");
