/*
 * Covers what a client needs to accept a block from the hall: the check of kind, sender and size,
 * the cipher, and the byte layout of the records inside. Each stage is tested alone. They share
 * one rule: a deciphered block can be longer than its record, because enciphering fills up whole
 * 16-byte blocks, so size checks have to allow for more bytes than the fields need.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/common/hall_block_check.h"
#include "framework/app/common/hall_cipher.h"
#include "framework/app/common/hall_messages.h"
#include "framework/app/common/hall_records.h"

namespace
{
const unsigned char kKey[HALL_KEY_BYTES] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
}

TEST(HallRecords, SignReplyLayoutByteByByte)
{
    SignReply reply;
    // Four different bytes, so the order shows: the lowest, 0x04, comes first and 0x01 last. The
    // text starts at offset 8 and the reference takes offsets 268 to 271.
    reply.userId = 0x01020304;
    reply.sign = "abc";
    reply.reference = 0xF0E0D0C0u;
    unsigned char bytes[SIGN_REPLY_SIZE];
    WriteSignReply(reply, bytes);
    EXPECT_EQ(bytes[0], 0x04);
    EXPECT_EQ(bytes[3], 0x01);
    EXPECT_EQ(bytes[8], 'a');
    EXPECT_EQ(bytes[11], 0);
    EXPECT_EQ(bytes[268], 0xC0);
    EXPECT_EQ(bytes[271], 0xF0);

    SignReply back;
    ASSERT_TRUE(ReadSignReply(bytes, sizeof bytes, &back));
    EXPECT_EQ(back.userId, reply.userId);
    EXPECT_EQ(back.sign, "abc");
    EXPECT_EQ(back.reference, reply.reference);
    // One byte short is enough for a refusal.
    EXPECT_FALSE(ReadSignReply(bytes, SIGN_REPLY_SIZE - 1, &back));
}

TEST(HallRecords, UnterminatedSignStopsAtItsField)
{
    unsigned char bytes[SIGN_REPLY_SIZE];
    // Leaves no zero anywhere, so only the field's length can stop the reader; it must keep the
    // last place free and not run on into the reference.
    std::fill(bytes, bytes + sizeof bytes, 'x');
    SignReply reply;
    ASSERT_TRUE(ReadSignReply(bytes, sizeof bytes, &reply));
    EXPECT_EQ(reply.sign.size(), SIGN_TEXT_FIELD - 1);

    // Longer than the field: the writer keeps 255 characters, at offsets 8 to 262, and puts the
    // closing zero at 263.
    reply.sign.assign(400, 's');
    WriteSignReply(reply, bytes);
    EXPECT_EQ(bytes[8 + 254], 's');
    EXPECT_EQ(bytes[8 + 255], 0);
}

TEST(HallRecords, PlayerQuitNoticeRoundTrip)
{
    // The chair is the last field, at offset 12, and -1 has to survive as a signed number: its
    // first byte is 0xFF. With 15 bytes that field is incomplete, and the notice is refused.
    PlayerQuitNotice notice{0x12345, 77, 3, -1};
    unsigned char bytes[PLAYER_QUIT_NOTICE_SIZE];
    WritePlayerQuitNotice(notice, bytes);
    EXPECT_EQ(bytes[12], 0xFF);
    PlayerQuitNotice back;
    ASSERT_TRUE(ReadPlayerQuitNotice(bytes, sizeof bytes, &back));
    EXPECT_EQ(back.hallWindow, 0x12345);
    EXPECT_EQ(back.userId, 77);
    EXPECT_EQ(back.tableNo, 3);
    EXPECT_EQ(back.chair, -1);
    EXPECT_FALSE(ReadPlayerQuitNotice(bytes, 15, &back));
}

TEST(HallCipher, EncipheredBlockDeciphersToThePlainRecord)
{
    // Covers an empty record, whole multiples of 16 and 1000, which is 62 blocks and 8 bytes and
    // therefore needs filling up.
    for (size_t size : {size_t(0), size_t(16), size_t(272), size_t(320), size_t(1000)})
    {
        std::vector<unsigned char> plain(size);
        // Since 7 is odd, the values repeat only after 256 bytes, so neighbouring cipher blocks
        // differ and a swapped or repeated one would be noticed.
        for (size_t i = 0; i < size; ++i)
            plain[i] = static_cast<unsigned char>(i * 7 + 1);
        const std::vector<unsigned char> block = EncipherHallData(kKey, plain.data(), size);
        ASSERT_EQ(block.size(), HallCipherSize(size));
        ASSERT_EQ(block.size() % 16, 0u);
        std::vector<unsigned char> back;
        ASSERT_TRUE(DecipherHallData(kKey, block.data(), block.size(), &back));
        // The deciphered size is that of the block, not of the record, as the filling is not
        // removed; hence only the first bytes are compared with the plain ones.
        ASSERT_EQ(back.size(), block.size());
        EXPECT_TRUE(std::equal(plain.begin(), plain.end(), back.begin())) << size;
    }
}

TEST(HallCipher, PartialLastBlockComesOutAsZeros)
{
    std::vector<unsigned char> plain(32, 0xAB);
    std::vector<unsigned char> block = EncipherHallData(kKey, plain.data(), plain.size());
    block.resize(40);   // 32 whole bytes and 8 of a block that never came whole
    std::vector<unsigned char> back;
    ASSERT_TRUE(DecipherHallData(kKey, block.data(), block.size(), &back));
    // The length of the input is kept: two blocks are deciphered, and the 8 bytes left over become
    // zeros instead of failing the whole call.
    ASSERT_EQ(back.size(), 40u);
    EXPECT_EQ(back[31], 0xAB);
    for (size_t i = 32; i < 40; ++i)
        EXPECT_EQ(back[i], 0) << i;
}

TEST(HallCipher, KeyIsThirtyTwoHexDigits)
{
    unsigned char key[HALL_KEY_BYTES] = {};
    // The line end of a key file is accepted after the digits.
    EXPECT_TRUE(ParseHallKey("000102030405060708090a0b0c0d0e0f\n", key));
    EXPECT_EQ(key[15], 15);
    unsigned char untouched[HALL_KEY_BYTES] = {9};
    // Empty, too short, a letter that is no hex digit, and two digits too many. A refused text
    // must leave the caller's key as it was.
    for (const char* text : {"", "0001", "000102030405060708090a0b0c0d0e0g", "000102030405060708090a0b0c0d0e0f00"})
    {
        EXPECT_FALSE(ParseHallKey(text, untouched)) << text;
        EXPECT_EQ(untouched[0], 9);
    }
}

// The kind is judged before the sender: kind 99 from a foreign window is reported as unknown, not
// as a wrong sender. Sizes have a lower and an upper limit: a sign reply passes with 272 bytes and
// with 64 KiB, but not with 256 bytes or 1 MiB.
TEST(HallBlockCheck, SenderAndSizeDecide)
{
    // The window the launch record would name. Known kinds from 0x2a8 or from 0 are refused
    // although their size is right.
    const uint32_t hall = 0x1c4;
    struct Case
    {
        int kind;
        size_t size;
        uint32_t sender;
        HallBlockVerdict verdict;
    } cases[] = {
        {COPYDATA_SIGN_REPLY, 288, hall, HALL_BLOCK_OK},
        {COPYDATA_SIGN_REPLY, 272, hall, HALL_BLOCK_OK},
        {COPYDATA_SIGN_REPLY, 256, hall, HALL_BLOCK_BAD_SIZE},
        // A longer reply is taken: its fields are the first 272 bytes.
        {COPYDATA_SIGN_REPLY, 304, hall, HALL_BLOCK_OK},
        {COPYDATA_SIGN_REPLY, 64 * 1024, hall, HALL_BLOCK_OK},
        {COPYDATA_SIGN_REPLY, 1 << 20, hall, HALL_BLOCK_BAD_SIZE},
        {COPYDATA_SIGN_REPLY, 288, 0x2a8, HALL_BLOCK_WRONG_SENDER},
        {COPYDATA_SIGN_REPLY, 288, 0, HALL_BLOCK_WRONG_SENDER},
        {COPYDATA_WATCHER_JOINED, 336, hall, HALL_BLOCK_OK},
        {COPYDATA_WATCHER_JOINED, 304, hall, HALL_BLOCK_BAD_SIZE},
        {COPYDATA_PLAYER_QUIT, 32, hall, HALL_BLOCK_OK},
        {COPYDATA_PLAYER_QUIT, 8, hall, HALL_BLOCK_BAD_SIZE},
        {COPYDATA_ENTER_DATA, 608, hall, HALL_BLOCK_BAD_SIZE},
        {COPYDATA_ENTER_DATA, 640 + 320 * 4, hall, HALL_BLOCK_OK},
        {COPYDATA_ENTER_DATA, 620 + 320 * 80, hall, HALL_BLOCK_BAD_SIZE},
        {COPYDATA_PLAYER_INFO, 0, hall, HALL_BLOCK_BAD_SIZE},
        {COPYDATA_CUSTOM, 0, hall, HALL_BLOCK_OK},
        {COPYDATA_CUSTOM, 1 << 20, hall, HALL_BLOCK_BAD_SIZE},
        {2, 188, hall, HALL_BLOCK_UNKNOWN_KIND},
        {99, 16, 0x2a8, HALL_BLOCK_UNKNOWN_KIND},
    };
    // Kind and size are printed because they identify the failing row of the table.
    for (const Case& c : cases)
        EXPECT_EQ(CheckHallBlock(c.kind, c.size, c.sender, hall), c.verdict) << c.kind << " " << c.size;
    // Before the launch record names a hall, nothing is taken.
    EXPECT_EQ(CheckHallBlock(COPYDATA_SIGN_REPLY, 288, 0, 0), HALL_BLOCK_WRONG_SENDER);
}
