// A watcher the hall announces after the table was entered, through the
// real frame: his row in the player list and his line in the chat.
#include "tests/game/frame/win/main_frame_fixture.h"

#include "framework/app/common/hall_messages.h"
#include "framework/views/player_list_view.h"

namespace
{
TEST_F(MainFrameHallTest, AWatcherFromTheHallJoinsThePlayerList)
{
    m_frame->SendMessage(WM_TABLE_ENTERED);
    CReportListCtrl& list = m_frame->GetPlayerView()->GetList();
    const int before = list.GetItemCount();

    PlayerEntry watcher;
    watcher.SetUserId(777);
    watcher.SetName("看客丙");
    watcher.SetChair(1);
    watcher.SetLookOn(1);
    SendHallBlock(COPYDATA_WATCHER_JOINED, watcher.m_bytes, PLAYER_ENTRY_SIZE);

    ASSERT_EQ(before + 1, list.GetItemCount());
    EXPECT_EQ("看客丙", std::string(list.GetItemText(before, 0).GetString()));
    EXPECT_EQ("乙", std::string(list.GetItemText(before, list.FindColumn("旁观对象")).GetString()));
    EXPECT_EQ(777, m_app.Tables().watchers[0].GetUserId());
}
} // namespace
