/*
 * Pins down packet framing: a length word L that does not count itself, a 52-byte header, a chunk
 * length word at offset 56 and the chunk from offset 60. BuildPacket writes packets and
 * ParsePacket reads them back, answering complete, incomplete or bad. A stream is read by moving
 * on by the parsed size after each complete packet. The greeting at the end has a simpler frame, a
 * length word and zero-terminated text.
 */
#include <gtest/gtest.h>

#include "support/crc32.h"
#include "support/greeting.h"
#include "support/packet.h"
#include "wire_test_util.h"

// Builds a header with a fixed sequence of 3 and a reply wanted, so that their words can be
// checked at offsets 8 and 44. The checksum fields are left to BuildPacket.
static PacketHeader MessageFragment(std::int32_t serial, std::int32_t fragment, bool last)
{
    PacketHeader header;
    header.kind = PACKET_MESSAGE;
    header.sequence = 3;
    header.serial = serial;
    header.fragment = fragment;
    header.lastFragment = last ? 1 : 0;
    header.replyWanted = 1;
    return header;
}

TEST(Packet, LayoutAndChecksum)
{
    const auto chunk = Pattern(84);
    CByteBuffer out;
    BuildPacket(out, MessageFragment(5, 1, true), chunk.data(), 84, true);
    const auto packet = Bytes(out);
    ASSERT_EQ(packet.size(), 144u);
    // 144 bytes in all less the 4 of the length word is 140, which is 84 chunk bytes + 52 header
    // bytes + 4 for the chunk length.
    EXPECT_EQ(WordAt(packet, 0), 140) << "L = n + 56";
    EXPECT_EQ(WordAt(packet, 4), PACKET_MESSAGE);
    EXPECT_EQ(WordAt(packet, 8), 3);
    EXPECT_EQ(WordAt(packet, 12), 1) << "hasChecksum";
    EXPECT_EQ(WordAt(packet, 28), 5);
    EXPECT_EQ(WordAt(packet, 32), 1);
    EXPECT_EQ(WordAt(packet, 36), 1);
    EXPECT_EQ(WordAt(packet, 44), 1);
    for (std::size_t reserved : {20u, 24u, 40u, 48u, 52u})
        EXPECT_EQ(WordAt(packet, reserved), 0) << reserved;
    EXPECT_EQ(WordAt(packet, 56), 84);
    EXPECT_TRUE(std::equal(chunk.begin(), chunk.end(), packet.begin() + 60));

    auto zeroed = packet;
    // The checksum covers the whole packet, length word included, with both the hasChecksum word
    // and the checksum word taken as zero.
    std::fill(zeroed.begin() + 12, zeroed.begin() + 20, 0);
    EXPECT_EQ(static_cast<std::uint32_t>(WordAt(packet, 16)), Crc32Compute(zeroed.data(), zeroed.size()));

    ParsedPacket parsed;
    ASSERT_EQ(ParsePacket(packet.data(), packet.size(), 4000, &parsed), PACKET_COMPLETE);
    EXPECT_EQ(parsed.size, 144u);
    EXPECT_EQ(parsed.chunkLength, 84);
    // The chunk is a pointer into the caller's bytes, not a copy, so those bytes must outlive the
    // parsed packet.
    EXPECT_EQ(parsed.chunk, packet.data() + 60);
    EXPECT_EQ(parsed.header.serial, 5);
    EXPECT_EQ(parsed.header.lastFragment, 1);
}

TEST(Packet, WaitsForTheWholePacket)
{
    const auto chunk = Pattern(4000);
    CByteBuffer out;
    BuildPacket(out, MessageFragment(1, 1, false), chunk.data(), 4000, true);
    BuildPacket(out, MessageFragment(1, 2, true), chunk.data(), 1, false);
    const auto stream = Bytes(out);
    ParsedPacket parsed;
    // 0 and 3 bytes lack a full length word, 4 hold nothing else, and 4059 is one short of the
    // 4060-byte packet.
    for (std::size_t available : {0u, 3u, 4u, 60u, 4059u})
        EXPECT_EQ(ParsePacket(stream.data(), available, 4000, &parsed), PACKET_INCOMPLETE) << available;
    ASSERT_EQ(ParsePacket(stream.data(), stream.size(), 4000, &parsed), PACKET_COMPLETE);
    ASSERT_EQ(parsed.size, 4060u);
    ASSERT_EQ(ParsePacket(stream.data() + 4060, stream.size() - 4060, 4000, &parsed), PACKET_COMPLETE);
    EXPECT_EQ(parsed.header.fragment, 2);
    EXPECT_EQ(parsed.chunkLength, 1);
}

// Each fault is refused as a bad packet, never read past its bytes.
TEST(Packet, BadPacketsAreRefused)
{
    // One word of a good 160-byte packet is overwritten, and available limits how many bytes the
    // parser is shown.
    struct Case
    {
        const char* name;
        std::size_t offset;   // word to overwrite
        std::int32_t value;
        std::size_t available;
    };
    const std::size_t whole = 4 + 56 + 100;
    // The good values are L = 156 and a chunk length of 100. With chunks of at most 4000 the
    // largest L is 4056, so 4057 is refused with just the length word present instead of waiting
    // for more.
    const Case cases[] = {
        {"L of 24", 0, 24, whole},
        {"L of 56: no chunk", 0, 56, whole},
        {"L of 0", 0, 0, whole},
        {"negative L", 0, -1, whole},
        {"L beyond the largest packet, refused at once", 0, 4057, 4},
        {"L far beyond", 0, 0x7FFFFFFF, 4},
        {"wrong checksum", 16, 0x12345678, whole},
        {"unknown kind", 4, 3, whole},
        {"serial 0", 28, 0, whole},
        {"negative fragment", 32, -1, whole},
        {"chunk length below L", 56, 99, whole},
        {"chunk length beyond L", 56, 4000, whole},
    };
    const auto chunk = Pattern(100);
    for (const Case& c : cases)
    {
        CByteBuffer out;
        BuildPacket(out, MessageFragment(1, 1, true), chunk.data(), 100, true);
        auto packet = Bytes(out);
        PutInt32LE(packet.data() + c.offset, c.value);
        // Offset 16 is the checksum itself, so a refresh would undo that case. The cases that
        // change L keep the old checksum as well.
        if (c.offset != 0 && c.offset != 16)
        {
            // refresh the checksum so that only the field itself is wrong
            std::fill(packet.begin() + 12, packet.begin() + 20, 0);
            const std::uint32_t crc = Crc32Compute(packet.data(), packet.size());
            PutInt32LE(packet.data() + 12, 1);
            PutInt32LE(packet.data() + 16, static_cast<std::int32_t>(crc));
        }
        // The copy holds exactly the available bytes, so a memory checker can notice a read beyond
        // them.
        std::vector<unsigned char> exact(packet.begin(), packet.begin() + std::min(c.available, packet.size()));
        ParsedPacket parsed;
        EXPECT_EQ(ParsePacket(exact.data(), exact.size(), 4000, &parsed), PACKET_BAD) << c.name;
    }
}

TEST(Packet, ChunkLengthOutOfRangeBuildsNothing)
{
    const auto chunk = Pattern(4001);
    CByteBuffer out;
    // The values lie just outside the allowed range of 1 to 4000.
    for (int n : {0, -1, 4001})
        EXPECT_FALSE(BuildPacket(out, MessageFragment(1, 1, true), chunk.data(), n, true)) << n;
    EXPECT_FALSE(BuildPacket(out, MessageFragment(1, 1, true), nullptr, 10, true));
    EXPECT_EQ(out.GetSize(), 0u);
    // The checksum word ends at byte 20, so 19 bytes cannot hold it.
    EXPECT_FALSE(IsPacketChecksumValid(chunk.data(), 19));
}

TEST(Packet, SmallerMaximumChunk)
{
    const auto chunk = Pattern(1000);
    CByteBuffer out;
    BuildPacket(out, MessageFragment(1, 1, true), chunk.data(), 1000, false);
    const auto packet = Bytes(out);
    ParsedPacket parsed;
    EXPECT_EQ(ParsePacket(packet.data(), packet.size(), 1000, &parsed), PACKET_COMPLETE);
    // The packet is whole, but its 1000-byte chunk is above the 999 the caller allows.
    EXPECT_EQ(ParsePacket(packet.data(), packet.size(), 999, &parsed), PACKET_BAD);
    EXPECT_EQ(ParsePacket(packet.data(), packet.size(), 100000, &parsed), PACKET_COMPLETE) << "capped at 4000";
}

TEST(Greeting, BytesAndParse)
{
    CByteBuffer out;
    AppendGreeting(out, GREETING_TEXT, GREETING_LENGTH);
    const auto bytes = Bytes(out);
    ASSERT_EQ(bytes.size(), 25u);
    // 20 characters + the terminating zero = 21, and 25 bytes with the length word.
    EXPECT_EQ(WordAt(bytes, 0), 21);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 4)), "Hello! Pellowmirant.");
    EXPECT_EQ(bytes[24], 0);

    // The result is 0 while bytes are still missing, the number of bytes used once the greeting is
    // whole, and -1 when the length is negative or above the given limit. Here 21 is refused
    // against 20.
    EXPECT_EQ(ParseGreeting(bytes.data(), 3, 64), 0);
    EXPECT_EQ(ParseGreeting(bytes.data(), 24, 64), 0);
    EXPECT_EQ(ParseGreeting(bytes.data(), 25, 64), 25);
    EXPECT_EQ(ParseGreeting(bytes.data(), 25, 20), -1);
    const unsigned char negative[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(ParseGreeting(negative, 4, 64), -1);
}
