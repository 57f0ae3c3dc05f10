/*
 * Pins the pixel geometry of the marks around the table and the stepping of the waiting animation,
 * with no window involved. The layout functions get plain sizes and plate rectangles and return
 * rectangles or cell offsets, which are compared with numbers written out by hand, so that any
 * moved offset fails. The animation test takes one state object through ticks, a restart and a
 * stop; each step there depends on what the step before left behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/common/table_marks_layout.h"
#include "game/common/wait_animation_state.h"

namespace
{
CardAreaRect Rect(int l, int t, int r, int b)
{
    CardAreaRect x;
    x.left = l;
    x.top = t;
    x.right = r;
    x.bottom = b;
    return x;
}

void ExpectRect(const CardAreaRect& r, int l, int t, int rr, int b)
{
    EXPECT_EQ(r.left, l);
    EXPECT_EQ(r.top, t);
    EXPECT_EQ(r.right, rr);
    EXPECT_EQ(r.bottom, b);
}
}  // namespace

TEST(TableMarksLayout, PointsCounterDigits)
{
    struct Case
    {
        int points;
        std::vector<PointsDigit> digits;
    };
    const int w = 800;
    // Digits sit in 18-pixel cells that end at a fixed place: the units cell starts at w - 36, so
    // 105 at width 800 gives 728, 746 and 764. Zero and negative totals give no digits, and 1234
    // keeps its last three.
    const Case cases[] = {
        {105, {{728, 1}, {746, 0}, {764, 5}}},
        {60, {{746, 6}, {764, 0}}},
        {5, {{764, 5}}},
        {100, {{728, 1}, {746, 0}, {764, 0}}},
        {0, {}},
        {-20, {}},
        {1234, {{728, 2}, {746, 3}, {764, 4}}},
    };
    for (const Case& c : cases)
    {
        PointsDigit out[3];
        const int n = GetPointsDigits(c.points, w, out);
        // An assertion, not an expectation: a wrong count would make the loop below read past
        // c.digits.
        ASSERT_EQ(n, static_cast<int>(c.digits.size())) << c.points;
        for (int i = 0; i < n; ++i)
        {
            EXPECT_EQ(out[i].x, c.digits[i].x) << c.points;
            EXPECT_EQ(out[i].digit, c.digits[i].digit) << c.points;
        }
    }
    ExpectRect(GetPointsCounterRect(w), 728, 2, 800, 30);
}

TEST(TableMarksLayout, MarksAroundTheTable)
{
    const int w = 800, h = 600;
    // The banner is centred, (800 - 250) / 2 = 275, and its top is the second argument less 65:
    // 300 - 65 = 235.
    ExpectRect(GetBannerRect(w, 300), 275, 235, 525, 270);
    ExpectRect(GetReadyMarkRect(0, w, h, 86, 39), 78, 290, 164, 329);
    ExpectRect(GetReadyMarkRect(1, w, h, 86, 39), 357, 78, 443, 117);
    ExpectRect(GetReadyMarkRect(2, w, h, 86, 39), 612, 290, 698, 329);
    // The bottom mark is centred on x = 391, while the top one is centred on 400. Seat 4 does not
    // exist and gives an empty rectangle.
    ExpectRect(GetReadyMarkRect(3, w, h, 86, 39), 348, 442, 434, 481);
    ExpectRect(GetReadyMarkRect(4, w, h, 86, 39), 0, 0, 0, 0);
    ExpectRect(GetWaitAnimRect(w, h), 253, 436, 548, 464);

    // A side plate 27 wide, 240 high; a top plate 240 wide, 27 high.
    const CardAreaRect side = Rect(0, 100, 27, 340);
    const CardAreaRect across = Rect(280, 0, 520, 27);
    // The 240-pixel strip holds four places, so a mark is 60 wide. It lies 3 pixels inside the
    // plate and centred along it: x = 27 + 3, y = 220 - 12 = 208.
    ExpectRect(GetPlaceRect(0, side, 240, 24), 30, 208, 90, 232);
    ExpectRect(GetPlaceRect(2, Rect(773, 100, 800, 340), 240, 24), 710, 208, 770, 232);
    ExpectRect(GetPlaceRect(1, across, 240, 24), 370, 30, 430, 54);
    ExpectRect(GetPlaceRect(3, Rect(280, 573, 520, 600), 240, 24), 370, 546, 430, 570);
    ExpectRect(GetPlaceRect(-1, side, 240, 24), 0, 0, 0, 0);
    EXPECT_EQ(GetPlaceCellX(1, 240), 0);
    EXPECT_EQ(GetPlaceCellX(4, 240), 180);
    EXPECT_EQ(GetPlaceCellX(0, 240), -1);
    EXPECT_EQ(GetPlaceCellX(5, 240), -1);
}

TEST(TableMarksLayout, MemberIconPopupAndPurchaseButton)
{
    const CardAreaRect side = Rect(0, 100, 27, 340);
    const CardAreaRect across = Rect(280, 0, 520, 27);
    ExpectRect(GetMemberIconRect(0, side), 3, 103, 23, 123);
    ExpectRect(GetMemberIconRect(1, across), 497, 3, 517, 23);
    // The seat picks the end of the plate: seat 2 takes the lower end, 340 - 3 = 337, even on this
    // left-hand plate.
    ExpectRect(GetMemberIconRect(2, side), 3, 317, 23, 337);
    ExpectRect(GetMemberIconRect(3, across), 283, 3, 303, 23);

    const CardAreaRect popup = GetMemberPopupRect(0, side, 50);
    ExpectRect(popup, 27, 20, 247, 220);
    ExpectRect(GetMemberPopupRect(1, across, 0), 320, 27, 540, 227);
    // Popups keep their size of 220 by 200 and are not pushed back into the view, hence the
    // negative edges.
    ExpectRect(GetMemberPopupRect(2, side, 0), -220, 200, 0, 400);
    ExpectRect(GetMemberPopupRect(3, across, 10), 102, -165, 322, 35);
    ExpectRect(GetBuyButtonRect(popup), 91, 150, 169, 180);
}

TEST(WaitAnimationState, FramesCycleWhileTheTimerRuns)
{
    CWaitAnimationState s;
    EXPECT_FALSE(s.Tick());  // no timer yet: a stray tick changes nothing
    EXPECT_FALSE(s.SetOn(true));
    ASSERT_TRUE(s.IsOn());
    s.SetTimerRunning(true);
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_TRUE(s.Tick());
        frames.push_back(s.GetFrame());
    }
    // A tick steps the frame before it is read, so the list starts at 1 and the fourth tick wraps
    // to 0.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 1, 2}));
    // On again: the running timer goes, the animation starts over.
    EXPECT_TRUE(s.SetOn(true));
    EXPECT_EQ(s.GetFrame(), 0);
    // The restart cleared the timer flag, so it is set again; SetOn then returns true because a
    // timer was running.
    s.SetTimerRunning(true);
    EXPECT_TRUE(s.SetOn(false));
    EXPECT_FALSE(s.IsOn());
    EXPECT_FALSE(s.IsTimerRunning());
    EXPECT_FALSE(s.Tick());
}
