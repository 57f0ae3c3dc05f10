/*
 * Checks the rules behind the timed message box on plain values, with no window open: the icon and
 * Cancel state a style gives, the countdown, and the layout sums. The countdown works on an int
 * that each tick lowers in place, so the tests drive it by calling the tick directly.
 */
#include "framework/views/common/msg_box_rules.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MsgBoxRules, StylesGiveIconAndCancel)
{
    struct Case
    {
        int style;
        MsgBoxIcon icon;
        bool cancel;
    };
    const Case cases[] = {
        {0, MSGBOX_ICON_ASTERISK, false},   {16, MSGBOX_ICON_HAND, false},  {48, MSGBOX_ICON_EXCLAMATION, false},
        {65, MSGBOX_ICON_ASTERISK, true},   {33, MSGBOX_ICON_QUESTION, true}, {1, MSGBOX_ICON_NONE, true},
        {-1, MSGBOX_ICON_NONE, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.icon, MsgBoxIconForStyle(c.style)) << c.style;
        EXPECT_EQ(c.cancel, MsgBoxCancelEnabled(c.style)) << c.style;
    }
}

TEST(MsgBoxRules, NoticeCountsDownThenEndsAsOkAndQuestionAsCancel)
{
    int seconds = 3;
    std::vector<std::string> shown;
    MsgBoxTick tick;
    // The tick lowers seconds before the text is made, so a start of 3 shows 2 and 1; the tick
    // that reaches 0 ends the loop and adds no text.
    while ((tick = MsgBoxCountdownTick(&seconds, false)) == MSGBOX_TICK_SHOW)
        shown.push_back(MsgBoxCountdownText(seconds));
    EXPECT_EQ(MSGBOX_TICK_OK, tick);
    EXPECT_EQ((std::vector<std::string>{"2", "1"}), shown);
    EXPECT_EQ(0, seconds);

    seconds = 1;
    EXPECT_EQ(MSGBOX_TICK_CANCEL, MsgBoxCountdownTick(&seconds, true));
}

TEST(MsgBoxRules, CountdownOfZeroOrLessEndsAtTheFirstTick)
{
    for (int start : {0, -5})
    {
        int seconds = start;
        EXPECT_EQ(MSGBOX_TICK_CANCEL, MsgBoxCountdownTick(&seconds, true)) << start;
    }
}

TEST(MsgBoxRules, TextExcessAndCentredButton)
{
    EXPECT_EQ(0, MsgBoxTextExcess(40, 50));
    EXPECT_EQ(0, MsgBoxTextExcess(50, 50));
    EXPECT_EQ(14, MsgBoxTextExcess(64, 50));
    // The space left over is halved: (275 - 75) / 2 = 100.
    EXPECT_EQ(100, MsgBoxSingleButtonLeft(275, 75));
}
