/*
 * Lays out the two outgoing safe-box records at fixed offsets. Each writer clears its whole record
 * before placing the fields, so gaps and the tail go out as zeros, and the asserts tie the offsets
 * to the record sizes.
 */
#include "framework/net/common/safe_box_records.h"

#include <cstring>

#include "framework/net/common/machine_id.h"
#include "framework/net/common/wire_text.h"
#include "support/le_int32.h"

namespace
{
const std::size_t kQueryMachineIdOffset = 12;
// The seven words before it end at 28, so bytes 28 to 47 stay zero.
const std::size_t kTransferMachineIdOffset = 48;
const std::size_t kSilverOffset = 80;
const std::size_t kDirectionOffset = 84;
static_assert(kQueryMachineIdOffset + MACHINE_ID_FIELD_SIZE <= SAFE_BOX_QUERY_RECORD_SIZE, "query layout");
// The machine id must end exactly where the silver begins, which holds only for a field of 80 - 48
// = 32 bytes.
static_assert(kTransferMachineIdOffset + MACHINE_ID_FIELD_SIZE == kSilverOffset, "transfer layout");
static_assert(kDirectionOffset + 4 <= SAFE_BOX_TRANSFER_RECORD_SIZE, "transfer layout");
}  // namespace

void WriteSafeBoxQueryRecord(unsigned char* out, std::int32_t userId, std::int32_t gameId, const char* machineId)
{
    std::memset(out, 0, SAFE_BOX_QUERY_RECORD_SIZE);
    PutInt32LE(out + 0, userId);
    PutInt32LE(out + 4, gameId);
    PutWireText(out + kQueryMachineIdOffset, MACHINE_ID_FIELD_SIZE, machineId);
}

void WriteSafeBoxTransferRecord(unsigned char* out, const SafeBoxTransferRecord& record)
{
    std::memset(out, 0, SAFE_BOX_TRANSFER_RECORD_SIZE);
    PutInt32LE(out + 0, record.userId);
    PutInt32LE(out + 4, record.gameId);
    PutInt32LE(out + 8, record.roomId);
    PutInt32LE(out + 12, record.tableNo);
    PutInt32LE(out + 16, record.chairNo);
    PutInt32LE(out + 20, record.amount);
    // Written for both directions; a saving caller leaves it at its default 0.
    PutInt32LE(out + 24, record.passwordAnswer);
    PutWireText(out + kTransferMachineIdOffset, MACHINE_ID_FIELD_SIZE, record.machineId.c_str());
    PutInt32LE(out + kSilverOffset, record.silverInGame);
    // Copied unchecked, and the default 0 is neither direction, so the caller must set it.
    PutInt32LE(out + kDirectionOffset, record.direction);
}
