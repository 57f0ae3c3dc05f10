/*
 * Checks the layout arithmetic of the main window: pane sizes from a screen size and a
 * small-screen flag, rectangles for the operate buttons and the details popup, and the address of
 * a rules page.
 */
#include "game/common/main_frame_layout.h"

#include <gtest/gtest.h>

TEST(MainFrameLayoutTest, ColumnsAndRows)
{
    const MainFrameLayout normal = ComputeMainFrameLayout(1280, 1024, false);
    // The left width is 3 * 1280 / 4 + 10 = 970, and the table gets what the top advert leaves:
    // 1024 - 58 = 966.
    EXPECT_EQ(970, normal.leftWidth);
    EXPECT_EQ(58, normal.topAdvertHeight);
    EXPECT_EQ(966, normal.tableHeight);
    EXPECT_EQ(58, normal.operateHeight);
    EXPECT_EQ(190, normal.advertHeight);
    EXPECT_EQ(200, normal.playerHeight);

    // A small screen: the left column 30 pixels wider, a shorter list.
    const MainFrameLayout small = ComputeMainFrameLayout(1280, 600, true);
    EXPECT_EQ(1000, small.leftWidth);
    EXPECT_EQ(542, small.tableHeight);
    EXPECT_EQ(120, small.playerHeight);

    // Integer division, never below 0.
    EXPECT_EQ(3 * 1023 / 4 + 10, ComputeMainFrameLayout(1023, 768, false).leftWidth);
    // Here 3 * -200 / 4 + 10 is -140, which comes back as 0.
    EXPECT_EQ(0, ComputeMainFrameLayout(-200, 768, false).leftWidth);
}

TEST(MainFrameLayoutTest, OperateButtonsAndDetailsPopup)
{
    // 310 wide, buttons 60 x 30: gap (310 - 240) / 5 = 14, top (58 - 30) / 2.
    const int expectedX[] = {14, 88, 162, 236};
    for (int i = 0; i < 4; ++i)
    {
        const PaneRect r = PlaceOperateButton(i, 310, 58, 60, 30);
        EXPECT_EQ(expectedX[i], r.x) << i;
        EXPECT_EQ(14, r.y);
        EXPECT_EQ(60, r.width);
        EXPECT_EQ(30, r.height);
    }
    const PaneRect popup = PlacePlayerInfo(990, 58, 160, 370);
    EXPECT_EQ(990 - 160 - 5, popup.x);
    EXPECT_EQ(58, popup.y);
    EXPECT_EQ(160, popup.width);
    EXPECT_EQ(370, popup.height);
}

TEST(MainFrameLayoutTest, RulesPage)
{
    // One slash joins base and path, whether or not the base ends with one.
    EXPECT_EQ("http://127.0.0.1/rules/Vorn.html", RulesPageUrl("http://127.0.0.1/", "Vorn"));
    EXPECT_EQ("http://portal.example/x/rules/Vorn.html", RulesPageUrl("http://portal.example/x", "Vorn"));
}
