/*
 * Drives CByteBuffer through its public calls and compares the held bytes as a string after
 * changes at either end. Capacity is checked apart from size: it moves in blocks of 1024 and stays
 * put when less is asked for. The later tests mix growth with appended and prepended bytes, so a
 * reallocation that lost or shifted data would show.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/byte_buffer.h"

static std::string Held(const CByteBuffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
}

TEST(ByteBuffer, NewBufferHoldsNothing)
{
    CByteBuffer buffer;
    EXPECT_EQ(buffer.GetSize(), 0u);
    EXPECT_EQ(buffer.GetCapacity(), 0u);
    EXPECT_EQ(buffer.GetData(), nullptr);
    // Clear on a fresh buffer empties nothing but does allocate the first block, hence 1024
    // afterwards.
    buffer.Clear();
    EXPECT_EQ(buffer.GetSize(), 0u);
    EXPECT_EQ(buffer.GetCapacity(), 1024u);
}

TEST(ByteBuffer, CapacityGrowsInSteps)
{
    struct Case
    {
        std::size_t reserve;
        std::size_t capacity;
    };
    // Requests round up to whole blocks: 1025 needs two, 5000 needs five (5120).
    const Case cases[] = {{1, 1024}, {1024, 1024}, {1025, 2048}, {5000, 5120}};
    for (const Case& c : cases)
    {
        CByteBuffer buffer;
        buffer.Reserve(c.reserve);
        EXPECT_EQ(buffer.GetCapacity(), c.capacity) << c.reserve;
        buffer.Reserve(1);
        EXPECT_EQ(buffer.GetCapacity(), c.capacity) << "never shrinks";
    }
}

TEST(ByteBuffer, AppendPrependAndTakeKeepOrder)
{
    CByteBuffer buffer;
    EXPECT_EQ(buffer.Append("world", 5), 5u);
    EXPECT_EQ(buffer.Prepend("hello ", 6), 6u);
    EXPECT_EQ(Held(buffer), "hello world");

    // Six zeroed bytes leave a terminator after the five taken, which EXPECT_STREQ needs.
    char front[6] = {};
    EXPECT_EQ(buffer.TakeFront(front, 5), 5u);
    EXPECT_STREQ(front, "hello");
    EXPECT_EQ(buffer.RemoveFront(1), 1u);
    EXPECT_EQ(Held(buffer), "world");
    EXPECT_EQ(buffer.RemoveFront(100), 5u) << "at most what is held";
    EXPECT_EQ(buffer.GetSize(), 0u);
    EXPECT_EQ(buffer.TakeFront(front, 3), 0u);
}

TEST(ByteBuffer, GrowthKeepsBytesAcrossBlocks)
{
    CByteBuffer buffer;
    std::string expected;
    for (int i = 0; i < 3000; ++i)
    {
        const char c = static_cast<char>('a' + i % 26);
        buffer.Append(&c, 1);
        expected += c;
    }
    // 3000 bytes plus this one make 3001, which fits three blocks (3072).
    buffer.Prepend("<", 1);
    EXPECT_EQ(Held(buffer), "<" + expected);
    EXPECT_EQ(buffer.GetCapacity() % 1024, 0u);
    buffer.AdjustCapacity(100);
    EXPECT_EQ(buffer.GetCapacity(), 3072u) << "enough held already";
    buffer.AdjustCapacity(8000);
    EXPECT_EQ(buffer.GetCapacity(), 8192u);
    EXPECT_EQ(Held(buffer), "<" + expected);
}
