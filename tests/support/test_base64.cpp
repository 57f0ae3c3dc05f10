/*
 * Checks the Base64 coder in both directions: standard vectors, line breaks, random round trips
 * and bad input. Encode gives one unbroken line while EncodeText adds line breaks, and decoding
 * has to accept both.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/base64_coder.h"

namespace
{
TEST(Base64, Rfc4648Vectors)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},
        {"foo", "Zm9v"},    {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    CBase64Coder coder;
    for (const auto& c : cases)
    {
        EXPECT_EQ(coder.Encode(c.first), c.second);
        EXPECT_EQ(coder.EncodeText(c.first), c.second);
        std::string back;
        EXPECT_TRUE(coder.Decode(c.second, back));
        EXPECT_EQ(back, c.first);
    }
    // The bits 111110 111111 1111(00) are 62, 63 and 60, which reaches the two signs of the
    // alphabet.
    EXPECT_EQ(coder.Encode(std::string("\xFB\xFF", 2)), "+/8=");
}

TEST(Base64, TextBreaksAfter72CharactersEncodeNever)
{
    CBase64Coder coder;
    // 54 bytes make exactly 72 characters, and the break follows even with no text after it.
    const std::string t54 = coder.EncodeText(std::string(54, 'a'));
    EXPECT_EQ(t54.size(), 74u);
    EXPECT_EQ(t54.substr(72), "\r\n");
    const std::string t55 = coder.EncodeText(std::string(55, 'a'));
    EXPECT_EQ(t55.size(), 78u);
    EXPECT_EQ(t55.substr(72, 2), "\r\n");
    EXPECT_EQ(t55.substr(74), "YQ==");
    const std::string e = coder.Encode(std::string(300, 'a'));
    EXPECT_EQ(e.size(), 400u);
    EXPECT_EQ(e.find_first_of("\r\n"), std::string::npos);
}

TEST(Base64, DecodeRoundTripsAndRefusesBadInput)
{
    std::mt19937 random(7);
    CBase64Coder coder;
    // Steps of 7 meet all three remainders modulo 3, so each padding form occurs.
    for (size_t n = 0; n < 200; n += 7)
    {
        std::string bytes(n, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        std::string back;
        ASSERT_TRUE(coder.DecodeText(coder.EncodeText(bytes).c_str(), back));
        EXPECT_EQ(back, bytes);
    }
    std::string out = "old";
    EXPECT_TRUE(coder.Decode("Zm9v\r\n Ym\tFy", out));
    EXPECT_EQ(out, "foobar");
    EXPECT_TRUE(coder.Decode("Zm9vYg", out));  // no pad
    EXPECT_EQ(out, "foob");
    // A failed decode empties the output, dropping the "foob" from before.
    EXPECT_FALSE(coder.Decode("Zm9v*", out));
    EXPECT_EQ(out, "");
    // One character left over carries 6 bits, too few for a byte.
    EXPECT_FALSE(coder.Decode("Zm9vY", out));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(coder.DecodeText("\x80", out));
}
}  // namespace
