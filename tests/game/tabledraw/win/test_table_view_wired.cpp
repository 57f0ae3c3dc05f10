// The play area's buttons and waiting animation as the table view uses
// them in a real frame; the icon buttons' pictures from the screen.
#include "framework/app/game_app.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/common/game_notify_records.h"
#include "game/views/table_view.h"
#include "game/views/table_view_ids.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/skin/skin_api.h"
#include "tests/common/points_trick.h"
#include "tests/common/win/pump_until.h"
#include "tests/common/win/screen_pixels.h"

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

    // The button's pixels as the screen shows them.
    static std::vector<COLORREF> Pixels(HWND button)
    {
        ::RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        CRect r;
        ::GetWindowRect(button, &r);
        return ScreenPixels(r);
    }
    // The frame on the screen, above whatever else runs there.
    void ShowOnTop()
    {
        ::SetWindowPos(m_frame.GetSafeHwnd(), HWND_TOPMOST, 0, 0, 900, 700, SWP_SHOWWINDOW);
        m_frame.UpdateWindow();
    }

    CProbeApp m_app;
    CFrameWnd m_frame;
    CTableView* m_view = nullptr;
};
}  // namespace

namespace
{
int Differing(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b)
{
    if (a.size() != b.size())
        return static_cast<int>(a.size() > b.size() ? a.size() : b.size());
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

// What the screen shows there once it has stopped changing: the display
// catches up with a repaint in its own time, later on a busy machine.
std::vector<COLORREF> SettledPixels(const RECT& r)
{
    std::vector<COLORREF> last;
    for (int look = 0; look < 100; ++look)
    {
        PumpUntil([] { return false; }, 100);
        std::vector<COLORREF> now = ScreenPixels(r);
        if (look > 0 && now == last)
            break;
        last.swap(now);
    }
    return last;
}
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


TEST_F(TableViewWired, TheIconButtonsShowTheirSkinIconsFromTheStart)
{
    ShowOnTop();
    // A skinned button without an icon, of the same size, as the reference.
    CSkinButton blank;
    const CRect atoms = Place(IDC_TV_SELECT_ATOMS);
    ASSERT_TRUE(blank.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 10 + atoms.Width(), 10 + atoms.Height()),
                             m_view, 4321));
    skinppSkinControl(blank.GetSafeHwnd(), 0);
    blank.SetFlat(false);
    const std::vector<COLORREF> plain = Pixels(blank.GetSafeHwnd());

    // Both orders, so that each direction button shows once.
    std::vector<std::vector<COLORREF>> shown;
    for (int sortFlag : {1, 0})
    {
        m_view->SetPlaySettings(sortFlag, false);
        m_view->ShowSortButtons(true);
        const int direction = sortFlag == 1 ? IDC_TV_SORT_DESCENDING : IDC_TV_SORT_ASCENDING;
        for (int id : TABLE_ICON_BUTTONS)
        {
            if ((id == IDC_TV_SORT_ASCENDING || id == IDC_TV_SORT_DESCENDING) && id != direction)
                continue;
            const HWND button = ::GetDlgItem(*m_view, id);
            ASSERT_TRUE(::IsWindowVisible(button)) << id;
            const std::vector<COLORREF> pixels = Pixels(button);
            ASSERT_EQ(pixels.size(), plain.size()) << id;
            EXPECT_GT(Differing(pixels, plain), 20) << "button " << id << " looks blank";
            if (id == direction)
                shown.push_back(pixels);
        }
    }
    // The two directions carry different arrows.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_GT(Differing(shown[0], shown[1]), 20);
    blank.DestroyWindow();
}

TEST_F(TableViewWired, ThePointsCounterGoesWhenTheTrickIsTaken)
{
    ShowOnTop();
    m_view->LoadSkinImages();
    m_view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const int w = m_view->GetViewWidth();
    CRect counter(w - 72, 2, w, 30);
    m_view->ClientToScreen(&counter);
    const std::vector<COLORREF> empty = SettledPixels(counter);

    // The left seat leads a five and a ten: 15 points lie on the table.
    const std::vector<unsigned char> body = FifteenPointsLed();
    m_view->OnCardsThrown(body.data(), static_cast<int>(body.size()));
    m_view->UpdateWindow();
    PumpUntil([&] { return Differing(ScreenPixels(counter), empty) > 20; }, 20000);
    EXPECT_GT(Differing(ScreenPixels(counter), empty), 20) << "no points counter";

    // The trick is taken: the counter goes at once, before any next throw.
    const std::vector<unsigned char> points = FifteenPointsTaken();
    m_view->OnPointsTaken(points.data(), static_cast<int>(points.size()));
    m_view->UpdateWindow();
    PumpUntil([&] { return Differing(ScreenPixels(counter), empty) == 0; }, 20000);
    EXPECT_EQ(Differing(ScreenPixels(counter), empty), 0) << "the points counter stayed";
}
