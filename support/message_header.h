#pragma once

#include <cstdint>

// The 24-byte head of a serialised message. Only id carries meaning for the
// client: request id, result code, message id or local event kind.
struct MessageHeader
{
    std::int32_t reserved0 = 0;
    std::int32_t id = 0;
    std::int32_t reserved[4] = {0, 0, 0, 0};
};

const int MESSAGE_HEADER_SIZE = 24;

void WriteMessageHeader(unsigned char* out, const MessageHeader& header);
MessageHeader ReadMessageHeader(const unsigned char* in);
