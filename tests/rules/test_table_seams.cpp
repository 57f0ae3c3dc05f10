/*
 * Checks the random and time sources that the table rules draw on, and the helpers built on them.
 * Random sources are seeded, so their sequences repeat. Elapsed time is worked out from tick
 * values passed in, which lets the wrap of the 32-bit counter be tested without waiting.
 */
#include "rules/base_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(RandomSource, FixedSeedRepeatsAndStaysInRange)
{
    CRandomSource a(5), b(5), c(6);
    bool differs = false;
    for (int i = 0; i < 1000; ++i)
    {
        uint32_t x = a.Next32();
        EXPECT_EQ(x, b.Next32());
        // Two seeds may agree on a single draw, so one difference anywhere in the 1000 is enough.
        differs |= x != c.Next32();
    }
    EXPECT_TRUE(differs);

    int counts[6] = {};
    for (int i = 0; i < 60000; ++i)
    {
        int v = a.RandomInt(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++counts[v];
    }
    for (int n : counts)
        EXPECT_NEAR(n, 10000, 600);
    EXPECT_EQ(a.RandomInt(1), 0);
    EXPECT_EQ(a.RandomInt(0), 0);
    EXPECT_EQ(a.RandomInt(-3), 0);
    // The widest bound must not overflow into a negative result.
    int big = a.RandomInt(0x7fffffff);
    EXPECT_GE(big, 0);
}

TEST(RandomSource, PermutationAndDice)
{
    CRandomSource random(9);
    std::vector<int> array = {-1};
    ASSERT_EQ(MakeRandomPermutation(array, 162, random), 1);
    ASSERT_EQ(array.size(), 163u);
    EXPECT_EQ(array[0], -1);   // appended to what was there
    // Skips the -1 that was there before; the other 162 entries must be 0 to 161, each once.
    std::vector<int> sorted(array.begin() + 1, array.end());
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 162; ++i)
        ASSERT_EQ(sorted[i], i);
    for (int i = 0; i < 100; ++i)
    {
        int32_t d1 = 0, d2 = 0;
        RollTwoDice(&d1, &d2, random);
        ASSERT_TRUE(d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6);
    }
}

TEST(TickSource, ElapsedTime)
{
    struct Case
    {
        uint32_t now, tick;
        int cap, answer, seconds, minutes;
    };
    // Ticks are milliseconds: 125000 - 1000 gives 124 seconds and 2 whole minutes. Across the
    // wrap, the unsigned difference 0x1000 - 0xFFFFF000 is 0x2000, or 8192 ms, hence 8 seconds.
    const Case cases[] = {
        {5000, 0, 100, 0, 0, 0},                 // no tick recorded
        {125000, 1000, 1000, 1, 124, 2},
        {125000, 1000, 100, 1, 0, 0},            // above the cap
        {0x00001000u, 0xFFFFF000u, 100, 1, 8, 0},  // across the wrap
    };
    for (const Case& c : cases)
    {
        // Starting at -1 shows that both outputs are written even when the answer is 0.
        int s = -1, m = -1;
        EXPECT_EQ(GetElapsedTime(c.now, c.tick, &s, &m, c.cap), c.answer);
        EXPECT_EQ(s, c.seconds);
        EXPECT_EQ(m, c.minutes);
    }
    CSystemTickSource& clock = CSystemTickSource::Instance();
    uint32_t t0 = clock.GetTickCount();
    EXPECT_LT(TicksSince(clock.GetTickCount(), t0), 1000u);
}

} // namespace
