#pragma once
// The framework's enter record as it goes on the wire: to sit in (or watch)
// a chair of a table.
#include "framework/net/common/enter_record.h"

#include <cstdint>
#include <vector>

inline std::vector<unsigned char> EnterRecordBytes(std::int32_t room, std::int32_t table, std::int32_t user,
                                                   std::int32_t chair, bool watching)
{
    EnterRecord record;
    record.userId = user;
    record.roomId = room;
    record.tableNo = table;
    record.chairNo = chair;
    record.watching = watching ? 1 : 0;
    std::vector<unsigned char> bytes(ENTER_RECORD_SIZE);
    WriteEnterRecord(bytes.data(), record);
    return bytes;
}
