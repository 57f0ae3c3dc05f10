// Tab widths, placing, scrolling, shapes and hit-testing of the tab strip.
#include "game/common/tab_strip_layout.h"

#include <gtest/gtest.h>

namespace
{

constexpr int H = 24;

TabStrip Strip(int width, std::vector<int> texts, uint32_t style = TAB_STYLE_TOP | TAB_STYLE_AUTO_HIDE_BUTTONS)
{
    TabStrip s;
    s.style = style;
    s.width = width;
    s.height = H;
    s.textWidths = std::move(texts);
    s.selected = 0;
    RecalcLayout(&s, TAB_LAYOUT_FIT);
    return s;
}

TEST(TabStripLayout, TwoTabsThatFitOverlapByHalfTheHeight)
{
    TabStrip s = Strip(300, {40, 60});
    EXPECT_EQ(ButtonAreaWidth(s), 0);
    EXPECT_EQ(s.buttons[TabButtonSlot(TAB_HIT_PREV)], TAB_BUTTON_ABSENT);
    const TabGeometry& a = s.tabs[0];
    const TabGeometry& b = s.tabs[1];
    EXPECT_EQ(a.outer.left, 0);
    EXPECT_EQ(a.outer.right, H + 40 + 4);
    EXPECT_EQ(a.outer.top, 0);
    EXPECT_EQ(a.outer.bottom, H - 2);
    EXPECT_EQ(a.text.left, H / 2);
    EXPECT_EQ(a.text.right, H / 2 + 44);
    EXPECT_EQ(b.outer.left, a.outer.right - H / 2);
    EXPECT_EQ(a.shape, TAB_SHAPE_FULL);     // selected
    EXPECT_EQ(b.shape, TAB_SHAPE_FULL);     // last
    s.selected = 1;
    RecalcLayout(&s, TAB_LAYOUT_PLACE);
    EXPECT_EQ(s.tabs[0].shape, TAB_SHAPE_OVERLAPPED);
    // Hanging from the top line without the top style.
    TabStrip hanging = Strip(300, {40}, 0);
    EXPECT_EQ(hanging.tabs[0].outer.top, 1);
    EXPECT_EQ(hanging.tabs[0].outer.bottom, H - 1);
}

TEST(TabStripLayout, FixedWidthTakesTheWidestText)
{
    TabStrip s = Strip(400, {10, 50, 0}, TAB_STYLE_FIXED_WIDTH | TAB_STYLE_AUTO_HIDE_BUTTONS);
    for (const TabGeometry& g : s.tabs)
        EXPECT_EQ(g.outer.right - g.outer.left, H + 54);
}

TEST(TabStripLayout, ANarrowStripGetsScrollButtonsAndScrolls)
{
    // Four tabs of 92 pixels each advance 80: 332 pixels in 150.
    TabStrip s = Strip(150, {64, 64, 64, 64});
    const int area = 2 * (H - 3) + 3;
    ASSERT_EQ(ButtonAreaWidth(s), area);
    EXPECT_EQ(s.buttons[TabButtonSlot(TAB_HIT_PREV)], TAB_BUTTON_NORMAL);
    EXPECT_EQ(s.buttonRects[TabButtonSlot(TAB_HIT_PREV)].right, H - 3 + 1);
    EXPECT_EQ(s.buttonRects[TabButtonSlot(TAB_HIT_NEXT)].right, area);
    EXPECT_EQ(s.tabs[0].outer.left, area);
    EXPECT_EQ(s.scroll, 0);

    RecalcLayout(&s, TAB_LAYOUT_NEXT);
    EXPECT_EQ(s.scroll, 1);
    // The tab before the first fully shown one is a stub right after the buttons.
    EXPECT_EQ(s.tabs[0].shape, TAB_SHAPE_STUB_SELECTED);
    EXPECT_EQ(s.tabs[0].outer.left, area);
    EXPECT_EQ(s.tabs[0].outer.right, area + H / 2);
    EXPECT_EQ(s.tabs[1].outer.left, area);
    RecalcLayout(&s, TAB_LAYOUT_NEXT);
    RecalcLayout(&s, TAB_LAYOUT_NEXT);
    EXPECT_EQ(s.scroll, 3);
    EXPECT_EQ(s.tabs[0].shape, TAB_SHAPE_HIDDEN);
    EXPECT_EQ(s.tabs[1].shape, TAB_SHAPE_HIDDEN);
    EXPECT_EQ(s.tabs[2].shape, TAB_SHAPE_STUB);
    // The last tab is already in: next does nothing more.
    RecalcLayout(&s, TAB_LAYOUT_NEXT);
    EXPECT_EQ(s.scroll, 3);
    RecalcLayout(&s, TAB_LAYOUT_PREV);
    EXPECT_EQ(s.scroll, 2);
    RecalcLayout(&s, TAB_LAYOUT_FIRST);
    EXPECT_EQ(s.scroll, 0);
    RecalcLayout(&s, TAB_LAYOUT_PREV);
    EXPECT_EQ(s.scroll, 0);
}

TEST(TabStripLayout, ShowLastAndFitScrollAsFarAsTheTabsAllow)
{
    // Area 45; from scroll k the last tab ends at 45 - 80k + 332.
    TabStrip s = Strip(300, {64, 64, 64, 64});
    RecalcLayout(&s, TAB_LAYOUT_LAST);
    EXPECT_EQ(s.scroll, 1); // from 0 the last would end at 377
    EXPECT_EQ(s.tabs[3].outer.right, 297);
    RecalcLayout(&s, TAB_LAYOUT_FIT);
    EXPECT_EQ(s.scroll, 1);
    // Showing a cut tab scrolls forward until it fits.
    RecalcLayout(&s, TAB_LAYOUT_FIRST);
    RecalcLayout(&s, TAB_LAYOUT_SHOW, 3);
    EXPECT_EQ(s.scroll, 1);
    // A stub is shown fully by scrolling back one.
    EXPECT_EQ(s.tabs[0].shape, TAB_SHAPE_STUB_SELECTED);
    RecalcLayout(&s, TAB_LAYOUT_SHOW, 0);
    EXPECT_EQ(s.scroll, 0);
    EXPECT_EQ(s.tabs[0].shape, TAB_SHAPE_FULL);
    // Widening the strip lets fit bring every tab back.
    RecalcLayout(&s, TAB_LAYOUT_LAST);
    s.width = 400;
    RecalcLayout(&s, TAB_LAYOUT_FIT);
    EXPECT_EQ(s.scroll, 0);
    EXPECT_EQ(ButtonAreaWidth(s), 0);
}

TEST(TabStripLayout, FourButtonsAndTheCloseButton)
{
    TabStrip s = Strip(100, {64, 64, 64}, TAB_STYLE_FOUR_BUTTONS | TAB_STYLE_CLOSE_BUTTON);
    const int c = H - 3;
    EXPECT_EQ(ButtonAreaWidth(s), c * 5 + 3);
    EXPECT_EQ(s.buttonRects[TabButtonSlot(TAB_HIT_CLOSE)].right, H - 2);
    EXPECT_EQ(s.buttonRects[TabButtonSlot(TAB_HIT_FIRST)].left, c);
    EXPECT_EQ(s.buttonRects[TabButtonSlot(TAB_HIT_LAST)].right, c + 4 * c + 3);
    EXPECT_EQ(HitTestStrip(s, 2, 5), TAB_HIT_CLOSE);
    EXPECT_EQ(HitTestStrip(s, c + 2, 5), TAB_HIT_FIRST);
    EXPECT_EQ(HitTestStrip(s, c + 4 * c, 5), TAB_HIT_LAST);
}

TEST(TabStripLayout, ShapesStandOnTheBaseLineWithTheTopStyle)
{
    TabGeometry g;
    g.outer = {10, 0, 110, 22};
    g.shape = TAB_SHAPE_FULL;
    auto p = TabShapePoints(g, true);
    EXPECT_EQ(p[0].x, 10);
    EXPECT_EQ(p[0].y, 23);
    EXPECT_EQ(p[1].x, 10 + 5);
    EXPECT_EQ(p[1].y, 11);
    EXPECT_EQ(p[2].x, 10 + 11);
    EXPECT_EQ(p[2].y, 0);
    EXPECT_EQ(p[5].x, 110);
    g.shape = TAB_SHAPE_OVERLAPPED;
    EXPECT_EQ(TabShapePoints(g, true)[5].x, 110 - 11);
    p = TabShapePoints(g, false);
    EXPECT_EQ(p[0].y, 0);
    EXPECT_EQ(p[2].y, 22);
    g.shape = TAB_SHAPE_HIDDEN;
    for (const TabPoint& q : TabShapePoints(g, true))
        EXPECT_TRUE(q.x == 0 && q.y == 0);
}

TEST(TabStripLayout, HitTestFollowsTheShapes)
{
    TabStrip s = Strip(300, {40, 60});
    // Tab 0: 0..68, tab 1: 56..140; both stand on the base line (y 22).
    EXPECT_EQ(HitTestStrip(s, 30, 10), 0);
    EXPECT_EQ(HitTestStrip(s, 100, 10), 1);
    EXPECT_EQ(HitTestStrip(s, 1, 1), TAB_HIT_NONE);    // outside the left slope
    EXPECT_EQ(HitTestStrip(s, 250, 10), TAB_HIT_NONE);
    // Where they overlap, the selected tab is on top.
    EXPECT_EQ(HitTestStrip(s, 62, 20), 0);
    s.selected = 1;
    RecalcLayout(&s, TAB_LAYOUT_PLACE);
    EXPECT_EQ(HitTestStrip(s, 62, 20), 1);
}

TEST(TabStripLayout, CopyNames)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> names;
        const char* copy;
    } cases[] = {
        {"分数", {"分数"}, "分数 (2)"},
        {"分数", {"分数", "分数 (2)"}, "分数 (3)"},
        {"分数(2)", {"分数(2)"}, "分数(3)"},
        {"ab (7)", {"ab (7)"}, "ab (2)"},
        {"ab(12)", {"ab(12)", "ab(2)"}, "ab(3)"},
        {"ab(1)", {}, "ab(1) (2)"},  // 1 is no counter
        {"ab(02)", {}, "ab(02) (2)"}, // nor a leading zero
        {"(2)", {}, "(2) (2)"},      // three bytes are too short
        {"ab(123)", {}, "ab(123) (2)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CopyItemName(c.text, c.names), c.copy) << c.text;
}

}  // namespace
