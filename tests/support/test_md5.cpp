/*
 * Checks the MD5 code against published digests and, where its header is found, against OpenSSL. A
 * digest takes Md5Init, any number of Md5Update calls and then Md5Final, after which the result is
 * read from the context. The tests vary how the input is cut up and which state Md5Init starts
 * from, and a context is reused by initialising it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#if __has_include(<openssl/md5.h>)
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>
// Set only when the header exists, so the comparison test drops out of builds without OpenSSL and
// the rest still run.
#define VORN_TEST_OPENSSL 1
#endif

#include "support/md5.h"

static std::string Hex(const unsigned char* bytes, std::size_t n)
{
    static const char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
    {
        // The high half of the byte comes first, as digests are usually written.
        text += DIGITS[bytes[i] >> 4];
        text += DIGITS[bytes[i] & 15];
    }
    return text;
}

static std::string Md5Hex(const void* data, std::size_t length)
{
    Md5Context context;
    Md5Init(&context);
    Md5Update(&context, data, length);
    Md5Final(&context);
    return Hex(context.digest, sizeof(context.digest));
}

TEST(Md5, Rfc1321TestSuite)
{
    struct Case
    {
        const char* input;
        const char* digest;
    };
    // The last two inputs, of 62 and 80 bytes, need a second 64-byte block once padded.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Md5Hex(c.input, std::strlen(c.input)), c.digest) << c.input;
}

TEST(Md5, PiecewiseUpdateEqualsOneCall)
{
    std::mt19937 random(11);
    std::vector<unsigned char> data(1000);
    for (auto& b : data)
        b = static_cast<unsigned char>(random());
    const std::string whole = Md5Hex(data.data(), data.size());

    Md5Context context;
    Md5Init(&context);
    // A null pointer with length 0 has to leave the state unchanged.
    Md5Update(&context, nullptr, 0);
    for (unsigned char b : data)
        Md5Update(&context, &b, 1);
    Md5Final(&context);
    EXPECT_EQ(Hex(context.digest, 16), whole);

    Md5Init(&context);
    // Piece sizes run 1, 4, 13, 40, 24 and so on, never above 97, so pieces start at varied places
    // within a block and some cross its edge. at advances by the old step before step changes, and
    // std::min trims the last piece to what is left.
    for (std::size_t at = 0, step = 1; at < data.size(); at += step, step = step * 3 % 97 + 1)
        Md5Update(&context, data.data() + at, std::min(step, data.size() - at));
    Md5Final(&context);
    EXPECT_EQ(Hex(context.digest, 16), whole);
}

TEST(Md5, ChosenInitialState)
{
    // Passing the standard state explicitly has to give the same digest as leaving it out.
    const std::uint32_t standard[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    Md5Context context;
    Md5Init(&context, standard);
    Md5Update(&context, "abc", 3);
    Md5Final(&context);
    EXPECT_EQ(Hex(context.digest, 16), "900150983cd24fb0d6963f7d28e17f72");

    const std::uint32_t other[4] = {1, 2, 3, 4};
    Md5Init(&context, other);
    Md5Update(&context, "abc", 3);
    Md5Final(&context);
    EXPECT_NE(Hex(context.digest, 16), "900150983cd24fb0d6963f7d28e17f72");
}

#ifdef VORN_TEST_OPENSSL
// OpenSSL as the oracle around the padding boundaries and beyond.
TEST(Md5, EqualsOpenSslOnRandomBuffers)
{
    std::mt19937 random(5);
    std::vector<unsigned char> data(20000);
    for (auto& b : data)
        b = static_cast<unsigned char>(random());
    // Padding adds one marker byte and an 8-byte length, so 55 bytes just fill a block (55 + 1 + 8
    // = 64) and 56 spill into another; 119 and 120 repeat this one block later.
    const std::size_t lengths[] = {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 128, 4096, 20000};
    for (std::size_t length : lengths)
    {
        unsigned char expected[MD5_DIGEST_LENGTH];
        MD5(data.data(), length, expected);
        EXPECT_EQ(Md5Hex(data.data(), length), Hex(expected, sizeof(expected))) << length;
    }
}
#endif
