/*
 * Builds the record for an action and converts it to and from its 96-byte wire form. Eight
 * little-endian integers fill bytes 0 to 31, and the machine id text follows. The writer and the
 * reader name the integer offsets separately, so a change to one must be made in the other.
 */
#include "framework/net/common/action_record.h"

#include <cstring>

#include "framework/net/common/machine_id.h"
#include "framework/net/common/wire_text.h"
#include "support/le_int32.h"

namespace
{
const std::size_t kMachineIdOffset = 32;
const std::size_t kReservedSize = 32;
// 32 + 32 + 32 = 96.
static_assert(kMachineIdOffset + MACHINE_ID_FIELD_SIZE + kReservedSize == ACTION_RECORD_SIZE,
              "action record layout");
}  // namespace

// Room and table come from own, so tableNo and ownTableNo start equal. With own user 5, acting
// user 7 gives onBehalf 1 and acting user 5 gives 0.
ActionRecord MakeActionRecord(const RequestHead& own, std::int32_t actingUser, std::int32_t actingChair,
                              const char* machineId)
{
    ActionRecord record;
    record.actingUserId = actingUser;
    record.roomId = own.roomId;
    record.tableNo = own.tableNo;
    record.actingChair = actingChair;
    record.onBehalf = actingUser != own.userId ? 1 : 0;
    record.ownTableNo = own.tableNo;
    record.ownChair = own.chairNo;
    record.ownUserId = own.userId;
    // A std::string must not be built from a null pointer.
    record.machineId = machineId ? machineId : "";
    return record;
}

void WriteActionRecord(unsigned char* out, const ActionRecord& record)
{
    // The reserved bytes 64 to 95 get their zeros only here.
    std::memset(out, 0, ACTION_RECORD_SIZE);
    PutInt32LE(out + 0, record.actingUserId);
    PutInt32LE(out + 4, record.roomId);
    PutInt32LE(out + 8, record.tableNo);
    PutInt32LE(out + 12, record.actingChair);
    PutInt32LE(out + 16, record.onBehalf);
    PutInt32LE(out + 20, record.ownTableNo);
    PutInt32LE(out + 24, record.ownChair);
    PutInt32LE(out + 28, record.ownUserId);
    PutWireText(out + kMachineIdOffset, MACHINE_ID_FIELD_SIZE, record.machineId.c_str());
}

ActionRecord ReadActionRecord(const unsigned char* in)
{
    ActionRecord record;
    record.actingUserId = GetInt32LE(in + 0);
    record.roomId = GetInt32LE(in + 4);
    record.tableNo = GetInt32LE(in + 8);
    record.actingChair = GetInt32LE(in + 12);
    record.onBehalf = GetInt32LE(in + 16);
    record.ownTableNo = GetInt32LE(in + 20);
    record.ownChair = GetInt32LE(in + 24);
    record.ownUserId = GetInt32LE(in + 28);
    record.machineId = GetWireText(in + kMachineIdOffset, MACHINE_ID_FIELD_SIZE);
    return record;
}
