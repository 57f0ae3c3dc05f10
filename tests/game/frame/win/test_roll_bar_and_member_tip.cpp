// The roll bar stepped by its own timer messages over a play area with the
// two membership buttons, and the member tip's buttons and layout.
#include "framework/app/game_app.h"

#include <gtest/gtest.h>

#include <string>

#include "game/views/member_tip_dlg.h"
#include "game/views/member_tip_dlg_ids.h"
#include "game/views/roll_bar_dlg.h"
#include "game/views/roll_bar_dlg_ids.h"
#include "platform/mfc/button.h"
#include "tests/game/frame/win/frame_fixture.h"

namespace
{
class RollBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app.Launch().userId = 501;
        m_app.Seat(0, 501, "甲");
        // Hidden: the children's visibility is read from their styles.
        ASSERT_TRUE(m_view.CreateEx(0, nullptr, "table", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400), nullptr, 0));
        m_become.Create("become", WS_CHILD, CRect(10, 10, 60, 40), &m_view, IDC_BECOME_MEMBER);
        m_renew.Create("renew", WS_CHILD, CRect(70, 10, 120, 40), &m_view, IDC_RENEW_MEMBER);
        ASSERT_EQ(m_bar.Create(&m_view), &m_bar);
        m_bar.MoveWindow(60, 157, 240, 25);
    }
    void TearDown() override { m_view.DestroyWindow(); }

    // The step timer until the text is done; bounded.
    int StepUntilDone()
    {
        for (int steps = 1; steps < 5000; ++steps)
        {
            m_bar.SendMessage(WM_TIMER, IDT_ROLL_BAR_STEP);
            if (!m_bar.GetStepTimer())
                return steps;
        }
        return -1;
    }
    bool Shown(CWnd& wnd) { return HasStyle(wnd.m_hWnd, WS_VISIBLE); }

    CProbeCardApp m_app;
    CWnd m_view;
    CButton m_become;
    CButton m_renew;
    CRollBarDlg m_bar;
};

TEST_F(RollBarTest, OneTextScrollsShownThenTheNextHiddenWithinAMinute)
{
    EXPECT_FALSE(Shown(m_bar));
    m_bar.AddText("甲用了翻倍");
    EXPECT_EQ(1, m_bar.GetQueue().GetCount());
    m_bar.SendMessage(WM_TIMER, IDT_ROLL_BAR_START);
    EXPECT_NE(0u, m_bar.GetStepTimer());
    EXPECT_TRUE(Shown(m_bar));
    EXPECT_EQ(240, m_bar.GetQueue().GetX());
    // A player who is no member is offered to become one.
    EXPECT_TRUE(Shown(m_become));
    EXPECT_TRUE(m_become.IsWindowEnabled());
    EXPECT_FALSE(Shown(m_renew));

    // The bar's width plus 8 pixels a byte, then it hides with both buttons.
    EXPECT_EQ(240 + 8 * 10, StepUntilDone());
    EXPECT_EQ(0, m_bar.GetQueue().GetCount());
    EXPECT_FALSE(Shown(m_bar));
    EXPECT_FALSE(Shown(m_become));
    EXPECT_FALSE(Shown(m_renew));

    // Started again within a minute: it scrolls (and is used up) unseen.
    m_bar.AddText("next");
    m_bar.SendMessage(WM_TIMER, IDT_ROLL_BAR_START);
    EXPECT_NE(0u, m_bar.GetStepTimer());
    EXPECT_FALSE(Shown(m_bar));
    EXPECT_FALSE(Shown(m_become));
    EXPECT_EQ(240 + 8 * 4, StepUntilDone());
    EXPECT_EQ(0, m_bar.GetQueue().GetCount());
}

TEST_F(RollBarTest, AMemberIsOfferedTheRenewal)
{
    m_app.Tables().seats[0].SetFlags(USER_FLAG_MEMBER);
    ASSERT_TRUE(m_app.IsMemberUser(501));
    m_bar.AddText("x");
    m_bar.SendMessage(WM_TIMER, IDT_ROLL_BAR_START);
    EXPECT_TRUE(Shown(m_renew));
    EXPECT_FALSE(Shown(m_become));
    EXPECT_FALSE(m_become.IsWindowEnabled());
}

TEST_F(RollBarTest, MemberTipButtonsByMembershipOnOnePlace)
{
    CMemberTipDlg tip;
    int opened = 0;
    tip.SetPurchaseHandler([&] { ++opened; });
    ASSERT_TRUE(tip.Create(&m_view));
    EXPECT_EQ(-1, tip.GetBackgroundIndex());
    EXPECT_TRUE(::GetWindowLongA(tip.m_hWnd, GWL_EXSTYLE) & WS_EX_LAYERED);
    tip.MoveWindow(0, 0, 220, 200);
    HWND buy = ::GetDlgItem(tip.m_hWnd, IDC_MEMBER_TIP_BUY);
    HWND renew = ::GetDlgItem(tip.m_hWnd, IDC_MEMBER_TIP_RENEW);
    CRect place;
    ::GetWindowRect(buy, &place);
    tip.ScreenToClient(&place);
    CRect client;
    tip.GetClientRect(&client);
    EXPECT_EQ(CRect((client.Width() - 78) / 2, client.Height() - 55, (client.Width() - 78) / 2 + 78,
                    client.Height() - 25),
              place);

    tip.UpdateButtons();
    EXPECT_TRUE(HasStyle(buy, WS_VISIBLE));
    EXPECT_FALSE(HasStyle(renew, WS_VISIBLE));
    m_app.Tables().seats[0].SetFlags(USER_FLAG_MEMBER);
    tip.UpdateButtons();
    EXPECT_FALSE(HasStyle(buy, WS_VISIBLE));
    EXPECT_TRUE(HasStyle(renew, WS_VISIBLE));
    ::SendMessageA(renew, BM_CLICK, 0, 0);
    EXPECT_EQ(1, opened);
    tip.DestroyWindow();
}
} // namespace
