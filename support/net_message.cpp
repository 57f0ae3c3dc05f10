#include "support/net_message.h"

#include <cstring>

#include "support/byte_buffer.h"
#include "support/le_int32.h"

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
    destination.body = DuplicateBody(source.body, source.bodyLength);
    destination.bodyLength = destination.body ? source.bodyLength : 0;
    return destination.bodyLength;
}

void FreeNetMessageBody(NetMessage* message)
{
    if (!message)
        return;
    delete[] message->body;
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

bool ParseNetMessage(const unsigned char* data, std::size_t length, NetMessage& out)
{
    out = NetMessage();
    if (length < static_cast<std::size_t>(MESSAGE_PREFIX_SIZE))
        return false;
    const std::int32_t bodyLength = GetInt32LE(data + MESSAGE_HEADER_SIZE);
    if (bodyLength < 0 || static_cast<std::size_t>(bodyLength) > length - MESSAGE_PREFIX_SIZE)
        return false;
    out.header = ReadMessageHeader(data);
    out.bodyLength = bodyLength;
    out.body = DuplicateBody(data + MESSAGE_PREFIX_SIZE, bodyLength);
    return true;
}
