// A reassembled message as the user-interface thread decodes it: envelope,
// chunk list, cipher layer, compression layer, serialised message. And a
// message the sender encodes decodes back equal.
#include <cstring>

#include "fuzz/targets/fuzz_bytes.h"
#include "fuzz/targets/fuzz_codec.h"
#include "support/byte_buffer.h"
#include "support/codec_flags.h"
#include "support/incoming_message.h"
#include "support/message_envelope.h"
#include "support/message_packets.h"
#include "support/net_message.h"

// Two passes share the input. First the bytes are decoded as if they had arrived, where refusal is
// fine; then they become the body of a message that must survive encoding and decoding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const CodecParams codec = FuzzCodec(in.Byte());
    // The mask leaves 0 to 1048575, so the limit runs from 1 to 1048576 and is never zero.
    const std::size_t maxMessage = 1 + static_cast<std::size_t>(in.Int() & 0xFFFFF);
    const std::vector<std::uint8_t> bytes = in.Rest();

    MessageEnvelope* envelope = nullptr;
    NetMessage* message = nullptr;
    if (DecodeIncomingMessage(bytes.data(), bytes.size(), &envelope, &message, codec.key, codec.keyBits,
                              codec.cipherFlags, codec.compressionFlags, codec.maxChunk, maxMessage))
    {
        FUZZ_CHECK(envelope && message);
        FUZZ_CHECK(message->bodyLength >= 0 && static_cast<std::size_t>(message->bodyLength) <= maxMessage);
        // The body is released separately, before the message that points to it.
        FreeNetMessageBody(message);
        delete message;
        delete envelope;
    }
    else
    {
        // A refused message must leave both pointers null, as nothing here would free them.
        FUZZ_CHECK(!envelope && !message);
    }

    // The same bytes as the body of a message that travels.
    NetMessage sent;
    sent.header.id = 211011;
    sent.bodyLength = static_cast<std::int32_t>(bytes.size());
    // The body is borrowed from bytes, so sent must not go to FreeNetMessageBody.
    sent.body = bytes.empty() ? nullptr : const_cast<unsigned char*>(bytes.data());
    CByteBuffer assembled;
    unsigned char head[MESSAGE_ENVELOPE_SIZE];
    MessageEnvelope origin;
    origin.serial = 7;
    WriteMessageEnvelope(head, origin);
    CByteBuffer chunks;
    FUZZ_CHECK(EncodeMessageChunks(sent, codec, chunks));
    assembled.Append(head, sizeof head);
    assembled.Append(chunks.GetData(), chunks.GetSize());
    // The random maxMessage is not passed here, so a body longer than it must still come back.
    FUZZ_CHECK(DecodeAssembled(assembled.GetData(), assembled.GetSize(), codec, &envelope, &message));
    FUZZ_CHECK(envelope->serial == 7 && message->header.id == sent.header.id);
    FUZZ_CHECK(message->bodyLength == sent.bodyLength);
    // The empty case skips memcmp, which must not be given null pointers even for length 0.
    FUZZ_CHECK(bytes.empty() || std::memcmp(message->body, bytes.data(), bytes.size()) == 0);
    FreeNetMessageBody(message);
    delete message;
    delete envelope;
    return 0;
}
