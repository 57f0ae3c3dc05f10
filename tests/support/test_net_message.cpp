/*
 * Checks the flat byte form of a NetMessage: 24 header bytes, a body length word at offset 24 and
 * the body from offset 28. Messages are serialised into a CByteBuffer, read back word by word at
 * fixed offsets and parsed again. A parsed or copied message has a body of its own, which is
 * released with FreeNetMessageBody before the variable is used for another result.
 */
#include <gtest/gtest.h>

#include "support/net_message.h"
#include "wire_test_util.h"

TEST(NetMessage, SerialiseAndParse)
{
    NetMessage message;
    message.header.id = 1001;
    message.header.reserved[3] = 7;
    unsigned char body[] = {1, 2, 3};
    // The body is a stack array here, so this message must not be given to FreeNetMessageBody;
    // only the parsed one is.
    message.body = body;
    message.bodyLength = 3;

    CByteBuffer out;
    SerializeNetMessage(message, out);
    const auto bytes = Bytes(out);
    // 24 header bytes + 4 for the length word + 3 body bytes = 31. reserved[3] is the last header
    // word, at offset 20.
    ASSERT_EQ(bytes.size(), 31u);
    EXPECT_EQ(WordAt(bytes, 4), 1001);
    EXPECT_EQ(WordAt(bytes, 20), 7);
    EXPECT_EQ(WordAt(bytes, 24), 3);

    NetMessage parsed;
    ASSERT_TRUE(ParseNetMessage(bytes.data(), bytes.size(), parsed));
    EXPECT_EQ(parsed.header.id, 1001);
    EXPECT_EQ(parsed.header.reserved[3], 7);
    ASSERT_EQ(parsed.bodyLength, 3);
    EXPECT_EQ(std::vector<unsigned char>(parsed.body, parsed.body + 3), (std::vector<unsigned char>{1, 2, 3}));
    FreeNetMessageBody(&parsed);
    EXPECT_EQ(parsed.body, nullptr);
}

TEST(NetMessage, EmptyBodySerialisesTo28Bytes)
{
    NetMessage message;
    CByteBuffer out;
    SerializeNetMessage(message, out);
    ASSERT_EQ(out.GetSize(), 28u);
    NetMessage parsed;
    ASSERT_TRUE(ParseNetMessage(out.GetData(), out.GetSize(), parsed));
    EXPECT_EQ(parsed.bodyLength, 0);
    EXPECT_EQ(parsed.body, nullptr);
}

TEST(NetMessage, BodyLengthIsCheckedAgainstTheBytes)
{
    // A zeroed header, a declared length of 10 and only nine body bytes: 37 bytes where 38 are
    // declared.
    std::vector<unsigned char> bytes(24, 0);
    AppendWord(bytes, 10);
    for (unsigned char i = 1; i <= 9; ++i)
        bytes.push_back(i);
    NetMessage parsed;
    // A body beyond the bytes keeps what there is; the rest reads as zeros.
    ASSERT_TRUE(ParseNetMessage(bytes.data(), bytes.size(), parsed));
    ASSERT_EQ(parsed.bodyLength, 10);
    EXPECT_EQ(std::vector<unsigned char>(parsed.body, parsed.body + 10),
              (std::vector<unsigned char>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
    FreeNetMessageBody(&parsed);
    ASSERT_TRUE(ParseNetMessage(bytes.data(), 28, parsed)) << "a body with no byte there";
    EXPECT_EQ(std::vector<unsigned char>(parsed.body, parsed.body + 10), std::vector<unsigned char>(10, 0));
    FreeNetMessageBody(&parsed);

    // Offset 24 is the body length word. A refused parse must leave the body null, so there is
    // nothing to free.
    PutInt32LE(bytes.data() + 24, -1);
    EXPECT_FALSE(ParseNetMessage(bytes.data(), bytes.size(), parsed)) << "negative body length";
    EXPECT_EQ(parsed.body, nullptr);
    PutInt32LE(bytes.data() + 24, 0x7fffffff);
    EXPECT_FALSE(ParseNetMessage(bytes.data(), bytes.size(), parsed)) << "above the largest";
    EXPECT_EQ(parsed.body, nullptr);
    PutInt32LE(bytes.data() + 24, 10);
    // The optional last argument lowers the limit: 10 is refused against 9, though the same bytes
    // parsed above.
    EXPECT_FALSE(ParseNetMessage(bytes.data(), bytes.size(), parsed, 9)) << "above the given largest";
    PutInt32LE(bytes.data() + 24, 9);
    EXPECT_TRUE(ParseNetMessage(bytes.data(), bytes.size(), parsed));
    FreeNetMessageBody(&parsed);
    EXPECT_FALSE(ParseNetMessage(bytes.data(), 27, parsed)) << "shorter than the header";
}

TEST(NetMessage, CopyDuplicatesTheBody)
{
    NetMessage source;
    source.header.id = 10;
    source.bodyLength = 2;
    // Allocated with new[] because FreeNetMessageBody will release it.
    source.body = new unsigned char[2]{5, 6};
    NetMessage copy;
    EXPECT_EQ(CopyNetMessage(copy, source), 2);
    // Two distinct pointers mean two owners, so both messages are freed below.
    EXPECT_NE(copy.body, source.body);
    EXPECT_EQ(copy.body[1], 6);
    EXPECT_EQ(copy.header.id, 10);
    FreeNetMessageBody(&source);
    FreeNetMessageBody(&copy);
    FreeNetMessageBody(nullptr);

    NetMessage empty;
    EXPECT_EQ(CopyNetMessage(copy, empty), 0);
    EXPECT_EQ(copy.body, nullptr);
}
