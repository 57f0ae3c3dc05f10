/*
 * Steps CSlideMotion through its life without a window or a timer. After Start, each Step moves
 * the top edge up by 5 until it reports SLIDE_SHOWN; after StartHiding it moves down until
 * SLIDE_GONE. The bottom edge stays fixed, so bottom minus top is the visible height.
 */
#include <gtest/gtest.h>

#include "framework/controls/common/slide_motion.h"

TEST(SlideMotion, StacksFromTheRight)
{
    // Slot 0 starts 250 from the right edge, 1280 - 250 = 1030, and each further slot lies 10 more
    // to the left.
    EXPECT_EQ(SlidePopupLeft(1280, 0), 1030);
    EXPECT_EQ(SlidePopupLeft(1280, 1), 1020);
    EXPECT_EQ(SlidePopupLeft(1280, 2), 1010);
}

TEST(SlideMotion, GrowsStaysAndSlidesDown)
{
    struct Case
    {
        int height;
        int moves;       // steps that move the window while growing
        int lastVisible; // visible height when fully shown
    };
    // Growth stops before the full height is reached: 120 gives 23 moves and 115 visible, since a
    // 24th would make 120. For a height of 5 the first step already reports the end.
    const Case cases[] = {{120, 23, 115}, {105, 20, 100}, {5, 0, 0}, {7, 1, 5}};
    for (const Case& c : cases)
    {
        CSlideMotion m;
        m.Start(1000, 240, c.height, 1000);
        int moves = 0, visible = 0, showHalf = 0;
        SlideStep s;
        // The guard ends the loop if the motion does not finish.
        for (int guard = 0; guard < 1000; guard++)
        {
            s = m.Step();
            if (s.action != SLIDE_MOVE)
                break;
            moves++;
            visible = m.Bottom() - m.Top();
            EXPECT_EQ(visible, 5 * moves);
            if (s.showHalf)
            {
                EXPECT_GE(visible, c.height / 2);
                showHalf++;
            }
        }
        EXPECT_EQ(s.action, SLIDE_SHOWN) << c.height;
        EXPECT_EQ(moves, c.moves) << c.height;
        EXPECT_EQ(visible, c.lastVisible) << c.height;
        EXPECT_EQ(m.Left(), 1000);
        EXPECT_EQ(m.Right(), 1240);

        m.StartHiding();
        bool twoThirds = false, half = false;
        for (int guard = 0; guard < 1000; guard++)
        {
            s = m.Step();
            if (s.action != SLIDE_MOVE)
                break;
            const int v = m.Bottom() - m.Top();
            EXPECT_EQ(s.hideTwoThirds, v <= 2 * c.height / 3);
            EXPECT_EQ(s.hideHalf, v <= c.height / 2);
            twoThirds |= s.hideTwoThirds;
            half |= s.hideHalf;
        }
        EXPECT_EQ(s.action, SLIDE_GONE) << c.height;
        // Small heights may have no hiding move to carry the flags: with 5 pixels visible the
        // first hiding step is already SLIDE_GONE.
        if (c.height > 10)
            EXPECT_TRUE(twoThirds && half) << c.height;
    }
}

TEST(SlideMotion, HidingWhileGrowingStartsWhereItStands)
{
    CSlideMotion m;
    m.Start(0, 240, 120, 500);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(m.Step().action, SLIDE_MOVE);
    // Four steps of 5 lift the top from 500 to 480. Hiding then passes 485, 490 and 495, and the
    // fourth step reports the end instead of moving to 500.
    EXPECT_EQ(m.Top(), 480);
    m.StartHiding();
    EXPECT_EQ(m.Step().action, SLIDE_MOVE);
    EXPECT_EQ(m.Top(), 485);
    for (int i = 0; i < 2; i++)
        EXPECT_EQ(m.Step().action, SLIDE_MOVE);
    EXPECT_EQ(m.Step().action, SLIDE_GONE);
}
