/*
 * Checks the AES block cipher against published answers and the layer above it for lengths,
 * padding, refusals and key sizes. The AesPath tests run once with the AES instructions switched
 * off and once with them allowed, through a switch that outlives a test and so has to be set back.
 * The layer's output is checked block by block against CAesCipher, which the known answers check
 * on its own. The last tests cover bit counts between the standard sizes and threads that start
 * together.
 */
#include "support/aes_cipher.h"
#include "support/aes_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Reads two digits at a time; an odd digit at the end is dropped.
std::vector<unsigned char> Hex(const std::string& text)
{
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

const unsigned char KEY[16] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                               0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};

// Every test runs on the table path and, where the processor has them, on the
// AES instructions; both must give the same bytes.
class AesPath : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, but TearDown still runs.
        if (GetParam() && !AesHardwareAvailable())
            GTEST_SKIP() << "no AES instructions on this processor";
        AllowAesHardware(GetParam());
    }
    // Allows the instructions again, so that later tests do not stay on the tables.
    void TearDown() override { AllowAesHardware(true); }
};

// All values are hex text; the length of key also sets the key size.
struct KnownAnswer
{
    const char* name;
    const char* key;
    const char* plain;
    const char* cipher;
};

// FIPS-197 Appendix B and C.1 to C.3.
const KnownAnswer KNOWN_ANSWERS[] = {
    {"B", "2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
     "3925841d02dc09fbdc118597196a0b32"},
    {"C1", "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
     "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"C2", "000102030405060708090a0b0c0d0e0f1011121314151617",
     "00112233445566778899aabbccddeeff", "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {"C3", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
     "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
};

TEST_P(AesPath, KnownAnswersBothWays)
{
    for (const KnownAnswer& v : KNOWN_ANSWERS)
    {
        SCOPED_TRACE(v.name);
        const auto key = Hex(v.key);
        CAesCipher cipher;
        // Key bits come from the text: 48 digits are 24 bytes, so 192 bits.
        ASSERT_EQ(1, cipher.SetKey(key.data(), int(key.size() * 8)));
        unsigned char out[16];
        cipher.EncryptBlock(Hex(v.plain).data(), out);
        EXPECT_EQ(Hex(v.cipher), std::vector<unsigned char>(out, out + 16));
        cipher.DecryptBlock(Hex(v.cipher).data(), out);
        EXPECT_EQ(Hex(v.plain), std::vector<unsigned char>(out, out + 16));
    }
}

// Encodes and decodes lengths on both sides of a block border. Encoding gives the whole blocks
// plus one more, even when nothing is left over: 15 gives 16 bytes, 16 gives 32 and 20 gives 32.
TEST_P(AesPath, PaddingLengths)
{
    CAesCipher cipher;
    ASSERT_EQ(1, cipher.SetKey(KEY, 128));
    CAesLayer layer;
    for (int length : {0, 15, 16, 17, 20, 4000})
    {
        SCOPED_TRACE(length);
        std::vector<unsigned char> plain(static_cast<size_t>(length));
        for (int i = 0; i < length; ++i)
            plain[size_t(i)] = static_cast<unsigned char>(i * 7 + 1);
        int outLength = -1;
        // With a null output the call only reports the length, so the caller can size its buffer
        // before the real call.
        ASSERT_EQ(1, layer.Transform(KEY, 128, plain.data(), length, nullptr, &outLength,
                                     CODEC_AES | CODEC_ENCODE));
        const int whole = length - length % 16;
        ASSERT_EQ(whole + 16, outLength);
        std::vector<unsigned char> sealed(static_cast<size_t>(outLength));
        ASSERT_EQ(1, layer.Transform(KEY, 128, plain.data(), length, sealed.data(),
                                     &outLength, CODEC_AES | CODEC_ENCODE));

        // Whole blocks stand alone; the last one enciphers the tail padded with zeros.
        for (int b = 0; b < outLength / 16; ++b)
        {
            unsigned char block[16] = {};
            // Stops at the end of the message and leaves the rest of block zero. For length 16 the
            // second block is all zeros.
            for (int i = 0; i < 16 && 16 * b + i < length; ++i)
                block[i] = plain[size_t(16 * b + i)];
            unsigned char expected[16];
            cipher.EncryptBlock(block, expected);
            ASSERT_EQ(0, memcmp(expected, sealed.data() + 16 * b, 16)) << "block " << b;
        }

        int openLength = -1;
        // Decoding adds a block by the same rule, so 20 bytes become 32 sealed and 48 opened. The
        // buffer must have room for that.
        std::vector<unsigned char> opened(static_cast<size_t>(outLength) + 16);
        ASSERT_EQ(1, layer.Transform(KEY, 128, sealed.data(), outLength, opened.data(),
                                     &openLength, CODEC_AES | CODEC_DECODE));
        EXPECT_EQ(outLength + 16, openLength);
        // The opened length does not tell where the message ended; the caller has to know it. What
        // follows the message is zeros.
        EXPECT_EQ(plain, std::vector<unsigned char>(opened.begin(), opened.begin() + length));
        EXPECT_TRUE(std::all_of(opened.begin() + length, opened.end(),
                                [](unsigned char c) { return c == 0; }));
    }
}

TEST_P(AesPath, PartialCipherBlockIsZeroFilledNotOverread)
{
    // 20 bytes of cipher text: one whole block, then 4 bytes taken as a zero-filled block.
    std::vector<unsigned char> input(20, 0xa5);
    // The four bytes left after the first block; the initialiser sets the other twelve to zero.
    unsigned char padded[16] = {0xa5, 0xa5, 0xa5, 0xa5};
    CAesCipher cipher;
    ASSERT_EQ(1, cipher.SetKey(KEY, 128));
    unsigned char expected[16];
    cipher.DecryptBlock(padded, expected);

    CAesLayer layer;
    std::vector<unsigned char> out(32);
    int outLength = 0;
    ASSERT_EQ(1, layer.Transform(KEY, 128, input.data(), 20, out.data(), &outLength,
                                 CODEC_AES | CODEC_DECODE));
    // One whole block and the filled one: 16 + 16.
    EXPECT_EQ(32, outLength);
    EXPECT_EQ(0, memcmp(expected, out.data() + 16, 16));
}

INSTANTIATE_TEST_SUITE_P(Paths, AesPath, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Gives the two runs readable names in place of 0 and 1.
                             return info.param ? "Instructions" : "Tables";
                         });

// Compares the two paths directly, over three key sizes and 24 lengths from 0 to 299.
TEST(AesPaths, SameBytesOnEveryLength)
{
    if (!AesHardwareAvailable())
        GTEST_SKIP() << "no AES instructions on this processor";
    std::vector<unsigned char> plain(300);
    // Without a call to srand the sequence is the same on each run, so a failure can be repeated.
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<unsigned char>(std::rand());
    CAesLayer layer;
    for (int bits : {128, 192, 256})
    {
        // 32 bytes are enough for the longest key; the shorter sizes get the same buffer.
        std::vector<unsigned char> key(32, static_cast<unsigned char>(bits));
        // Steps of 13 reach each remainder modulo 16, so each possible tail length is met.
        for (int length = 0; length <= int(plain.size()); length += 13)
        {
            std::vector<unsigned char> out[2];
            for (int hardware = 0; hardware < 2; ++hardware)
            {
                AllowAesHardware(hardware != 0);
                int n = 0;
                // An upper bound on the output. Bytes past the real end stay zero in both vectors,
                // so they can be compared whole.
                out[hardware].resize(size_t(length) + 16);
                ASSERT_EQ(1, layer.Transform(key.data(), bits, plain.data(), length,
                                             out[hardware].data(), &n,
                                             CODEC_AES | CODEC_ENCODE));
            }
            AllowAesHardware(true);
            ASSERT_EQ(out[0], out[1]) << bits << " bits, " << length << " bytes";
        }
    }
}

TEST(AesLayer, RefusesBadKeysAndFlags)
{
    CAesLayer layer;
    unsigned char in[16] = {};
    unsigned char out[32] = {};
    // A value no successful call reports, used below to show that refused calls leave the length
    // alone.
    int n = -1;
    // Bit counts whose words, rounded up, are not 4, 6 or 8.
    for (int bits : {0, -128, 64, 96, 129, 160, 200, 224, 257, 384, 512})
    {
        EXPECT_EQ(0, layer.Transform(KEY, bits, in, 16, out, &n, CODEC_AES | CODEC_ENCODE))
            << bits;
        CAesCipher cipher;
        EXPECT_EQ(0, cipher.SetKey(KEY, bits)) << bits;
    }
    EXPECT_EQ(0, layer.Transform(nullptr, 128, in, 16, out, &n, CODEC_AES | CODEC_ENCODE));
    // A direction without CODEC_AES is refused, and so is CODEC_AES without a direction on the
    // next line.
    EXPECT_EQ(0, layer.Transform(KEY, 128, in, 16, out, &n, CODEC_DECODE));
    EXPECT_EQ(0, layer.Transform(KEY, 128, in, 16, out, &n, CODEC_AES));
    EXPECT_EQ(0, layer.Transform(KEY, 128, in, -1, out, &n, CODEC_AES | CODEC_ENCODE));
    EXPECT_EQ(-1, n);
    EXPECT_EQ(1, layer.Transform(KEY, 128, in, 16, out, &n, CODEC_AES | CODEC_DECODE));
    EXPECT_EQ(32, n);
}

TEST(AesLayer, BitCountsRoundUpToWholeWords)
{
    // A count selects the cipher of its word count rounded up; all of that
    // cipher's key bytes are used.
    struct Case
    {
        int bits;
        int sameAs;
    };
    // 97 bits are just over 3 words, so 4 words, the 128-bit cipher; 161 goes to 6 words and 225
    // to 8.
    const Case cases[] = {{97, 128}, {100, 128}, {127, 128}, {161, 192}, {191, 192},
                          {225, 256}, {255, 256}};
    std::vector<unsigned char> key(32);
    // All 32 bytes differ, so leaving out or moving a key byte would show in the result.
    for (size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<unsigned char>(i * 7 + 1);
    // 15 characters and the terminator fill one block exactly.
    const unsigned char plain[16] = "rounded key len";
    for (const Case& c : cases)
    {
        CAesCipher rounded, exact;
        ASSERT_EQ(1, rounded.SetKey(key.data(), c.bits)) << c.bits;
        ASSERT_EQ(1, exact.SetKey(key.data(), c.sameAs));
        unsigned char a[16], b[16];
        rounded.EncryptBlock(plain, a);
        exact.EncryptBlock(plain, b);
        EXPECT_EQ(0, memcmp(a, b, 16)) << c.bits;
    }
}

TEST(AesLayer, ThreadsStartingTogetherAgree)
{
    // The first key expansion builds the shared tables; racing threads must all
    // see them whole.
    const unsigned char plain[17] = "concurrent start";
    std::vector<std::vector<unsigned char>> results(8, std::vector<unsigned char>(32));
    std::vector<std::thread> threads;
    for (auto& result : results)
    {
        // Each thread writes only to its own vector. The outer vector has its full size before the
        // first thread starts, so these references stay valid.
        threads.emplace_back([&plain, &result] {
            CAesLayer layer;
            int n = 0;
            layer.Transform(KEY, 128, plain, 17, result.data(), &n, CODEC_AES | CODEC_ENCODE);
        });
    }
    for (auto& t : threads)
        t.join();
    // Compared only after all threads are joined, when nothing writes to the results any more.
    for (const auto& result : results)
        EXPECT_EQ(results[0], result);
}

} // namespace
