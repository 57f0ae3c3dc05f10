// The main frame's player list height: by chair count, screen and the
// room's hidden table numbers.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"

#include <gtest/gtest.h>

#include "framework/app/common/room_bits.h"

namespace
{

// The frame asks the application for these values, so a test sets the chair count and the watching
// flag here.
class CLayoutApp : public CGameApp
{
public:
    CLayoutApp() : CGameApp("Vorn", 31377, 4, 1) {}
    int GetChairCount() override { return m_chairs; }
    void Watch(bool watching) { m_launch.lookOn = watching ? 1 : 0; }
    int m_chairs = 8;
};

class CLayoutFrame : public CGameFrameWnd
{
};

TEST(FrameLayoutTest, PlayerListHeightFollowsChairsAndHiddenTableNumbers)
{
    CLayoutApp app;
    CLayoutFrame frame;
    ASSERT_FALSE(app.IsSmallScreen()) << "the test screen is 1280 x 1024";
    struct Case
    {
        int chairs;
        bool hidden;
        bool watching;
        int height;
    };
    // The last two rows differ in watching alone: hidden table numbers bring a four-chair list
    // from 200 down to 104 for a player, while a watcher keeps 200.
    for (const Case& c : {Case{8, false, false, 200}, Case{4, false, false, 200}, Case{2, false, false, 136},
                          Case{4, true, false, 104}, Case{4, true, true, 200}})
    {
        // One application and one frame serve all rows, so a row sets all three inputs and nothing
        // is left from the row before.
        app.m_chairs = c.chairs;
        app.GetTables().room.SetRoomConfig(c.hidden ? ROOM_CONFIG_HIDE_TABLE_NO : 0);
        app.Watch(c.watching);
        EXPECT_EQ(c.height, frame.GetPlayerListHeight()) << c.chairs << " " << c.hidden << " " << c.watching;
    }
}

TEST(FrameLayoutTest, TheTitleIsTheLaunchRecordsAlone)
{
    CLayoutApp app;
    CLayoutFrame frame;
    CREATESTRUCTA cs = {};
    // The flag is set beforehand because a zeroed style would pass the check below even if
    // PreCreateWindow did nothing.
    cs.style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    ASSERT_TRUE(frame.PreCreateWindow(cs));
    EXPECT_EQ(0, cs.style & FWS_ADDTOTITLE);
    EXPECT_NE(0, cs.style & WS_OVERLAPPEDWINDOW);
}

}  // namespace
