/*
 * Converts a message head between struct and wire form: reserved0 at 0, id at 4, then the four
 * reserved words.
 */
#include "support/message_header.h"

#include "support/le_int32.h"

static_assert(MESSAGE_HEADER_SIZE == 6 * 4, "MessageHeader is six words");

void WriteMessageHeader(unsigned char* out, const MessageHeader& header)
{
    PutInt32LE(out, header.reserved0);
    PutInt32LE(out + 4, header.id);
    // The offsets run 8, 12, 16, 20, so the last word ends at byte 24.
    for (int i = 0; i < 4; ++i)
        PutInt32LE(out + 8 + 4 * i, header.reserved[i]);
}

MessageHeader ReadMessageHeader(const unsigned char* in)
{
    MessageHeader header;
    header.reserved0 = GetInt32LE(in);
    header.id = GetInt32LE(in + 4);
    for (int i = 0; i < 4; ++i)
        header.reserved[i] = GetInt32LE(in + 8 + 4 * i);
    return header;
}
