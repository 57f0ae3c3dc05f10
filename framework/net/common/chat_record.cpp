/*
 * Lays out a chat line as request head, machine id and text, and reads the same fields back from
 * the same offsets.
 */
#include "framework/net/common/chat_record.h"

#include <cstring>

#include "framework/net/common/machine_id.h"
#include "framework/net/common/wire_text.h"

namespace
{
const std::size_t kMachineIdOffset = 16;
const std::size_t kTextOffset = 48;
static_assert(REQUEST_HEAD_SIZE + MACHINE_ID_FIELD_SIZE == kTextOffset, "chat record layout");
// 48 + 61 + 1 = 110, which leaves 18 spare bytes.
static_assert(kTextOffset + CHAT_TEXT_MAX + 1 <= CHAT_RECORD_SIZE, "chat text fits its record");
}  // namespace

void WriteChatRecord(unsigned char* out, const ChatRecord& record)
{
    // Must come before the fields; nothing else sets the spare bytes at the end.
    std::memset(out, 0, CHAT_RECORD_SIZE);
    WriteRequestHead(out, record.head);
    PutWireText(out + kMachineIdOffset, MACHINE_ID_FIELD_SIZE, record.machineId.c_str());
    // The extra byte is for the terminating zero.
    PutWireText(out + kTextOffset, CHAT_TEXT_MAX + 1, record.text.c_str());
}

ChatRecord ReadChatRecord(const unsigned char* in)
{
    ChatRecord record;
    record.head = ReadRequestHead(in);
    record.machineId = GetWireText(in + kMachineIdOffset, MACHINE_ID_FIELD_SIZE);
    record.text = GetWireText(in + kTextOffset, CHAT_TEXT_MAX + 1);
    return record;
}
