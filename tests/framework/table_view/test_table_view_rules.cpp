// The room and size rules of the pane and play-area bases.
#include <gtest/gtest.h>

#include "framework/views/common/form_view_size.h"
#include "framework/views/common/table_view_rules.h"

namespace
{

// Width and height are passed by reference: they change only when the size is accepted.
TEST(FormViewSize, OnlyANewNonZeroSizeIsKept)
{
    struct Case
    {
        int cx, cy;
        bool accepted;
        int width, height;
    };
    // Starting from a stored 300 x 200.
    const Case cases[] = {
        {0, 200, false, 300, 200}, {300, 0, false, 300, 200}, {300, 200, false, 300, 200},
        {301, 200, true, 301, 200}, {300, 201, true, 300, 201},
    };
    for (const Case& c : cases)
    {
        // Reset for each case, so an accepted size does not become the stored one of the next.
        int width = 300, height = 200;
        EXPECT_EQ(AcceptViewSize(c.cx, c.cy, width, height), c.accepted) << c.cx << "x" << c.cy;
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
    int width = 0, height = 0;
    EXPECT_FALSE(AcceptViewSize(0, 0, width, height));
}

// The first flag stands for an unchanged position, the second for an unchanged size. They work
// apart from each other.
TEST(FormViewSize, PaneGrowsOnePixelOnEverySideOfWhatChanges)
{
    int x = 10, y = 20, cx = 100, cy = 50;
    GrowPanePlace(x, y, cx, cy, false, false);
    EXPECT_EQ(x, 9);
    EXPECT_EQ(y, 19);
    // One pixel on both sides adds two: 100 becomes 102 while x moves from 10 to 9.
    EXPECT_EQ(cx, 102);
    EXPECT_EQ(cy, 52);

    // A z-order or show change carries no place: nothing may creep.
    x = 10, y = 20, cx = 100, cy = 50;
    GrowPanePlace(x, y, cx, cy, true, true);
    // The untouched sum is 10 + 20 + 100 + 50 = 180; full growth would give 182.
    EXPECT_EQ(x + y + cx + cy, 180);
    GrowPanePlace(x, y, cx, cy, false, true);
    EXPECT_EQ(x, 9);
    EXPECT_EQ(cx, 100);
}

TEST(TableViewRules, DeadlineChangeAndRandomTableFollowTheRoom)
{
    struct Case
    {
        bool randomSeat, bit1, bit7;
        int seconds;
        bool change, random;
    };
    // The 120 seconds need both the random seat and bit 7. Bit 1 allows the random table and bars
    // the change, as the fifth case shows, where the deadline still holds.
    const Case cases[] = {
        {false, false, false, 0, false, false}, {true, false, false, 0, false, false},
        {false, false, true, 0, false, false},  {true, false, true, 120, true, false},
        {true, true, true, 120, false, true},   {false, true, false, 0, false, true},
    };
    for (const Case& c : cases)
    {
        TableRoomFlags room;
        room.randomSeat = c.randomSeat;
        room.configBit1 = c.bit1;
        room.configBit7 = c.bit7;
        SCOPED_TRACE(testing::Message() << c.randomSeat << c.bit1 << c.bit7);
        EXPECT_EQ(NoStartDeadlineSeconds(room), c.seconds);
        EXPECT_EQ(NoStartCountdownRuns(room, 120), c.seconds > 0);
        // Zero seconds means the countdown is not armed, so it does not run even in a deadline
        // room.
        EXPECT_FALSE(NoStartCountdownRuns(room, 0));
        EXPECT_EQ(MayChangeTable(room), c.change);
        EXPECT_EQ(MayRequestRandomTable(room), c.random);
    }
}

TEST(TableViewRules, OnlyThreeCursorModesAreKnown)
{
    EXPECT_TRUE(IsTableCursorMode(TABLE_CURSOR_ARROW));
    EXPECT_TRUE(IsTableCursorMode(TABLE_CURSOR_HAND));
    EXPECT_TRUE(IsTableCursorMode(TABLE_CURSOR_MOVE));
    // Both values lie just outside the known modes 0 to 2.
    EXPECT_FALSE(IsTableCursorMode(3));
    EXPECT_FALSE(IsTableCursorMode(-1));
}

} // namespace
