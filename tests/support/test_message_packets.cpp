/*
 * Builds packets from messages with EncodeMessageChunks and FrameChunks, then inspects them singly
 * or feeds them to the receiver. Frame holds the sending steps that most tests share, and the
 * caller passes in the sequence counter, so numbering can run on from one message to the next. On
 * the way back, ReceiveBytes gathers the fragments and calls the sink, which decodes the assembled
 * message and keeps copies of its fields for the test to compare.
 */
#include "support/byte_buffer.h"
#include "support/codec_flags.h"
#include "support/le_int32.h"
#include "support/message_envelope.h"
#include "support/message_packets.h"
#include "support/net_message.h"
#include "support/packet.h"
#include "support/packet_receiver.h"
#include "support/peer_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const unsigned char KEY[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

std::vector<ParsedPacket> Packets(const CByteBuffer& bytes)
{
    std::vector<ParsedPacket> packets;
    size_t at = 0;
    while (at < bytes.GetSize())
    {
        ParsedPacket p;
        EXPECT_EQ(PACKET_COMPLETE,
                  ParsePacket(bytes.GetData(at), bytes.GetSize() - at, 4000, &p));
        // EXPECT_EQ does not leave the function, so without this a packet of size 0 would keep the
        // loop at the same offset for ever.
        if (p.size == 0)
            break;
        packets.push_back(p);
        at += p.size;
    }
    return packets;
}

struct Framed
{
    CByteBuffer bytes;
    std::vector<ParsedPacket> packets;
};

// Returns void because ASSERT_TRUE needs it. A failed assertion leaves Frame but not the test, so
// callers check the packet count before indexing.
void Frame(int bodyLength, int cipherFlags, std::atomic<std::int32_t>& sequence, Framed& out)
{
    std::string body(size_t(bodyLength), 'q');
    NetMessage message;
    message.header.id = 42;
    message.bodyLength = bodyLength;
    // Borrowed from the local string, which lives until the encoding is done, so the message owns
    // nothing to free.
    message.body = bodyLength ? reinterpret_cast<unsigned char*>(&body[0]) : nullptr;
    CodecParams codec;
    codec.key = KEY;
    codec.keyBits = 128;
    codec.cipherFlags = cipherFlags;
    codec.maxChunk = 4000;
    CByteBuffer chunks;
    ASSERT_TRUE(EncodeMessageChunks(message, codec, chunks));
    // A template for the packets: kind, serial and replyWanted are repeated in them, while
    // FrameChunks supplies the sequence and fragment numbers.
    PacketHeader header;
    header.kind = PACKET_MESSAGE;
    header.serial = 9;
    header.replyWanted = 1;
    ASSERT_TRUE(FrameChunks(chunks, header, sequence, true, out.bytes));
    out.packets = Packets(out.bytes);
}

TEST(MessagePackets, EmptyRequestWithTheCipherIsOnePacketOf140)
{
    std::atomic<std::int32_t> sequence{0};
    Framed f;
    Frame(0, CODEC_AES, sequence, f);
    ASSERT_EQ(1u, f.packets.size());
    // 28 bytes plus a 20-byte layer header are 48, padded to 64; another 20 make the chunk of 84.
    // The packet adds 56, and 4 for the length word: 144.
    EXPECT_EQ(144u, f.packets[0].size);
    EXPECT_EQ(84, f.packets[0].chunkLength);
    EXPECT_EQ(1, f.packets[0].header.lastFragment);
    EXPECT_EQ(1, f.packets[0].header.hasChecksum);
}

TEST(MessagePackets, ChunkBoundaryAndNumbering)
{
    // Without the cipher the encoded message is the body plus 28 + 40 bytes.
    struct Case
    {
        int encoded;
        std::vector<int> chunks;
    };
    const Case cases[] = {{4000, {4000}}, {4001, {4000, 1}}, {8001, {4000, 4000, 1}}};
    // Declared outside the loop so numbering carries across messages: 1, then 2 and 3, then 4 to
    // 6. Fragment numbers start again at 1 each time.
    std::atomic<std::int32_t> sequence{0};
    std::int32_t expectedSequence = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.encoded);
        Framed f;
        // Takes off the 68 bytes of overhead, so an encoded size of 4001 comes from a body of
        // 3933.
        Frame(c.encoded - 68, 0, sequence, f);
        ASSERT_EQ(c.chunks.size(), f.packets.size());
        for (size_t i = 0; i < f.packets.size(); ++i)
        {
            const PacketHeader& h = f.packets[i].header;
            EXPECT_EQ(c.chunks[i], f.packets[i].chunkLength);
            EXPECT_EQ(int(i + 1), h.fragment);
            EXPECT_EQ(i + 1 == f.packets.size() ? 1 : 0, h.lastFragment);
            EXPECT_EQ(++expectedSequence, h.sequence);
            EXPECT_EQ(9, h.serial);
            EXPECT_EQ(1, h.replyWanted);
        }
    }
}

class DecodingSink : public CReceiveSink
{
public:
    void OnMessageAssembled(PeerContext&, CByteBuffer& assembled) override
    {
        CodecParams codec;
        codec.key = KEY;
        codec.keyBits = 128;
        codec.maxChunk = 4000;
        MessageEnvelope* envelope = nullptr;
        NetMessage* message = nullptr;
        // On failure this returns early and the fields keep their zero values, so the comparisons
        // in the test fail as well.
        ASSERT_TRUE(DecodeAssembled(assembled.GetData(), assembled.GetSize(), codec, &envelope,
                                    &message));
        serial = envelope->serial;
        id = message->header.id;
        body.assign(reinterpret_cast<char*>(message->body), size_t(message->bodyLength));
        // The body is released while the record pointing to it still exists; the sink owns both
        // records and deletes them afterwards.
        FreeNetMessageBody(message);
        delete message;
        delete envelope;
    }
    void OnReplyAssembled(PeerContext&, std::int32_t, CByteBuffer&) override {}

    std::int32_t serial = 0;
    std::int32_t id = 0;
    std::string body;
};

TEST(MessagePackets, RoundTripThroughTheReceiver)
{
    std::atomic<std::int32_t> sequence{0};
    Framed f;
    Frame(10000, CODEC_AES, sequence, f);
    // 10000 + 48 is a multiple of 16, so padding adds a full block: 10064 + 20 is 10084, cut into
    // 4000, 4000 and 2084.
    ASSERT_EQ(3u, f.packets.size());
    PeerContext peer;
    ReceiveOrigin origin;
    origin.maxChunk = 4000;
    origin.maxMessage = 1 << 20;
    DecodingSink sink;
    ASSERT_TRUE(ReceiveBytes(peer, f.bytes.GetData(), f.bytes.GetSize(), origin, sink));
    EXPECT_EQ(9, sink.serial);
    EXPECT_EQ(42, sink.id);
    EXPECT_EQ(std::string(10000, 'q'), sink.body);
}

TEST(MessagePackets, MalformedChunkListIsRefused)
{
    CByteBuffer chunks;
    unsigned char word[4];
    // The length word claims 10 bytes but 5 follow, so framing has to fail and add nothing to out.
    PutInt32LE(word, 10);
    chunks.Append(word, 4);
    chunks.Append("short", 5);
    std::atomic<std::int32_t> sequence{0};
    CByteBuffer out;
    PacketHeader header;
    header.kind = PACKET_MESSAGE;
    header.serial = 1;
    EXPECT_FALSE(FrameChunks(chunks, header, sequence, true, out));
    EXPECT_EQ(0u, out.GetSize());
}

} // namespace
