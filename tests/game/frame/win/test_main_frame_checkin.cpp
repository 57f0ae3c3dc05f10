// The daily check-in in the real frame against the local check-in service:
// the query at the start offers the button, a click opens the days, a click
// on the day claims it; a claim the service does not grant shows the notice.
#include "tests/game/frame/win/main_frame_fixture.h"

#include <vector>

#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "game/views/checkin_dlg_ids.h"
#include "game/views/table_view.h"
#include "game/views/table_view_ids.h"
#include "tests/game/win/checkin_service_peer.h"

namespace
{
class MainFrameCheckInTest : public MainFrameHallTest
{
protected:
    void BeforeFrame() override
    {
        ASSERT_EQ(CCheckInServicePeer::Get().Error(), "");
        WriteSetting("CHECKIN", "BaseUrl",
                     "http://127.0.0.1:" + std::to_string(CCheckInServicePeer::Get().Port()) + "/Checkin/");
        // A member at a table with the check-in switched on; one user per
        // case, so that each claims his own first day.
        m_app.Launch().userId = m_user;
        m_app.Seat(0, m_user, "甲");
        m_app.Tables().seats[0].SetFlags(USER_FLAG_MEMBER);
    }
    void TearDown() override
    {
        WriteSetting("CHECKIN", "BaseUrl", "");
        MainFrameHallTest::TearDown();
    }

    void SwitchCheckInOn()
    {
        MemberSwitchesNotice notice;
        notice.checkIn = 1;
        std::vector<unsigned char> body(MEMBER_SWITCHES_NOTICE_SIZE);
        WriteMemberSwitches(body.data(), notice);
        m_app.GetCardNotifyHandler().Dispatch(REQ_MEMBER_SWITCHES, body.data(), static_cast<int>(body.size()));
    }
    CTableView* Table() { return m_frame->GetGameTableView(); }
    HWND Item(CWnd& parent, int id) { return ::GetDlgItem(parent.m_hWnd, id); }
    bool Visible(HWND window) { return window && (::GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE); }
    void Click(HWND button) { ::SendMessageA(button, BM_CLICK, 0, 0); }

    int m_user = 501;
};

class MainFrameCheckInFailTest : public MainFrameCheckInTest
{
protected:
    MainFrameCheckInFailTest() { m_user = 502; }
};

TEST_F(MainFrameCheckInTest, TheQueryOffersTheButtonAndADayIsClaimed)
{
    SwitchCheckInOn();
    HWND button = Item(*Table(), IDC_TV_CHECKIN);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Visible(button); }, 30000)) << "the check-in button was not offered";
    EXPECT_EQ(1, Table()->GetCheckInState()->offered);
    ASSERT_EQ(5u, Table()->GetCheckInState()->days.size());
    CRect place;
    ::GetWindowRect(button, &place);
    Table()->ScreenToClient(&place);
    EXPECT_EQ(Table()->GetCheckInButtonRect(), place);

    Click(button);
    CCheckInDlg& days = Table()->GetCheckInDlg();
    ASSERT_TRUE(days.IsWindowVisible());
    HWND first = Item(days, IDC_CHECKIN_DAY1);
    ASSERT_TRUE(::IsWindowEnabled(first));
    EXPECT_TRUE(Visible(Item(days, IDC_CHECKIN_BUY_MEMBER)));

    Click(first);
    EXPECT_FALSE(::IsWindowEnabled(first));
    ASSERT_TRUE(PumpUntil([&] { return Table()->GetCheckInState()->claimStatus == 1; }, 30000));
    EXPECT_EQ(10, Table()->GetCheckInState()->grantedSilver);
    EXPECT_TRUE(Table()->GetCheckInState()->days[0].rewarded);
    // The received day's button goes; no failure notice.
    EXPECT_FALSE(Visible(first));
    EXPECT_FALSE(Table()->GetCheckInFailDlg().IsWindowVisible());
}

TEST_F(MainFrameCheckInFailTest, AnUnreadableClaimReplyShowsTheFailureNotice)
{
    SwitchCheckInOn();
    HWND button = Item(*Table(), IDC_TV_CHECKIN);
    ASSERT_TRUE(PumpUntil([&] { return Visible(button); }, 30000));
    Click(button);
    CCheckInDlg& days = Table()->GetCheckInDlg();
    CCheckInServicePeer::Get().Command("garbage");
    Click(Item(days, IDC_CHECKIN_DAY1));
    CCheckInFailDlg& failed = Table()->GetCheckInFailDlg();
    ASSERT_TRUE(PumpUntil([&] { return failed.IsWindowVisible() != FALSE; }, 30000));
    EXPECT_EQ(0, Table()->GetCheckInState()->grantedSilver);
    // The day can be claimed again.
    EXPECT_TRUE(::IsWindowEnabled(Item(days, IDC_CHECKIN_DAY1)));
    Click(Item(failed, IDC_CHECKIN_FAIL_CLOSE));
    EXPECT_FALSE(failed.IsWindowVisible());
}
} // namespace
