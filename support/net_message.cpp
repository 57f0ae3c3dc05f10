/*
 * Copies, frees, serialises and parses NetMessage records. SerializeNetMessage appends a 28-byte
 * prefix and the body to a buffer, and ParseNetMessage turns such bytes back into a record with a
 * body of its own. Bodies are allocated here with new[], which FreeNetMessageBody matches.
 */
#include "support/net_message.h"

#include <cstring>

#include "support/byte_buffer.h"
#include "support/le_int32.h"
#include "support/log.h"

static unsigned char* DuplicateBody(const unsigned char* body, std::int32_t length)
{
    if (length <= 0 || !body)
        return nullptr;
    unsigned char* copy = new unsigned char[static_cast<std::size_t>(length)];
    std::memcpy(copy, body, static_cast<std::size_t>(length));
    return copy;
}

int CopyNetMessage(NetMessage& destination, const NetMessage& source)
{
    destination.header = source.header;
    // The old pointer is overwritten without being freed, so destination must not own a body at
    // this point.
    destination.body = DuplicateBody(source.body, source.bodyLength);
    // Follows the pointer, so a source with a length but a null body gives a copy of length 0.
    destination.bodyLength = destination.body ? source.bodyLength : 0;
    return destination.bodyLength;
}

void FreeNetMessageBody(NetMessage* message)
{
    if (!message)
        return;
    delete[] message->body;
    // Makes a second call harmless, since delete[] accepts null.
    message->body = nullptr;
}

void SerializeNetMessage(const NetMessage& message, CByteBuffer& out)
{
    unsigned char prefix[MESSAGE_PREFIX_SIZE];
    WriteMessageHeader(prefix, message.header);
    const std::int32_t length = message.body ? message.bodyLength : 0;
    PutInt32LE(prefix + MESSAGE_HEADER_SIZE, length);
    out.Reserve(out.GetSize() + sizeof(prefix) + static_cast<std::size_t>(length > 0 ? length : 0));
    out.Append(prefix, sizeof(prefix));
    if (length > 0)
        out.Append(message.body, static_cast<std::size_t>(length));
}

bool ParseNetMessage(const unsigned char* data, std::size_t length, NetMessage& out,
                     std::size_t maxBody)
{
    // A refused message thus leaves an empty record; a body that out held before is not freed.
    out = NetMessage();
    if (length < static_cast<std::size_t>(MESSAGE_PREFIX_SIZE))
        return false;
    const std::int32_t bodyLength = GetInt32LE(data + MESSAGE_HEADER_SIZE);
    const MessageHeader header = ReadMessageHeader(data);
    if (bodyLength < 0 || static_cast<std::size_t>(bodyLength) > maxBody)
    {
        LogWrite("message %ld with a body length of %ld refused", static_cast<long>(header.id),
                 static_cast<long>(bodyLength));
        return false;
    }
    out.header = header;
    out.bodyLength = bodyLength;
    if (bodyLength == 0)
        return true;
    const std::size_t wanted = static_cast<std::size_t>(bodyLength);
    const std::size_t there = length - MESSAGE_PREFIX_SIZE;
    // The parentheses zero the array. With 34 bytes given and a bodyLength of 10, 34 - 28 = 6
    // bytes are copied and the last 4 stay 0.
    out.body = new unsigned char[wanted]();
    if (there < wanted)
        LogWrite("message %ld: body of %ld bytes with %lu there; the rest reads as zeros",
                 static_cast<long>(header.id), static_cast<long>(bodyLength),
                 static_cast<unsigned long>(there));
    std::memcpy(out.body, data + MESSAGE_PREFIX_SIZE, there < wanted ? there : wanted);
    return true;
}
