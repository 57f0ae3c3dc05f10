/*
 * Sends messages through the whole path in memory and decodes them again. SendMessage serialises,
 * encodes, splits and frames; Assemble parses the packets and rebuilds an envelope followed by a
 * chunk list; DecodeAll hands that to DecodeIncomingMessage and takes ownership of the two
 * records. AssembledPlain enters halfway, building the assembled form by hand so that single
 * length words can be spoiled.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/chunk_list.h"
#include "support/codec_flags.h"
#include "support/incoming_message.h"
#include "support/message_envelope.h"
#include "support/net_message.h"
#include "support/packet.h"
#include "support/packet_codec.h"
#include "wire_test_util.h"

static const unsigned char TEST_KEY[16] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                           0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};

// Sender side: serialise, encode, split, frame, as the channel sends.
static std::vector<unsigned char> SendMessage(const NetMessage& message, int cipherFlags, std::int32_t serial,
                                              int* chunks)
{
    CByteBuffer buffer, list, wire;
    SerializeNetMessage(message, buffer);
    CPacketCodec codec(TEST_KEY, 128, cipherFlags, 0);
    EXPECT_EQ(codec.Transform(buffer, CODEC_ENCODE), 1);
    *chunks = SplitChunks(buffer, list, NET_MAX_CHUNK);
    std::size_t at = 0;
    for (int fragment = 1; fragment <= *chunks; ++fragment)
    {
        // Here at stands on a chunk's length word, with its data 4 bytes further on; the step at
        // the end of the loop moves past both.
        const std::int32_t n = GetInt32LE(list.GetData(at));
        PacketHeader header;
        header.kind = PACKET_MESSAGE;
        header.sequence = fragment;
        header.serial = serial;
        header.fragment = fragment;
        // The chunk is last when no more than a length word's worth of bytes follows it, the same
        // leftover that JoinChunks ignores.
        header.lastFragment = list.GetSize() - (at + 4 + static_cast<std::size_t>(n)) <= 4 ? 1 : 0;
        BuildPacket(wire, header, list.GetData(at + 4), n, true);
        at += 4 + static_cast<std::size_t>(n);
    }
    return Bytes(wire);
}

// Receiver side: cut the packets, assemble envelope and chunk list.
static std::vector<unsigned char> Assemble(const std::vector<unsigned char>& wire, std::vector<PacketHeader>& headers)
{
    // Room for the envelope comes first, so chunks can be appended behind it; fragment 1 then
    // fills it in.
    std::vector<unsigned char> assembled(MESSAGE_ENVELOPE_SIZE);
    std::size_t at = 0;
    ParsedPacket packet;
    while (ParsePacket(wire.data() + at, wire.size() - at, NET_MAX_CHUNK, &packet) == PACKET_COMPLETE)
    {
        if (packet.header.fragment == 1)
        {
            MessageEnvelope envelope;
            envelope.socket = 77;
            envelope.serial = packet.header.serial;
            envelope.connectionId = 3;
            WriteMessageEnvelope(assembled.data(), envelope);
        }
        headers.push_back(packet.header);
        AppendWord(assembled, packet.chunkLength);
        assembled.insert(assembled.end(), packet.chunk, packet.chunk + packet.chunkLength);
        at += packet.size;
    }
    // The loop also ends on a bad packet, so this tells a clean finish from an early stop.
    EXPECT_EQ(at, wire.size());
    return assembled;
}

// Owns the result of a decode. The message body is released through FreeNetMessageBody in the
// destructor, which runs before the unique_ptr members delete the records, so the message is still
// alive at that point.
struct Decoded
{
    std::unique_ptr<MessageEnvelope> envelope;
    std::unique_ptr<NetMessage> message;
    ~Decoded()
    {
        FreeNetMessageBody(message.get());
    }
};

static bool DecodeAll(const std::vector<unsigned char>& assembled, Decoded& out,
                      std::size_t maxMessage = NET_DEFAULT_MAX_MESSAGE)
{
    // Both pointers start non-null so that a failed decode passes the checks below only if it
    // really sets them to null.
    MessageEnvelope* envelope = reinterpret_cast<MessageEnvelope*>(1);
    NetMessage* message = reinterpret_cast<NetMessage*>(1);
    // CODEC_AES is passed even for messages sent without the cipher, and those must decode too, so
    // the data itself has to tell whether a layer is encrypted.
    const int ok = DecodeIncomingMessage(assembled.data(), assembled.size(), &envelope, &message, TEST_KEY, 128,
                                         CODEC_AES, 0, NET_MAX_CHUNK, maxMessage);
    EXPECT_EQ(ok == 1, envelope != nullptr);
    EXPECT_EQ(ok == 1, message != nullptr);
    // The old body goes first, because the reset below deletes the record that points to it. This
    // lets one Decoded serve several calls.
    FreeNetMessageBody(out.message.get());
    out.envelope.reset(envelope);
    out.message.reset(message);
    return ok == 1;
}

// Encoded sizes with the cipher off are 68 + B: 4000 and 4001 at B = 3932 and 3933.
TEST(IncomingMessage, WholeRoadAndChunkBoundaries)
{
    struct Case
    {
        int cipherFlags;
        int body;
        int packets;
        std::int32_t lastLength;   // L of the last packet
    };
    // L is 56 plus the last chunk's length. With the cipher, an empty message is 28 bytes, 48 with
    // the inner layer's 20, padded to 64, then 84 with the outer 20, giving 140. At B = 20000, P
    // is already a multiple of 16, so padding adds a full block: 20064 + 20 is 20084, which leaves
    // 84 after five full chunks.
    const Case cases[] = {
        {CODEC_AES, 0, 1, 140},   // 28 bytes, layer of 64: one chunk of 84
        {0, 3932, 1, 4056},
        {0, 3933, 2, 57},
        {CODEC_AES, 3919, 1, 4044},                   // P = 3967, K = 3968
        {CODEC_AES, 20000, 6, 56 + 20 + 20064 - 20000},  // P = 20048, a whole block more
    };
    for (const Case& c : cases)
    {
        NetMessage message;
        message.header.id = 1002;
        const auto body = Pattern(static_cast<std::size_t>(c.body), 3);
        message.bodyLength = c.body;
        // The message borrows the vector's bytes, so body has to outlive SendMessage and is not
        // freed through the message.
        message.body = c.body ? const_cast<unsigned char*>(body.data()) : nullptr;
        int chunks = 0;
        const auto wire = SendMessage(message, c.cipherFlags, 9, &chunks);
        ASSERT_EQ(chunks, c.packets) << c.body;

        std::vector<PacketHeader> headers;
        const auto assembled = Assemble(wire, headers);
        ASSERT_EQ(headers.size(), static_cast<std::size_t>(c.packets));
        for (std::size_t i = 0; i < headers.size(); ++i)
        {
            EXPECT_EQ(headers[i].fragment, static_cast<std::int32_t>(i + 1));
            EXPECT_EQ(headers[i].lastFragment, i + 1 == headers.size() ? 1 : 0);
        }
        // L does not count its own 4 bytes, so the last packet starts L + 4 before the end of the
        // wire.
        const std::size_t lastPacket = wire.size() - static_cast<std::size_t>(c.lastLength) - 4;
        EXPECT_EQ(WordAt(wire, lastPacket), c.lastLength) << c.body;

        Decoded decoded;
        ASSERT_TRUE(DecodeAll(assembled, decoded)) << c.body;
        EXPECT_EQ(decoded.envelope->socket, 77);
        EXPECT_EQ(decoded.envelope->serial, 9);
        EXPECT_EQ(decoded.envelope->connectionId, 3);
        EXPECT_EQ(decoded.message->header.id, 1002);
        ASSERT_EQ(decoded.message->bodyLength, c.body);
        if (c.body == 0)
            EXPECT_EQ(decoded.message->body, nullptr);
        else
            EXPECT_EQ(std::vector<unsigned char>(decoded.message->body, decoded.message->body + c.body), body);
    }
}

// Serialised messages carried with both layers off, so their words can be set.
static std::vector<unsigned char> AssembledPlain(const std::vector<unsigned char>& serialised)
{
    // Each layer starts with five words, and this one puts the payload size in the second and
    // fifth. A payload of n bytes becomes n + 20 here and n + 40 after the outer layer, and has to
    // stay within 4000 to fit the single chunk written below.
    std::vector<unsigned char> inner;
    AppendWord(inner, 0);
    AppendWord(inner, static_cast<std::int32_t>(serialised.size()));
    AppendWord(inner, 0);
    AppendWord(inner, 0);
    AppendWord(inner, static_cast<std::int32_t>(serialised.size()));
    inner.insert(inner.end(), serialised.begin(), serialised.end());
    std::vector<unsigned char> encoded;
    AppendWord(encoded, 0);
    AppendWord(encoded, static_cast<std::int32_t>(inner.size()));
    AppendWord(encoded, 0);
    AppendWord(encoded, 0);
    AppendWord(encoded, static_cast<std::int32_t>(inner.size()));
    encoded.insert(encoded.end(), inner.begin(), inner.end());
    std::vector<unsigned char> assembled(MESSAGE_ENVELOPE_SIZE, 0);
    AppendWord(assembled, static_cast<std::int32_t>(encoded.size()));
    assembled.insert(assembled.end(), encoded.begin(), encoded.end());
    return assembled;
}

TEST(IncomingMessage, ABodyBeyondItsBytesReadsAsZeros)
{
    // 24 header bytes are followed by the body length at offset 24 and then the body; 6 are
    // claimed and 4 are present.
    std::vector<unsigned char> serialised(24, 0);
    AppendWord(serialised, 6);
    serialised.insert(serialised.end(), 4, 'x');
    Decoded decoded;
    ASSERT_TRUE(DecodeAll(AssembledPlain(serialised), decoded));
    ASSERT_EQ(decoded.message->bodyLength, 6);
    // The explicit length keeps the two zero bytes, which a plain literal would end at.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(decoded.message->body), 6), std::string("xxxx\0\0", 6));

    // Not beyond the largest message: the allocation is bounded.
    PutInt32LE(serialised.data() + 24, 3000);
    EXPECT_FALSE(DecodeAll(AssembledPlain(serialised), decoded, 2000));
}

TEST(IncomingMessage, BadMessagesGiveNeitherRecord)
{
    std::vector<unsigned char> serialised(24, 0);
    AppendWord(serialised, 5);
    serialised.insert(serialised.end(), 4, 'x');
    Decoded decoded;
    PutInt32LE(serialised.data() + 24, -1);
    EXPECT_FALSE(DecodeAll(AssembledPlain(serialised), decoded)) << "negative body length";

    // With the length matching its 4 bytes the same message decodes, so the refusal above came
    // from the negative length alone.
    PutInt32LE(serialised.data() + 24, 4);
    EXPECT_TRUE(DecodeAll(AssembledPlain(serialised), decoded));

    EXPECT_FALSE(DecodeAll(std::vector<unsigned char>(23, 0), decoded)) << "no whole envelope";
    EXPECT_FALSE(DecodeAll(std::vector<unsigned char>(24, 0), decoded)) << "no chunk";

    auto badChunk = AssembledPlain(serialised);
    // In the assembled form, offset 24 is the first chunk's length word, just past the envelope,
    // not the body length set above.
    PutInt32LE(badChunk.data() + 24, 4001);
    EXPECT_FALSE(DecodeAll(badChunk, decoded)) << "chunk above the maximum";

    // 3000 bytes make an encoded chunk of 3040, within the chunk maximum but above the 2000
    // allowed for a message.
    const auto large = AssembledPlain(std::vector<unsigned char>(3000, 0));
    EXPECT_FALSE(DecodeAll(large, decoded, 2000)) << "above the largest message";
}
