// The play area's buttons and waiting animation as the table view uses
// them in a real frame.
#include "framework/app/game_app.h"

#include <gtest/gtest.h>

#include "game/views/table_view.h"
#include "game/views/table_view_ids.h"
#include "platform/mfc/frame_wnd.h"

namespace
{
class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("Vorn", 31377, 4, 1) {}
    void PlayGameSound(int, int) override {}
    LaunchRecord& Launch() { return m_launch; }
};

class TableViewWired : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app.Launch().chairNo = 0;
        ASSERT_TRUE(m_frame.LoadFrame(0, WS_OVERLAPPEDWINDOW));
        m_frame.MoveWindow(0, 0, 900, 700);
        m_app.m_pMainWnd = &m_frame;
        m_view = new CTableView;
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_frame,
                                   AFX_IDW_PANE_FIRST));
        m_frame.RecalcLayout();
        m_frame.InitialUpdateFrame(nullptr, false);
    }
    void TearDown() override
    {
        m_frame.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
    }
    CRect Place(int id)
    {
        CRect r;
        ::GetWindowRect(::GetDlgItem(*m_view, id), &r);
        m_view->ScreenToClient(&r);
        return r;
    }

    CProbeApp m_app;
    CFrameWnd m_frame;
    CTableView* m_view = nullptr;
};
}  // namespace

TEST_F(TableViewWired, ButtonsFollowTheViewsSize)
{
    const int w = m_view->GetViewWidth();
    const int h = m_view->GetViewHeight();
    ASSERT_GT(w, 300);
    EXPECT_EQ(Place(IDC_TV_START), CRect(w / 2 - 35, h - 184, w / 2 + 41, h - 154));
    EXPECT_EQ(Place(IDC_TV_SELECT_ATOMS), CRect(w - 24, h - 24, w, h));
    EXPECT_EQ(Place(IDC_TV_AUTO_PLAY), CRect(0, h - 24, 50, h));
    // The icon buttons are skin buttons now.
    for (int id : TABLE_ICON_BUTTONS)
        EXPECT_NE(dynamic_cast<CSkinButton*>(CWnd::FromHandlePermanent(::GetDlgItem(*m_view, id))), nullptr) << id;

    m_frame.MoveWindow(0, 0, 1000, 760);
    m_frame.RecalcLayout();
    const int h2 = m_view->GetViewHeight();
    ASSERT_NE(h2, h);
    EXPECT_EQ(Place(IDC_TV_START).top, h2 - 184);
}

TEST_F(TableViewWired, WaitAnimationRunsFromTheWaitUntilOff)
{
    m_view->GetPlayFlow().SetReadyMarksShown(true);
    m_view->StartWaitAnimation();
    EXPECT_FALSE(m_view->GetPlayFlow().AreReadyMarksShown());
    // Its timer runs on the view; turning it off takes it away.
    m_view->SetWaitAnimation(false);
    EXPECT_FALSE(::KillTimer(*m_view, WAIT_ANIM_TIMER));
    m_view->StartWaitAnimation();
    EXPECT_TRUE(::KillTimer(*m_view, WAIT_ANIM_TIMER));
    m_view->SetWaitAnimation(false);

    // The random table's assignment ends the wait.
    m_view->StartWaitAnimation();
    m_view->OnRandomTableAssigned();
    EXPECT_FALSE(::KillTimer(*m_view, WAIT_ANIM_TIMER));
}
