/*
 * Converts a MessageEnvelope to and from six little-endian 32-bit words, field by field, so the
 * wire form does not depend on the host's byte order.
 */
#include "support/message_envelope.h"

#include "support/le_int32.h"

// The last word starts at offset 20 and ends at 24; both functions rely on that much room.
static_assert(MESSAGE_ENVELOPE_SIZE == 6 * 4, "MessageEnvelope is six words");

void WriteMessageEnvelope(unsigned char* out, const MessageEnvelope& envelope)
{
    PutInt32LE(out, envelope.socket);
    PutInt32LE(out + 4, envelope.serial);
    PutInt32LE(out + 8, envelope.replyWanted);
    PutInt32LE(out + 12, envelope.connectionId);
    PutInt32LE(out + 16, envelope.reserved16);
    PutInt32LE(out + 20, envelope.reserved20);
}

MessageEnvelope ReadMessageEnvelope(const unsigned char* in)
{
    MessageEnvelope envelope;
    envelope.socket = GetInt32LE(in);
    envelope.serial = GetInt32LE(in + 4);
    envelope.replyWanted = GetInt32LE(in + 8);
    envelope.connectionId = GetInt32LE(in + 12);
    envelope.reserved16 = GetInt32LE(in + 16);
    envelope.reserved20 = GetInt32LE(in + 20);
    return envelope;
}
