/*
 * Builds several small outgoing records and reads the pulse record back. Each writer first clears
 * the full record size, so the buffer must be at least that large, then places its fields. All but
 * the pulse record begin with the shared request head.
 */
#include "framework/net/common/small_records.h"

#include <cstring>

#include "framework/net/common/machine_id.h"
#include "framework/net/common/wire_text.h"
#include "support/le_int32.h"

namespace
{
// The head ends at 16, so bytes 16 to 27 stay zero; the name takes 28 to 59 and the machine id
// starts at 60.
const std::size_t kLotteryNameOffset = 28;
const std::size_t kLotteryNameSize = 32;
const std::size_t kLotteryMachineIdOffset = 60;
static_assert(kLotteryNameOffset + kLotteryNameSize == kLotteryMachineIdOffset, "lottery record layout");
static_assert(kLotteryMachineIdOffset + MACHINE_ID_FIELD_SIZE <= LOTTERY_RECORD_SIZE, "lottery record layout");
static_assert(TABLE_VALUE_OFFSET + 4 <= TABLE_VALUE_RECORD_SIZE, "table value record layout");
static_assert(LOW_INCOME_CONFIG_VALUE_OFFSET + 4 <= LOW_INCOME_CONFIG_RECORD_SIZE, "low-income config layout");
static_assert(REQUEST_HEAD_SIZE + 8 <= CALL_RECORD_SIZE, "call record layout");
}  // namespace

void WriteCallRecord(unsigned char* out, const RequestHead& head, std::int32_t calledUser,
                     std::int32_t calledChair)
{
    std::memset(out, 0, CALL_RECORD_SIZE);
    WriteRequestHead(out, head);
    PutInt32LE(out + 16, calledUser);
    PutInt32LE(out + 20, calledChair);
}

// Neither size nor valueOffset is checked here: valueOffset + 4 must not exceed size, and an
// offset below 16 would overwrite the head. The asserts above prove the first rule for the table
// value and low-income layouts.
void WriteHeadAndValue(unsigned char* out, std::size_t size, const RequestHead& head, std::size_t valueOffset,
                       std::int32_t value)
{
    std::memset(out, 0, size);
    WriteRequestHead(out, head);
    PutInt32LE(out + valueOffset, value);
}

void WriteLotteryRecord(unsigned char* out, const RequestHead& head, const char* ownName, const char* machineId)
{
    std::memset(out, 0, LOTTERY_RECORD_SIZE);
    WriteRequestHead(out, head);
    PutWireText(out + kLotteryNameOffset, kLotteryNameSize, ownName);
    PutWireText(out + kLotteryMachineIdOffset, MACHINE_ID_FIELD_SIZE, machineId);
}

void WritePulseRecord(unsigned char* out, const PulseRecord& record)
{
    std::memset(out, 0, PULSE_RECORD_SIZE);
    PutInt32LE(out + 0, record.userId);
    PutInt32LE(out + 4, record.averageMs);
    PutInt32LE(out + 8, record.maximumMs);
}

// Reads 12 bytes without a length, so the caller must have checked that they are there. The
// offsets must match WritePulseRecord.
PulseRecord ReadPulseRecord(const unsigned char* in)
{
    PulseRecord record;
    record.userId = GetInt32LE(in + 0);
    record.averageMs = GetInt32LE(in + 4);
    record.maximumMs = GetInt32LE(in + 8);
    return record;
}
