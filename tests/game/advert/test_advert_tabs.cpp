/*
 * These tests drive the tab state without a window: a picked tab stays while the mouse is inside,
 * and a timer call with the mouse outside returns to the default tab.
 */
#include "game/common/advert_tabs.h"

#include <gtest/gtest.h>

namespace
{
TEST(AdvertTabs, APickedTabFallsBackOnceTheMouseHasLeft)
{
    CAdvertTabs tabs;
    EXPECT_FALSE(tabs.Pick(ADVERT_TAB_PAGE));
    EXPECT_TRUE(tabs.Pick(ADVERT_TAB_BOARD));
    EXPECT_EQ(tabs.OnTimer(true), ADVERT_TIMER_AGAIN);
    EXPECT_EQ(tabs.OnTimer(true), ADVERT_TIMER_AGAIN);
    EXPECT_EQ(tabs.Shown(), ADVERT_TAB_BOARD);
    EXPECT_EQ(tabs.OnTimer(false), ADVERT_TIMER_SWITCH);
    EXPECT_EQ(tabs.Shown(), ADVERT_TAB_PAGE);
    EXPECT_EQ(tabs.OnTimer(false), ADVERT_TIMER_DONE);
}

TEST(AdvertTabs, AFailedPageMakesTheBoardTheDefaultUntilTheNextTable)
{
    CAdvertTabs tabs;
    tabs.ShowAsDefault(ADVERT_TAB_BOARD);
    EXPECT_EQ(tabs.Shown(), ADVERT_TAB_BOARD);
    EXPECT_TRUE(tabs.Pick(ADVERT_TAB_PAGE));
    EXPECT_EQ(tabs.OnTimer(false), ADVERT_TIMER_SWITCH);
    EXPECT_EQ(tabs.Shown(), ADVERT_TAB_BOARD);

    // A new table: the page is the default, but the board stays until a click.
    tabs.PageIsDefault();
    EXPECT_EQ(tabs.Shown(), ADVERT_TAB_BOARD);
    EXPECT_EQ(tabs.Default(), ADVERT_TAB_PAGE);
    // The result is false although the board was showing: Pick answers true when the picked tab
    // differs from the default and so has something to fall back from.
    EXPECT_FALSE(tabs.Pick(ADVERT_TAB_PAGE));
}
}
