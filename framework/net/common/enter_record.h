#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The enter request's own record. In a random-seat room the own player's
// 136-byte player record follows it.
struct EnterRecord
{
    std::int32_t userId = 0;
    std::int32_t playerFlags = 0;
    std::int32_t gameId = 0;
    std::int32_t roomId = 0;
    std::int32_t tableNo = 0;
    std::int32_t chairNo = 0;
    std::string machineId;
    std::int32_t watching = 0;
    std::int32_t enterParam = 0;
    std::int32_t roomEnterValue = 0;
};

const std::size_t ENTER_RECORD_SIZE = 108;
const std::size_t ENTER_PLAYER_INFO_SIZE = 136;
const std::size_t ENTER_REQUEST_WITH_PLAYER_SIZE = ENTER_RECORD_SIZE + ENTER_PLAYER_INFO_SIZE;

// Fills ENTER_RECORD_SIZE bytes.
void WriteEnterRecord(unsigned char* out, const EnterRecord& record);
EnterRecord ReadEnterRecord(const unsigned char* in);
