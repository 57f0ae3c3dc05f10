/*
 * Writes the allowance request in its short or extended form, chosen by whether machineId is null.
 */
#include "framework/net/common/low_income_record.h"

#include <cstring>

#include "framework/net/common/machine_id.h"
#include "framework/net/common/wire_text.h"
#include "support/le_int32.h"

namespace
{
const std::size_t kNameOffset = 16;
const std::size_t kNameSize = 32;
const std::size_t kValueOffset = 52;
const std::size_t kKindOffset = 56;
const std::size_t kMachineIdOffset = 72;
// The name field ends at 48, so bytes 48 to 51 stay zero before the value.
static_assert(kNameOffset + kNameSize <= kValueOffset && kValueOffset + 4 == kKindOffset, "low-income record layout");
static_assert(kKindOffset + 4 <= LOW_INCOME_RECORD_SIZE, "low-income record layout");
static_assert(kMachineIdOffset + MACHINE_ID_FIELD_SIZE <= LOW_INCOME_RECORD_EX_SIZE, "extended layout");
}  // namespace

void WriteLowIncomeRecord(unsigned char* out, const RequestHead& head, const char* ownName, std::int32_t value,
                          std::int32_t kind, const char* machineId)
{
    // The buffer must have room for the chosen form. An empty but non-null machine id still
    // selects the extended one, 136 bytes instead of 104.
    std::memset(out, 0, machineId ? LOW_INCOME_RECORD_EX_SIZE : LOW_INCOME_RECORD_SIZE);
    WriteRequestHead(out, head);
    PutWireText(out + kNameOffset, kNameSize, ownName);
    PutInt32LE(out + kValueOffset, value);
    PutInt32LE(out + kKindOffset, kind);
    if (machineId)
        PutWireText(out + kMachineIdOffset, MACHINE_ID_FIELD_SIZE, machineId);
}
