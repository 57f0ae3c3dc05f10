// The serialised message (24-byte header, body length, body) as the decoder
// takes it apart, and what the sender writes read back equal (a short body
// with zeros for the bytes it lacks).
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

    // A body shorter than its length reads as zeros for the missing bytes.
    CByteBuffer out;
    SerializeNetMessage(message, out);
    FUZZ_CHECK(out.GetSize() == MESSAGE_PREFIX_SIZE + static_cast<std::size_t>(message.bodyLength));
    const std::size_t there = out.GetSize() < bytes.size() ? out.GetSize() : bytes.size();
    FUZZ_CHECK(std::memcmp(out.GetData(), bytes.data(), there) == 0);
    for (std::size_t i = there; i < out.GetSize(); ++i)
        FUZZ_CHECK(out.GetData()[i] == 0);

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
