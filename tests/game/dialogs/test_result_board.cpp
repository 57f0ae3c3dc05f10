/*
 * Checks the result board's texts, row geometry and hover timing without a window. The first two
 * tests call pure functions of a figure, a bonus or a row. The hover tests feed CResultHover a
 * mouse position and a tick count, so time is simulated and nothing waits. Its Tick returns
 * whether the display changed, and IsTipFlagSet tells which row has the tip.
 */
#include <gtest/gtest.h>

#include "game/common/result_board.h"

TEST(ResultBoard, FiguresKeepTheirSignAndBonusesPickTheirIcon)
{
    EXPECT_EQ("20分", FormatResultPoints(20));
    EXPECT_EQ("-20分", FormatResultPoints(-20));
    EXPECT_EQ("0分", FormatResultPoints(0));
    // The lowest 32-bit value has no positive counterpart in 32 bits, so a formatter that negated
    // it first would overflow.
    EXPECT_EQ("-2147483648分", FormatResultPoints(INT32_MIN));
    EXPECT_EQ(RESULT_BONUS_DOUBLED, ResultBonusOf(1));
    EXPECT_EQ(RESULT_BONUS_WAIVED, ResultBonusOf(-5));
    EXPECT_EQ(RESULT_BONUS_NONE, ResultBonusOf(0));
    EXPECT_STREQ("会员积分翻倍", ResultTipText(RESULT_BONUS_DOUBLED));
    EXPECT_STREQ("会员输分免扣", ResultTipText(RESULT_BONUS_WAIVED));
    EXPECT_STREQ("", ResultTipText(RESULT_BONUS_NONE));
}

TEST(ResultBoard, RowsStepDownBy39)
{
    EXPECT_EQ(99, ResultRowTop(0));
    // 99 + 3 * 39 = 216. The other boxes hang on the row top: row 1 starts at 138 and its badge at
    // 134, row 3 starts at 216 and its tip at 186.
    EXPECT_EQ(216, ResultRowTop(3));
    const ResultRect badge = ResultBadgeRect(1);
    EXPECT_EQ(130, badge.left);
    EXPECT_EQ(134, badge.top);
    EXPECT_EQ(150, badge.right);
    EXPECT_EQ(154, badge.bottom);
    const ResultRect icon = ResultIconRect(2);
    EXPECT_EQ(315, icon.left);
    EXPECT_EQ(168, icon.top);
    EXPECT_EQ(347, icon.right);
    EXPECT_EQ(200, icon.bottom);
    const ResultRect tip = ResultTipRect(3);
    EXPECT_EQ(285, tip.left);
    EXPECT_EQ(186, tip.top);
    EXPECT_EQ(385, tip.right);
    EXPECT_EQ(208, tip.bottom);
    int x = 0;
    int y = 0;
    ResultTipTextPoint(3, &x, &y);
    EXPECT_EQ(289, x);
    EXPECT_EQ(188, y);
}

TEST(ResultHover, TipAfterARestOfMoreThan800MsInsideAndGoneOnTheNextMove)
{
    CResultHover hover;
    // The first Tick at a position starts the rest, so the times below count from t0.
    const uint32_t t0 = 5000;
    // Into row 1's icon (315..347, 129..161).
    EXPECT_FALSE(hover.Tick(330, 140, t0));
    EXPECT_FALSE(hover.Tick(330, 140, t0 + 800)) << "800 ms is not yet a rest";
    EXPECT_TRUE(hover.Tick(330, 140, t0 + 801));
    EXPECT_TRUE(hover.IsTipFlagSet(1));
    EXPECT_FALSE(hover.IsTipFlagSet(0));
    EXPECT_FALSE(hover.Tick(330, 140, t0 + 5000)) << "no change, no repaint";
    EXPECT_TRUE(hover.IsTipFlagSet(1));
    EXPECT_TRUE(hover.Tick(331, 140, t0 + 5100)) << "a move takes the tip away at once";
    EXPECT_FALSE(hover.IsTipFlagSet(1));
    // The move at t0 + 5100 restarted the rest; 400 ms later it is still too short.
    EXPECT_FALSE(hover.Tick(331, 140, t0 + 5500));
}

TEST(ResultHover, EdgesDoNotCountAndTheTickCountMayWrap)
{
    // Row 0's icon spans 315..347 by 90..122 with its borders excluded: x 316 and 346 count, 315
    // and 347 do not.
    const struct
    {
        int x;
        int y;
        bool tip;
    } cases[] = {
        {315, 100, false}, {347, 100, false}, {320, 90, false}, {320, 122, false},
        {316, 91, true},   {346, 121, true},  {200, 100, false},
    };
    for (const auto& c : cases)
    {
        CResultHover hover;
        // The elapsed time must be an unsigned difference: 0x300 - 0xFFFFFF00 wraps to 0x400,
        // which is above 800.
        hover.Tick(c.x, c.y, 0xFFFFFF00u);
        hover.Tick(c.x, c.y, 0x00000300u);  // 1 024 ms later, across the wrap
        EXPECT_EQ(c.tip, hover.IsTipFlagSet(0)) << c.x << "," << c.y;
    }
}
