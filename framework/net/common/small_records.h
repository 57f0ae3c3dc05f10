#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/net/common/request_head.h"

// The short request records: a head and a value or two.

const std::size_t CALL_RECORD_SIZE = 40;
void WriteCallRecord(unsigned char* out, const RequestHead& head, std::int32_t calledUser,
                     std::int32_t calledChair);

// Table value and low-income configuration: the head and one value.
const std::size_t TABLE_VALUE_RECORD_SIZE = 36;
const std::size_t LOW_INCOME_CONFIG_RECORD_SIZE = 320;
const std::size_t TABLE_VALUE_OFFSET = 16;
const std::size_t LOW_INCOME_CONFIG_VALUE_OFFSET = 20;
void WriteHeadAndValue(unsigned char* out, std::size_t size, const RequestHead& head, std::size_t valueOffset,
                       std::int32_t value);

const std::size_t LOTTERY_RECORD_SIZE = 428;
void WriteLotteryRecord(unsigned char* out, const RequestHead& head, const char* ownName, const char* machineId);

// The pulse: own user id and the reply times since the last pulse.
const std::size_t PULSE_RECORD_SIZE = 16;
struct PulseRecord
{
    std::int32_t userId = 0;
    std::int32_t averageMs = 0;
    std::int32_t maximumMs = 0;
};
void WritePulseRecord(unsigned char* out, const PulseRecord& record);
PulseRecord ReadPulseRecord(const unsigned char* in);
