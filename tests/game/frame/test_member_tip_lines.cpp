/*
 * Checks the lines of the member tip: a heading that stays even when no flag is set, then one
 * numbered line for each flag that is.
 */
#include "game/common/member_tip_lines.h"

#include <gtest/gtest.h>

TEST(MemberTipLinesTest, NumberedOnlyAsShown)
{
    std::vector<MemberTipLine> lines = MemberTipLines(false, true, false);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(36, lines[0].y);
    EXPECT_EQ("会员特权：", lines[0].text);
    EXPECT_EQ(66, lines[1].y);
    EXPECT_EQ("1.一定概率输分减免", lines[1].text);

    lines = MemberTipLines(true, true, true);
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ("1.一定概率赢分翻倍", lines[1].text);
    EXPECT_EQ("2.一定概率输分减免", lines[2].text);
    EXPECT_EQ(126, lines[3].y);
    EXPECT_EQ("3.每日签到领取积分奖励", lines[3].text);

    // Numbers count shown lines, so without the middle one the sign-in line moves from 3 to 2.
    lines = MemberTipLines(true, false, true);
    EXPECT_EQ("2.每日签到领取积分奖励", lines[2].text);
    EXPECT_EQ(1u, MemberTipLines(false, false, false).size());
}
