#pragma once

#include <cstdint>

// What accompanies every incoming message. The channel writes it in front of a
// message it starts to reassemble, so it has a 24-byte wire form too.
struct MessageEnvelope
{
    std::int32_t socket = 0;
    std::int32_t serial = 0;        // message serial of the packets; 0 for a local event
    std::int32_t replyWanted = 0;
    std::int32_t connectionId = 0;
    std::int32_t reserved16 = 0;
    std::int32_t reserved20 = 0;
};

const int MESSAGE_ENVELOPE_SIZE = 24;

void WriteMessageEnvelope(unsigned char* out, const MessageEnvelope& envelope);
MessageEnvelope ReadMessageEnvelope(const unsigned char* in);
