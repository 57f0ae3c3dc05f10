// The serialised message (24-byte header, body length, body) as the decoder
// takes it apart, and what the sender writes read back equal.
#include <cstring>

#include "fuzz/targets/fuzz_bytes.h"
#include "support/byte_buffer.h"
#include "support/message_header.h"
#include "support/net_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::vector<std::uint8_t> bytes = in.Rest();
    NetMessage message;
    if (!ParseNetMessage(bytes.data(), bytes.size(), message))
        return 0;
    FUZZ_CHECK(message.bodyLength >= 0);
    FUZZ_CHECK(static_cast<std::size_t>(message.bodyLength) + MESSAGE_PREFIX_SIZE <= bytes.size());

    CByteBuffer out;
    SerializeNetMessage(message, out);
    FUZZ_CHECK(out.GetSize() == MESSAGE_PREFIX_SIZE + static_cast<std::size_t>(message.bodyLength));
    FUZZ_CHECK(std::memcmp(out.GetData(), bytes.data(), out.GetSize()) == 0);

    NetMessage copy;
    FUZZ_CHECK(CopyNetMessage(copy, message) == message.bodyLength);
    FUZZ_CHECK(copy.bodyLength == message.bodyLength);
    FUZZ_CHECK(copy.bodyLength == 0 || std::memcmp(copy.body, message.body, std::size_t(copy.bodyLength)) == 0);
    const MessageHeader head = ReadMessageHeader(bytes.data());
    FUZZ_CHECK(head.id == message.header.id);
    FreeNetMessageBody(&copy);
    FreeNetMessageBody(&message);
    return 0;
}
