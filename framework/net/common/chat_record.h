#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/net/common/request_head.h"

// A chat line as sent to the table.
struct ChatRecord
{
    RequestHead head;
    std::string machineId;
    std::string text;   // cut to CHAT_TEXT_MAX bytes when written
};

const std::size_t CHAT_RECORD_SIZE = 128;
// The longest chat text in bytes; a double-byte character that would cross
// the limit is left out whole.
const std::size_t CHAT_TEXT_MAX = 61;

// Fills CHAT_RECORD_SIZE bytes.
void WriteChatRecord(unsigned char* out, const ChatRecord& record);
ChatRecord ReadChatRecord(const unsigned char* in);
