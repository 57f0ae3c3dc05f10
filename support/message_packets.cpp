/*
 * Joins the steps between a NetMessage and the bytes on the wire. For sending, EncodeMessageChunks
 * produces a chunk list and FrameChunks turns it into numbered packets; for receiving,
 * DecodeAssembled passes the reassembled bytes on with the codec's settings. Nothing is kept
 * between calls here: the packet numbers live in the caller's counter.
 */
#include "support/message_packets.h"

#include "support/byte_buffer.h"
#include "support/chunk_list.h"
#include "support/incoming_message.h"
#include "support/le_int32.h"
#include "support/net_message.h"
#include "support/packet.h"
#include "support/packet_codec.h"

bool EncodeMessage(const NetMessage& message, const CodecParams& codec, CByteBuffer& encoded)
{
    encoded.Clear();
    SerializeNetMessage(message, encoded);
    CPacketCodec encoder(codec.key, codec.keyBits, codec.cipherFlags, codec.compressionFlags);
    return encoder.Transform(encoded, CODEC_ENCODE) != 0;
}

bool EncodeMessageChunks(const NetMessage& message, const CodecParams& codec, CByteBuffer& chunks)
{
    CByteBuffer encoded;
    return EncodeMessage(message, codec, encoded) && SplitChunks(encoded, chunks, codec.maxChunk) > 0;
}

bool FrameChunks(const CByteBuffer& chunks, const PacketHeader& header,
                 std::atomic<std::int32_t>& sequence, bool checksum, CByteBuffer& out)
{
    const std::size_t total = chunks.GetSize();
    const int framed = CountChunks(chunks);
    if (framed < 0)
        return false;
    // Room for every packet at once: the buffer grows only by its rounding step.
    out.Reserve(out.GetSize() + total + static_cast<std::size_t>(framed) * PACKET_OVERHEAD);
    std::size_t at = 0;
    PacketHeader h = header;
    h.fragment = 0;
    // Four bytes or fewer cannot hold a length word and a byte of data, so they end the list.
    while (total - at > 4)
    {
        const std::int32_t n = GetInt32LE(chunks.GetData(at));
        at += 4;
        if (n <= 0 || static_cast<std::size_t>(n) > total - at)
            return false;
        // Both counters are raised before use, so the first fragment is 1, as IsPacketHeaderValid
        // requires.
        h.sequence = ++sequence;
        ++h.fragment;
        // Chunks of 4000 and 100 bytes make a total of 4108: after the first, 104 bytes remain,
        // giving 0; after the second none, giving 1.
        h.lastFragment = total - (at + static_cast<std::size_t>(n)) <= 4 ? 1 : 0;
        BuildPacket(out, h, chunks.GetData(at), n, checksum);
        at += static_cast<std::size_t>(n);
    }
    return true;
}

bool DecodeAssembled(const unsigned char* data, std::size_t size, const CodecParams& codec,
                     MessageEnvelope** envelope, NetMessage** message)
{
    return DecodeIncomingMessage(data, size, envelope, message, codec.key, codec.keyBits,
                                 codec.cipherFlags, codec.compressionFlags, codec.maxChunk) != 0;
}
