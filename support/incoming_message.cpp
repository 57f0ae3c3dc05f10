/*
 * Unpacks a reassembled message in a fixed order: envelope, chunk joining, decoding, parsing. Both
 * overloads share one body, the chunk-size form merely supplying JoinChunks as the join step. The
 * outputs are null from the start and set together only after the last step succeeds.
 */
#include "support/incoming_message.h"

#include <memory>

#include "support/byte_buffer.h"
#include "support/chunk_list.h"
#include "support/codec_flags.h"
#include "support/message_envelope.h"
#include "support/net_message.h"
#include "support/packet_codec.h"

int DecodeIncomingMessage(const unsigned char* data, std::size_t length, MessageEnvelope** envelope,
                          NetMessage** message, const unsigned char* key, int keyBits, int cipherFlags,
                          int compressionFlags, const ChunkJoiner& join, std::size_t maxMessage)
{
    *envelope = nullptr;
    *message = nullptr;
    if (!data || length < static_cast<std::size_t>(MESSAGE_ENVELOPE_SIZE))
        return 0;
    // Held by a smart pointer so that each early return below frees it.
    std::unique_ptr<MessageEnvelope> newEnvelope(new MessageEnvelope(ReadMessageEnvelope(data)));

    CByteBuffer list, encoded;
    // The join step empties its input, so it gets a copy and the caller's data stays intact.
    list.Append(data + MESSAGE_ENVELOPE_SIZE, length - MESSAGE_ENVELOPE_SIZE);
    if (!join(list, encoded))
        return 0;

    CPacketCodec codec(key, keyBits, cipherFlags, compressionFlags, maxMessage);
    // Decoding works in place: encoded holds the plain message afterwards, which ParseNetMessage
    // then reads.
    if (!codec.Transform(encoded, CODEC_DECODE))
        return 0;

    std::unique_ptr<NetMessage> newMessage(new NetMessage);
    if (!ParseNetMessage(encoded.GetData(), encoded.GetSize(), *newMessage, maxMessage))
        return 0;
    *envelope = newEnvelope.release();
    *message = newMessage.release();
    return 1;
}

int DecodeIncomingMessage(const unsigned char* data, std::size_t length, MessageEnvelope** envelope,
                          NetMessage** message, const unsigned char* key, int keyBits, int cipherFlags,
                          int compressionFlags, int maxChunk, std::size_t maxMessage)
{
    // Capturing by reference is enough, as the joiner is used only during the call below.
    const auto join = [&](CByteBuffer& in, CByteBuffer& out) {
        return JoinChunks(in, out, maxChunk, maxMessage);
    };
    return DecodeIncomingMessage(data, length, envelope, message, key, keyBits, cipherFlags,
                                 compressionFlags, join, maxMessage);
}
