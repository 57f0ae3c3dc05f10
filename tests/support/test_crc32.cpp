/*
 * Compares the CRC-32 code with known values and with zlib. Crc32Compute does a whole buffer,
 * Crc32Extend carries on from a finished CRC, and Crc32Update works on a raw state with a table
 * the caller has built first.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>
#include <zlib.h>

#include "support/crc32.h"

TEST(Crc32, CheckValueAndEmptyInput)
{
    EXPECT_EQ(Crc32Compute("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(Crc32Compute("123456789", 0), 0u);
    EXPECT_EQ(Crc32Compute(nullptr, 9), 0u);
}

TEST(Crc32, TableIsTheReflectedPolynomial)
{
    std::uint32_t table[CRC32_TABLE_SIZE];
    Crc32BuildTable(table);
    EXPECT_EQ(table[0], 0u);
    EXPECT_EQ(table[1], 0x77073096u);
    // Index 128 has just its top bit set, which reaches the low end on the eighth shift, so the
    // entry is the reflected polynomial itself.
    EXPECT_EQ(table[128], 0xEDB88320u);
    EXPECT_EQ(table[255], 0x2D02EF8Du);
    EXPECT_EQ(ReflectBits(0x1, 8), 0x80u);
    EXPECT_EQ(ReflectBits(0x04C11DB7, 32), 0xEDB88320u);

    // The raw path leaves the starting ones and the final inversion to the caller.
    std::uint32_t state = 0xFFFFFFFFu;
    Crc32Update(table, "123456789", 9, &state);
    EXPECT_EQ(~state, 0xCBF43926u) << "the byte-wise path agrees";
}

// zlib's crc32 as the oracle, over every alignment and tail length.
TEST(Crc32, EqualsZlibOnRandomBuffers)
{
    std::mt19937 random(7);
    // Large enough for the furthest read: offset 7 plus 69990 bytes.
    std::vector<unsigned char> data(70000);
    for (auto& b : data)
        b = static_cast<unsigned char>(random());
    const std::size_t lengths[] = {1, 7, 8, 9, 15, 16, 63, 4056, 65536, 69990};
    for (std::size_t offset = 0; offset < 8; ++offset)
        for (std::size_t length : lengths)
        {
            const unsigned char* p = data.data() + offset;
            const uLong expected = crc32(0L, p, static_cast<uInt>(length));
            ASSERT_EQ(Crc32Compute(p, length), expected) << offset << " " << length;
        }
}

TEST(Crc32, ExtendContinuesACrc)
{
    const char text[] = "123456789";
    const std::uint32_t first = Crc32Compute(text, 4);
    EXPECT_EQ(Crc32Extend(first, text + 4, 5), 0xCBF43926u);
    EXPECT_EQ(Crc32Extend(first, text, 0), first);
}
