// The roll bar's member-bonus announcements.
#include "game/common/member_bonus_text.h"

#include <gtest/gtest.h>

TEST(MemberBonusText, DoubledWinWaivedLossOrNothing)
{
    struct Case
    {
        int amount;
        const char* expected;
    } cases[] = {
        {40, "甲发动会员“双倍积分”功能，额外增加40积分，嗨翻全场！"},
        {-25, "甲发动会员“护身符”功能，免扣25积分，真是坚不可摧！"},
        {0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, MemberBonusText("甲", c.amount)) << c.amount;
    // The smallest int, written as a subtraction because 2147483648 does not fit an int. Its
    // magnitude does not fit either, so the text needs a wider type before the sign is dropped.
    EXPECT_NE(std::string::npos, MemberBonusText("甲", -2147483647 - 1).find("2147483648"));
}
