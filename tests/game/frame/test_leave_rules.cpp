#include "game/common/leave_rules.h"

#include <gtest/gtest.h>

#include "records/game_table_info.h"

TEST(LeaveRulesTest, QuestionByRequestsAndRoom)
{
    const struct
    {
        int made;
        bool configBit1;
        bool noQuit;
        LeaveQuestion expected;
    } cases[] = {
        {0, false, false, LEAVE_ASK_QUIT_REQUEST},
        {1, false, true, LEAVE_ASK_QUIT_REQUEST},
        // Two requests made: the exit question, or the refusal where leaving is refused.
        {2, false, false, LEAVE_ASK_CONFIRM},
        {2, false, true, LEAVE_REFUSE},
        {5, false, false, LEAVE_ASK_CONFIRM},
        // Rooms with configuration bit 1 never offer the dialog.
        {0, true, false, LEAVE_ASK_CONFIRM},
        {0, true, true, LEAVE_REFUSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ChooseLeaveQuestion(c.made, c.configBit1, c.noQuit)) << c.made << c.configBit1 << c.noQuit;
}

TEST(LeaveRulesTest, RequestsOfTheChairWithinTheRecord)
{
    GameTableInfo info;
    info.quitRequests[0] = 0;
    info.quitRequests[3] = 1;
    EXPECT_EQ(0, QuitRequestsMade(info, 0));
    EXPECT_EQ(1, QuitRequestsMade(info, 3));
    // No chair of this table: as if all were used, never an index outside.
    EXPECT_EQ(2, QuitRequestsMade(info, -1));
    EXPECT_EQ(2, QuitRequestsMade(info, 4));
    EXPECT_EQ(2, QuitRequestsMade(info, 7));
}

TEST(LeaveRulesTest, QuitReplyLine)
{
    EXPECT_EQ(" <c=2906200>甲答应乙的退出请求 \r\n", QuitReplyChatLine("甲", true, "乙"));
    EXPECT_EQ(" <c=2906200>甲拒绝乙的退出请求 \r\n", QuitReplyChatLine("甲", false, "乙"));
    // A name can't open a tag of its own.
    EXPECT_EQ(" <c=2906200> e=l 答应乙的退出请求 \r\n", QuitReplyChatLine("<e=l>", true, "乙"));
}
