#pragma once

#include <cstddef>
#include <cstdint>

#include "support/message_header.h"
#include "support/net_limits.h"

class CByteBuffer;

// Local events the channel reports in header.id, with no body.
const std::int32_t NET_EVENT_CLOSED = 1;   // the peer closed the connection
const std::int32_t NET_EVENT_ERROR = 2;    // a socket error or a bad packet

// Carries a MessageEnvelope* (wParam) and a NetMessage* (lParam); the one
// receiver frees both.
const unsigned WM_NET_MESSAGE = 2025;

// A message inside the program. Whoever holds one owns its body (new[]) and
// frees it with FreeNetMessageBody before freeing the record (delete).
struct NetMessage
{
    MessageHeader header;
    std::int32_t bodyLength = 0;
    unsigned char* body = nullptr;   // null when bodyLength is 0
};

// Header, then 32-bit body length, then the body.
const int MESSAGE_PREFIX_SIZE = MESSAGE_HEADER_SIZE + 4;

int CopyNetMessage(NetMessage& destination, const NetMessage& source);
void FreeNetMessageBody(NetMessage* message);

void SerializeNetMessage(const NetMessage& message, CByteBuffer& out);

// Takes a serialised message apart. A body length beyond the bytes given
// gets a body of that length holding the bytes there are and zeros after
// them. A negative body length, or one above maxBody, is refused: the
// allocation is never of the sender's choosing.
bool ParseNetMessage(const unsigned char* data, std::size_t length, NetMessage& out,
                     std::size_t maxBody = NET_DEFAULT_MAX_MESSAGE);
