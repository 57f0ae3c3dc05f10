/*
 * Converts the enter request's own record to and from 108 bytes. Both directions share the named
 * offsets below but repeat those of the six leading integers, so these must be changed in pairs.
 */
#include "framework/net/common/enter_record.h"

#include <cstring>

#include "framework/net/common/machine_id.h"
#include "framework/net/common/wire_text.h"
#include "support/le_int32.h"

namespace
{
// The integers end at 24 and the machine id at 56. Bytes 60 to 71 and 76 to 87 are gaps that
// neither function gives a meaning.
const std::size_t kMachineIdOffset = 24;
const std::size_t kWatchingOffset = 56;
const std::size_t kEnterParamOffset = 72;
const std::size_t kRoomEnterOffset = 88;
const std::size_t kTailSize = 16;
static_assert(kMachineIdOffset + MACHINE_ID_FIELD_SIZE == kWatchingOffset, "enter record layout");
// 88 + 4 + 16 = 108.
static_assert(kRoomEnterOffset + 4 + kTailSize == ENTER_RECORD_SIZE, "enter record layout");
static_assert(ENTER_REQUEST_WITH_PLAYER_SIZE == 244, "enter request with the player record");
}  // namespace

void WriteEnterRecord(unsigned char* out, const EnterRecord& record)
{
    // Zeroes the gaps and the tail as well. It stops at 108, so a player record placed behind this
    // one is left alone.
    std::memset(out, 0, ENTER_RECORD_SIZE);
    PutInt32LE(out + 0, record.userId);
    PutInt32LE(out + 4, record.playerFlags);
    PutInt32LE(out + 8, record.gameId);
    PutInt32LE(out + 12, record.roomId);
    PutInt32LE(out + 16, record.tableNo);
    PutInt32LE(out + 20, record.chairNo);
    PutWireText(out + kMachineIdOffset, MACHINE_ID_FIELD_SIZE, record.machineId.c_str());
    PutInt32LE(out + kWatchingOffset, record.watching);
    PutInt32LE(out + kEnterParamOffset, record.enterParam);
    PutInt32LE(out + kRoomEnterOffset, record.roomEnterValue);
}

EnterRecord ReadEnterRecord(const unsigned char* in)
{
    EnterRecord record;
    record.userId = GetInt32LE(in + 0);
    record.playerFlags = GetInt32LE(in + 4);
    record.gameId = GetInt32LE(in + 8);
    record.roomId = GetInt32LE(in + 12);
    record.tableNo = GetInt32LE(in + 16);
    record.chairNo = GetInt32LE(in + 20);
    record.machineId = GetWireText(in + kMachineIdOffset, MACHINE_ID_FIELD_SIZE);
    record.watching = GetInt32LE(in + kWatchingOffset);
    record.enterParam = GetInt32LE(in + kEnterParamOffset);
    record.roomEnterValue = GetInt32LE(in + kRoomEnterOffset);
    return record;
}
