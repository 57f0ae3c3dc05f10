/*
 * Checks how a colour gradient is broken into bands, each a colour and a length in pixels.
 * CalcTwoColorBands handles one ramp, CalcStopBands a chain of weighted ramps, and CalcBands adds
 * a rotation of the whole sequence. They append to the list they get, and take a start, an end and
 * a band limit. Band lists may differ in their cuts and still paint alike, so several tests expand
 * them with Pixels first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/common/gradient_bands.h"

namespace
{
int TotalLength(const GradientBandList& list)
{
    int n = 0;
    for (const GradientBand& b : list)
        n += b.length;
    return n;
}

// The colour at every pixel, to compare band lists by what they paint.
std::vector<uint32_t> Pixels(const GradientBandList& list)
{
    std::vector<uint32_t> out;
    for (const GradientBand& b : list)
        out.insert(out.end(), static_cast<size_t>(b.length), b.colour);
    return out;
}

const uint32_t BLACK = 0x000000, WHITE = 0xFFFFFF;
}

TEST(GradientBands, TwoColours)
{
    GradientBandList same;
    CalcTwoColorBands(same, 0x123456, 0x123456, 77, 0, GRADIENT_TO_END, GRADIENT_NO_LIMIT);
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same[0].colour, 0x123456u);
    EXPECT_EQ(same[0].length, 77);

    GradientBandList grey;
    // There are 255 colour steps but 100 pixels, so each pixel becomes a band of its own.
    CalcTwoColorBands(grey, BLACK, WHITE, 100, 0, GRADIENT_TO_END, GRADIENT_NO_LIMIT);
    ASSERT_EQ(grey.size(), 100u);
    uint32_t previous = 0;
    for (size_t u = 0; u < grey.size(); u++)
    {
        EXPECT_EQ(grey[u].length, 1);
        const uint32_t c = grey[u].colour & 0xFF;
        EXPECT_EQ(grey[u].colour, c | c << 8 | c << 16) << u;
        // The subtraction is unsigned, so this also fails when c is above the exact value. At u =
        // 50 the exact value is 127, and c may be 127 or 126.
        EXPECT_LE(u * 255 / 100 - c, 1u) << u;
        EXPECT_GE(c, previous);
        previous = c;
    }

    // more pixels than colour steps: 256 pixels of a 0..15 red ramp in 15 bands
    GradientBandList red;
    CalcTwoColorBands(red, 0x000000, 0x00000F, 256, 0, GRADIENT_TO_END, GRADIENT_NO_LIMIT);
    EXPECT_EQ(red.size(), 15u);
    EXPECT_EQ(TotalLength(red), 256);
    // The 15 bands take the colours 0 to 14; the end colour itself is not reached.
    EXPECT_EQ(red.back().colour, 14u);

    GradientBandList limited;
    CalcTwoColorBands(limited, BLACK, WHITE, 1000, 0, GRADIENT_TO_END, 10);
    EXPECT_EQ(limited.size(), 10u);
    EXPECT_EQ(TotalLength(limited), 1000);
}

TEST(GradientBands, PartOfASegmentIsTheSamePixels)
{
    GradientBandList whole, part;
    CalcTwoColorBands(whole, 0x102030, 0xF0E0D0, 333, 0, GRADIENT_TO_END, GRADIENT_NO_LIMIT);
    // The range is half open, and the full length of 333 still sets the ramp, so pixel 50 keeps
    // the colour it has in the whole.
    CalcTwoColorBands(part, 0x102030, 0xF0E0D0, 333, 50, 200, GRADIENT_NO_LIMIT);
    const std::vector<uint32_t> all = Pixels(whole);
    EXPECT_EQ(Pixels(part), std::vector<uint32_t>(all.begin() + 50, all.begin() + 200));

    GradientBandList empty;
    CalcTwoColorBands(empty, BLACK, WHITE, 0, 0, GRADIENT_TO_END, GRADIENT_NO_LIMIT);
    // A zero length and a start equal to the end both add no band.
    CalcTwoColorBands(empty, BLACK, WHITE, 10, 5, 5, GRADIENT_NO_LIMIT);
    EXPECT_TRUE(empty.empty());
}

TEST(GradientBands, StopsWithEqualWeights)
{
    const uint32_t A = 0x404040, B = 0xFFFFFF;
    GradientBandList list;
    // Two equal weights split 120 pixels into 60 and 60. The first half runs from A to A and folds
    // into one band; the second ramp starts at A again, so the first two bands share a colour but
    // stay separate.
    CalcStopBands(list, {A, A, B}, {50, 50}, 120, 0, GRADIENT_TO_END, GRADIENT_NO_LIMIT);
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0].colour, A);
    EXPECT_EQ(list[0].length, 60);
    EXPECT_LE(list.size() - 1, 0xFFu - 0x40u);
    EXPECT_EQ(TotalLength(list), 120);
    EXPECT_EQ(list[1].colour, A);

    GradientBandList none, one;
    CalcStopBands(none, {}, {}, 50, 0, GRADIENT_TO_END, GRADIENT_NO_LIMIT);
    EXPECT_TRUE(none.empty());
    // A single stop needs no weights and fills the range, here 50 - 10 = 40 pixels.
    CalcStopBands(one, {A}, {}, 50, 10, GRADIENT_TO_END, GRADIENT_NO_LIMIT);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].length, 40);

    // the band limit is shared out between the segments
    GradientBandList limited;
    CalcStopBands(limited, {BLACK, WHITE, BLACK}, {50, 50}, 1000, 0, GRADIENT_TO_END, 236);
    EXPECT_EQ(limited.size(), 236u);
}

TEST(GradientBands, CycleRotatesTheSequence)
{
    const std::vector<uint32_t> stops = {BLACK, WHITE};
    const std::vector<double> weights = {100};
    GradientBandList plain, rotated, same;
    CalcBands(plain, stops, weights, 0, 100, 0, GRADIENT_TO_END, GRADIENT_NO_LIMIT);
    // At a length of 100 a cycle of 30 moves pixel 0 to 30 and pixel 70 to 0. A cycle of 200 is
    // whole turns and changes nothing.
    CalcBands(rotated, stops, weights, 30, 100, 0, GRADIENT_TO_END, GRADIENT_NO_LIMIT);
    CalcBands(same, stops, weights, 200, 100, 0, GRADIENT_TO_END, GRADIENT_NO_LIMIT);
    const std::vector<uint32_t> p = Pixels(plain), r = Pixels(rotated);
    ASSERT_EQ(r.size(), 100u);
    for (size_t i = 0; i < 100; i++)
        EXPECT_EQ(r[(i + 30) % 100], p[i]) << i;
    EXPECT_EQ(Pixels(same), p);

    GradientBandList window;
    // The range applies after the rotation; 20 to 40 is chosen across the seam at pixel 30.
    CalcBands(window, stops, weights, 30, 100, 20, 40, GRADIENT_NO_LIMIT);
    EXPECT_EQ(Pixels(window), std::vector<uint32_t>(r.begin() + 20, r.begin() + 40));
}
