#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/net/common/request_head.h"

// The record of leaving, leaving a random seat and passing; also the head of
// the game's throw record. The acting user may be another player, on whose
// behalf the own client reports.
struct ActionRecord
{
    std::int32_t actingUserId = 0;
    std::int32_t roomId = 0;
    std::int32_t tableNo = 0;
    std::int32_t actingChair = 0;
    std::int32_t onBehalf = 0;
    std::int32_t ownTableNo = 0;
    std::int32_t ownChair = 0;
    std::int32_t ownUserId = 0;
    std::string machineId;
};

const std::size_t ACTION_RECORD_SIZE = 96;

// The record for actingUser in actingChair, sent by the own user of own.
ActionRecord MakeActionRecord(const RequestHead& own, std::int32_t actingUser, std::int32_t actingChair,
                              const char* machineId);

// Fills ACTION_RECORD_SIZE bytes.
void WriteActionRecord(unsigned char* out, const ActionRecord& record);
ActionRecord ReadActionRecord(const unsigned char* in);
