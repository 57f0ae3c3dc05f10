/*
 * Checks the geometry around a 1000 by 700 table as plain numbers: where plates and clocks lie,
 * how name, score and word share a plate, and which digits a clock shows. The text tests take
 * their plate from GetPlateRect, so a fault there can surface in them as well.
 */
#include <gtest/gtest.h>

#include "game/common/seat_plate_layout.h"

namespace
{
TextExtent Extent(int cx, int cy)
{
    TextExtent e;
    e.cx = cx;
    e.cy = cy;
    return e;
}
}  // namespace

TEST(SeatPlateLayout, PlatesAndClocksAroundTheTable)
{
    const int w = 1000, h = 700;
    const CardAreaRect left = GetPlateRect(SEAT_LEFT, w, h, false);
    EXPECT_EQ(left.left, 0);
    EXPECT_EQ(left.right, 27);
    // Half the height less half the plate's length of 240, moved up by 20: 350 - 120 - 20 = 210.
    // The right plate below is moved up by 10 only and starts at 220.
    EXPECT_EQ(left.top, 350 - 120 - 20);
    EXPECT_EQ(left.bottom, left.top + 240);
    const CardAreaRect top = GetPlateRect(SEAT_TOP, w, h, true);
    EXPECT_EQ(top.left, 380);
    EXPECT_EQ(top.right, 620);
    EXPECT_EQ(top.bottom, 27);
    const CardAreaRect right = GetPlateRect(SEAT_RIGHT, w, h, true);
    EXPECT_EQ(right.left, 976);
    EXPECT_EQ(right.top, 350 - 120 - 10);
    const CardAreaRect bottom = GetPlateRect(SEAT_BOTTOM, w, h, false);
    EXPECT_EQ(bottom.top, 676);
    EXPECT_EQ(bottom.bottom, 700);
    // Seat 4 does not exist and yields a right edge of 0; the clock does the same for seat -1.
    EXPECT_EQ(GetPlateRect(4, w, h, false).right, 0);

    EXPECT_EQ(GetClockRect(SEAT_LEFT, w, h, false, false).left, 102);
    EXPECT_EQ(GetClockRect(SEAT_LEFT, w, h, false, false).top, 350 - 20 - 12);
    EXPECT_EQ(GetClockRect(SEAT_RIGHT, w, h, false, false).left, w - 132);
    EXPECT_EQ(GetClockRect(SEAT_BOTTOM, w, h, false, false).left, 500 - 177);
    EXPECT_EQ(GetClockRect(SEAT_BOTTOM, w, h, false, false).top, 520);
    // The partner's shown hand pushes the top clock down.
    EXPECT_EQ(GetClockRect(SEAT_TOP, w, h, false, false).top, 116);
    // The shown hand costs 28 pixels, from 116 to 144. The left edge of 485 centres the 30 wide
    // clock on 500.
    EXPECT_EQ(GetClockRect(SEAT_TOP, w, h, false, true).top, 144);
    EXPECT_EQ(GetClockRect(SEAT_TOP, w, h, false, true).left, 380 + 105);
    const CardAreaRect clock = GetClockRect(SEAT_TOP, w, h, false, true);
    EXPECT_EQ(clock.right - clock.left, 30);
    EXPECT_EQ(clock.bottom - clock.top, 24);
    EXPECT_EQ(GetClockRect(-1, w, h, false, false).right, 0);
}

TEST(SeatPlateLayout, TextShowsTheCardCountOnlyWhileCardsAreHeld)
{
    EXPECT_EQ(FormatPlateText("abc", 12), "abc(12)");
    EXPECT_EQ(FormatPlateText("abc", 0), "abc");
    EXPECT_EQ(FormatPlateText("", 3), "(3)");
}

TEST(SeatPlateLayout, LongNamesGiveWayToTheScore)
{
    const int w = 1000, h = 700;
    const CardAreaRect bottom = GetPlateRect(SEAT_BOTTOM, w, h, false);
    const PlateTextPositions shortName =
        LayoutPlateText(SEAT_BOTTOM, bottom, w, h, Extent(40, 16), Extent(20, 20), Extent(16, 16));
    // A name 40 wide is centred on 500 and ends at 520, well before the score at 579.
    EXPECT_EQ(shortName.nameX, 480);
    EXPECT_EQ(shortName.nameY, 700 - 20);
    EXPECT_EQ(shortName.scoreX, 620 - 20 - 16 - 5);
    EXPECT_EQ(shortName.wordX, 620 - 16 - 4);
    const PlateTextPositions longName =
        LayoutPlateText(SEAT_BOTTOM, bottom, w, h, Extent(200, 16), Extent(20, 20), Extent(16, 16));
    // Centred, 200 would span 400 to 600 and run over the score at 579, so the name moves left to
    // 379 and ends where the score begins.
    EXPECT_EQ(longName.nameX + 200, longName.scoreX);

    const CardAreaRect top = GetPlateRect(SEAT_TOP, w, h, false);
    const PlateTextPositions topLong = LayoutPlateText(SEAT_TOP, top, w, h, Extent(220, 16), Extent(20, 20), Extent(16, 16));
    EXPECT_EQ(topLong.scoreX, 384);
    EXPECT_EQ(topLong.wordX, 384 + 20 + 2);
    // At the top the order is reversed: score at 384, word at 406, and the name pushed right to
    // 424.
    EXPECT_EQ(topLong.nameX, topLong.wordX + 16 + 2);

    const CardAreaRect left = GetPlateRect(SEAT_LEFT, w, h, false);
    const PlateTextPositions leftLong =
        LayoutPlateText(SEAT_LEFT, left, w, h, Extent(200, 16), Extent(20, 20), Extent(16, 16));
    EXPECT_EQ(leftLong.nameX, 20);
    EXPECT_EQ(leftLong.scoreY, left.bottom - 20 - 16 - 6);
    // On the side plates the length counts along y: the score sits at 408, so the name starts at
    // 208.
    EXPECT_EQ(leftLong.nameY + 200, leftLong.scoreY);

    const CardAreaRect right = GetPlateRect(SEAT_RIGHT, w, h, false);
    const PlateTextPositions rightLong =
        LayoutPlateText(SEAT_RIGHT, right, w, h, Extent(200, 16), Extent(20, 20), Extent(16, 16));
    EXPECT_EQ(rightLong.nameX, w - 20);
    EXPECT_EQ(rightLong.wordY, right.top + 16 + 4);
    // The mirror of the left seat: the name's origin lies its full length below the score, not
    // above it.
    EXPECT_EQ(rightLong.nameY, rightLong.scoreY + 200);
}

TEST(SeatPlateLayout, ClockDigits)
{
    const struct
    {
        // 120 yields 1 and 2, its two leading digits, not a clamp to 99; a negative time shows as
        // 00.
        int seconds, first, second;
    } cases[] = {{5, 0, 5}, {0, 0, 0}, {30, 3, 0}, {99, 9, 9}, {120, 1, 2}, {-3, 0, 0}};
    for (const auto& c : cases)
    {
        // No digit is -1, so an output left unwritten fails the comparison.
        int first = -1, second = -1;
        GetClockDigits(c.seconds, &first, &second);
        EXPECT_EQ(first, c.first) << c.seconds;
        EXPECT_EQ(second, c.second) << c.seconds;
    }
}
