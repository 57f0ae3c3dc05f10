/*
 * Checks the rules behind the quit request dialog without opening it. A count of requests made
 * gives the button's text and whether it may be pressed, and a refusal flag gives the button
 * places. The count lives in a game state per chair, while the refusal is read from that state's
 * table record. Each test makes its own values or state, so nothing carries over.
 */
#include <gtest/gtest.h>

#include "game/common/game_state.h"
#include "game/common/game_state_owner.h"
#include "game/common/quit_request.h"

TEST(QuitRequest, ButtonCountsTheRequestsLeft)
{
    // Counts outside 0 to 2 are clamped: 7 made leaves 0 rather than -5, and -3 leaves 2 rather
    // than 5.
    const struct
    {
        int made;
        const char* text;
        bool enabled;
    } cases[] = {
        {0, "请求退出(2)", true}, {1, "请求退出(1)", true}, {2, "请求退出(0)", false},
        {7, "请求退出(0)", false}, {-3, "请求退出(2)", true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.text, QuitRequestButtonText(c.made)) << c.made;
        EXPECT_EQ(c.enabled, CanRequestQuit(c.made)) << c.made;
    }
}

TEST(QuitRequest, ButtonsCloseUpWhenForcingIsRefused)
{
    const QuitButtonPlaces open = PlaceQuitButtons(false);
    EXPECT_TRUE(open.showForce);
    EXPECT_EQ(22, open.request.x);
    EXPECT_EQ(127, open.force.x);
    EXPECT_EQ(227, open.cancel.x);
    EXPECT_EQ(115, open.cancel.y);
    EXPECT_EQ(80, open.cancel.width);
    EXPECT_EQ(82, open.request.width);
    EXPECT_EQ(25, open.request.height);
    // With the middle button gone the outer two move 40 pixels inwards: 22 to 62 and 227 to 187.
    const QuitButtonPlaces refused = PlaceQuitButtons(true);
    EXPECT_FALSE(refused.showForce);
    EXPECT_EQ(62, refused.request.x);
    EXPECT_EQ(187, refused.cancel.x);
}

TEST(QuitRequest, ChatLineNamesThePlayerWithoutOpeningTags)
{
    EXPECT_EQ(" <c=2906200>张三请求退出 \r\n", QuitRequestChatLine("张三"));
    // Angle brackets in a name become spaces, so the name cannot start a colour tag of its own in
    // the chat line.
    EXPECT_EQ(" <c=2906200> c=255 x请求退出 \r\n", QuitRequestChatLine("<c=255>x"));
    EXPECT_EQ(" <c=2906200>请求退出 \r\n", QuitRequestChatLine(""));
}

TEST(QuitRequest, CountedInTheLocalRecordForTheOwnChairOnly)
{
    CCardGameState state;
    EXPECT_EQ(0, GetQuitRequestsMade(state, 1));
    EXPECT_TRUE(CountQuitRequest(&state, 1));
    EXPECT_EQ(1, GetQuitRequestsMade(state, 1));
    EXPECT_TRUE(CountQuitRequest(&state, 1));
    // The third call still returns true, but the stored count stays at 2.
    EXPECT_TRUE(CountQuitRequest(&state, 1));
    EXPECT_EQ(2, GetQuitRequestsMade(state, 1)) << "never beyond the two of a game";
    EXPECT_EQ(0, GetQuitRequestsMade(state, 0));
    EXPECT_EQ(0, GetQuitRequestsMade(state, 3));
    for (int chair : {-1, 4, 8})
    {
        EXPECT_FALSE(CountQuitRequest(&state, chair));
        EXPECT_EQ(0, GetQuitRequestsMade(state, chair));
    }
}

TEST(QuitRequest, ForcingRefusedAsTheTableRecordSays)
{
    CardGameStatePtr state = MakeCardGameState();
    EXPECT_FALSE(IsForceQuitRefused(*state));
    GameTableInfo info = state->GetTableInfo();
    info.noForceQuit = 1;
    // The flag goes in as a serialized record, so writing, parsing and the query are checked
    // together; the asserts stop the test if either conversion fails.
    uint8_t record[GAME_TABLE_INFO_SIZE];
    ASSERT_TRUE(WriteGameTableInfo(info, record, GAME_TABLE_INFO_SIZE));
    ASSERT_TRUE(state->SetTableInfo(record, GAME_TABLE_INFO_SIZE, nullptr));
    EXPECT_TRUE(IsForceQuitRefused(*state));
}
