// The pane and play-area bases in real windows: a pane covers one pixel
// more than its place and keeps only new sizes; the play area stretches its
// cloth to its size, sets the cursor of its mode, runs its clock on itself
// and the start deadline on the main window, and sends the table requests
// only in rooms that allow them.
#include "framework/app/game_app.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/app/common/room_bits.h"
#include "framework/net/common/low_income_record.h"
#include "framework/views/game_table_view.h"
#include "platform/mfc/frame_wnd.h"
#include "test_table_view_ids.h"

namespace
{

// Answers the requests without a network: each override counts or stores what it was given and
// returns m_answer, so one field decides whether the requests succeed.
class CProbeConnection : public CGameConnection
{
public:
    CProbeConnection() : CGameConnection(nullptr, 0, 0, 0) {}
    int ChangeTable(CString&) override
    {
        ++m_changes;
        return m_answer;
    }
    int RequestRandomTable(CString&) override
    {
        ++m_randoms;
        return m_answer;
    }
    int GetLowIncomeConfig(CString& text, std::int32_t value, unsigned char* block) override
    {
        m_value = value;
        // Marks both ends of the block, so a copy that stops early or starts late shows.
        block[0] = 0x34;
        block[1] = 0x12;
        block[LOW_INCOME_CONFIG_BLOCK_SIZE - 1] = 0x56;
        text = "配置";
        return m_answer;
    }
    int TakeLowIncome(CString&, std::int32_t value, std::int32_t kind, std::int32_t& amount) override
    {
        // The sum here and the product in the Ex form tell the two calls apart: for 4 and 1 they
        // give 5 and 4.
        m_value = value + kind;
        // Filled in even when m_answer is a refusal, so a test can see whether the amount is still
        // passed on.
        amount = 500;
        return m_answer;
    }
    int TakeLowIncomeEx(CString&, std::int32_t value, std::int32_t kind, std::int32_t& amount) override
    {
        m_value = value * kind;
        amount = 700;
        return m_answer;
    }
    int m_answer = 1;
    int m_changes = 0;
    int m_randoms = 0;
    int m_value = 0;
};

class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("Vorn", 31377, 4, 1) {}
    CGameConnection* GetConnection() override { return &m_connection; }
    void SetRoomConfig(int config) { m_tables.room.SetRoomConfig(config); }
    void OnLowIncomeConfig(BOOL success, const char* text, int value, const unsigned char* config) override
    {
        // Joins the first two bytes with the low one first and copies the whole block, because the
        // pointer belongs to the caller.
        m_results.push_back({success, value, config[0] | config[1] << 8, CString(text),
                             std::vector<unsigned char>(config, config + LOW_INCOME_CONFIG_BLOCK_SIZE)});
    }
    void OnLowIncomeTaken(BOOL success, const char* text, int value, int kind, int amount) override
    {
        // Packs both inputs into one number: value 3 and kind 2 are kept as 302.
        m_results.push_back({success, value * 100 + kind, amount, CString(text)});
    }
    struct Result
    {
        BOOL success;
        int value;
        int last;
        CString text;
        // The default lets the taken results leave the block out.
        std::vector<unsigned char> block = {};
    };
    CProbeConnection m_connection;
    std::vector<Result> m_results;
};

class CTestTableView : public CGameTableView
{
public:
    CTestTableView() : CGameTableView(IDD_TEST_PANE) {}
    using CGameTableView::OnSize;
};

const int ROOM_DEADLINE = ROOM_CONFIG_RANDOM_SEAT | ROOM_CONFIG_BIT7;

// Gives the child's outer rectangle in the parent's client coordinates, the system in which the
// layout places it.
CRect PlaceIn(CWnd* parent, CWnd* child)
{
    CRect r;
    child->GetWindowRect(&r);
    parent->ScreenToClient(&r);
    return r;
}

// A bitmap can be selected into one device context at a time, so it must not be selected elsewhere
// when this is called; the old object goes back before the context is deleted.
COLORREF PixelOf(HBITMAP bitmap, int x, int y)
{
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    const COLORREF pixel = ::GetPixel(dc, x, y);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return pixel;
}

// A 2 x 2 cloth: red, green over blue, white.
HBITMAP MakeCloth()
{
    HDC screen = ::GetDC(nullptr);
    // Made from the screen's context on purpose: a fresh memory context holds a monochrome bitmap,
    // and one compatible with it would lose the colours.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 2, 2);
    HDC dc = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::SetPixel(dc, 0, 0, RGB(255, 0, 0));
    ::SetPixel(dc, 1, 0, RGB(0, 255, 0));
    ::SetPixel(dc, 0, 1, RGB(0, 0, 255));
    ::SetPixel(dc, 1, 1, RGB(255, 255, 255));
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    return bitmap;
}

class TableViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.LoadFrame(0, WS_OVERLAPPEDWINDOW));
        m_frame.MoveWindow(0, 0, 500, 400);
        // Set before the view is made, because the start deadline puts its timer on the
        // application's main window.
        m_app.m_pMainWnd = &m_frame;
        m_view = new CTestTableView;
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_frame,
                                   AFX_IDW_PANE_FIRST));
        // The layout gives the client area to the child with the first pane id, so the 10 x 10 it
        // was created with does not last.
        m_frame.RecalcLayout();
        m_frame.InitialUpdateFrame(nullptr, false);
    }
    void TearDown() override
    {
        m_frame.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
    }
    // KillTimer reports whether there was a timer, so asking also removes it: a second question in
    // a row answers false.
    bool MainHasDeadlineTimer() { return ::KillTimer(m_frame.GetSafeHwnd(), IDT_START_DEADLINE) != 0; }

    CProbeApp m_app;
    CFrameWnd m_frame;
    CTestTableView* m_view = nullptr;
};

TEST_F(TableViewTest, PaneCoversOnePixelMoreAndKeepsOnlyNewSizes)
{
    CRect client;
    m_frame.GetClientRect(&client);
    // The client area starts at 0, 0, so the pane goes from -1, -1 to one pixel beyond the right
    // and bottom edges.
    CRect covered = client;
    covered.InflateRect(1, 1);
    EXPECT_EQ(PlaceIn(&m_frame, m_view), covered);
    EXPECT_EQ(m_view->GetViewWidth(), covered.Width());
    EXPECT_EQ(m_view->GetViewHeight(), covered.Height());

    // Showing or raising the pane does not move it.
    m_view->ShowView(SW_HIDE);
    EXPECT_FALSE(m_view->IsWindowVisible());
    m_view->ShowView(SW_SHOW);
    // The flags say that the zeros are no place; growing them anyway would shift the pane.
    m_view->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(PlaceIn(&m_frame, m_view), covered);

    // The stored size again and a zero side are both refused, and the width stays as it was.
    EXPECT_FALSE(m_view->OnSize(SIZE_RESTORED, covered.Width(), covered.Height()));
    EXPECT_FALSE(m_view->OnSize(SIZE_RESTORED, 0, 50));
    EXPECT_EQ(m_view->GetViewWidth(), covered.Width());
}

TEST_F(TableViewTest, ClothIsStretchedToTheViewAndPaintedUnderTheRectangle)
{
    CDC memory;
    CClientDC screen(m_view);
    ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
    HBITMAP target = ::CreateCompatibleBitmap(screen, 40, 40);
    HGDIOBJ old = ::SelectObject(memory, target);

    // No cloth: the colour, and nothing to rebuild.
    m_view->SetBackgroundColor(RGB(10, 120, 30));
    EXPECT_FALSE(m_view->RebuildBackground());
    // The rectangle holds the point 10, 10 that is read back below.
    RECT part = {5, 5, 20, 20};
    m_view->PaintBackground(&memory, &part);
    EXPECT_EQ(::GetPixel(memory, 10, 10), RGB(10, 120, 30));

    m_view->SetBackgroundBitmap(MakeCloth());
    ASSERT_TRUE(m_view->RebuildBackground());
    BITMAP made = {};
    ASSERT_TRUE(::GetObjectA(m_view->GetStretchedBackground(), sizeof made, &made));
    EXPECT_EQ(made.bmWidth, m_view->GetViewWidth());
    EXPECT_EQ(made.bmHeight, m_view->GetViewHeight());
    const int w = made.bmWidth, h = made.bmHeight;
    // Each cloth pixel becomes a quarter of the view, so points near opposite corners must show
    // the red and the white one.
    EXPECT_EQ(PixelOf(m_view->GetStretchedBackground(), 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(m_view->GetStretchedBackground(), w - 2, h - 2), RGB(255, 255, 255));

    // The rectangle's own place of the stretched cloth: the top-left corner is red.
    RECT corner = {0, 0, 30, 30};
    m_view->PaintBackground(&memory, &corner);
    EXPECT_EQ(::GetPixel(memory, 2, 2), RGB(255, 0, 0));

    // A new size rebuilds the cloth at that size.
    m_frame.MoveWindow(0, 0, 300, 250);
    // The frame's layout has resized the view by now, so the bitmap handle is asked for again
    // instead of kept.
    ASSERT_TRUE(::GetObjectA(m_view->GetStretchedBackground(), sizeof made, &made));
    EXPECT_EQ(made.bmWidth, m_view->GetViewWidth());
    EXPECT_NE(made.bmWidth, w);

    // WM_SIZE with the stored size or a zero side rebuilds nothing.
    const HBITMAP kept = m_view->GetStretchedBackground();
    // The same handle afterwards shows that the cloth was not made again.
    m_view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(m_view->GetViewWidth(), m_view->GetViewHeight()));
    m_view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(0, 120));
    EXPECT_EQ(m_view->GetStretchedBackground(), kept);
    EXPECT_EQ(m_view->GetViewHeight(), made.bmHeight);
    // A new one through WM_SIZE alone: stored, and the cloth made anew at it.
    m_view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(77, 66));
    EXPECT_EQ(m_view->GetViewWidth(), 77);
    EXPECT_EQ(m_view->GetViewHeight(), 66);
    ASSERT_TRUE(::GetObjectA(m_view->GetStretchedBackground(), sizeof made, &made));
    EXPECT_EQ(made.bmWidth, 77);
    EXPECT_EQ(made.bmHeight, 66);

    ::SelectObject(memory, old);
    ::DeleteObject(target);
}

TEST_F(TableViewTest, CursorFollowsTheModeAndOtherModesLeaveIt)
{
    struct Case
    {
        int mode;
        const char* cursor;
    };
    const Case cases[] = {{0, IDC_ARROW}, {1, IDC_HAND}, {2, IDC_SIZEALL}};
    // The low word is the hit-test code and the high word the mouse message, as WM_SETCURSOR
    // carries them.
    const LPARAM hit = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    for (const Case& c : cases)
    {
        ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
        m_view->SetCursorMode(c.mode);
        EXPECT_TRUE(m_view->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_view->GetSafeHwnd()), hit));
        EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, c.cursor)) << c.mode;
    }
    ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    m_view->SetCursorMode(5);
    // Still answered TRUE, so no default handling puts an arrow in place of the wait cursor.
    EXPECT_TRUE(m_view->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_view->GetSafeHwnd()), hit));
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_WAIT));
}

TEST_F(TableViewTest, GameClockRunsOnTheViewUntilStopped)
{
    EXPECT_EQ(m_view->GetGameClockTimer(), 0u);
    m_view->StartGameClock();
    // A second start reuses the same id, so one stop is enough; the KillTimer below finds nothing
    // left.
    m_view->StartGameClock();
    EXPECT_EQ(m_view->GetGameClockTimer(), IDT_GAME_CLOCK);
    m_view->StopGameClock();
    EXPECT_EQ(m_view->GetGameClockTimer(), 0u);
    EXPECT_FALSE(::KillTimer(m_view->GetSafeHwnd(), IDT_GAME_CLOCK));
}

TEST_F(TableViewTest, StartDeadlineRunsOnTheMainWindowOnlyInDeadlineRooms)
{
    // Without the room's switches nothing is armed and nothing starts.
    m_app.SetRoomConfig(ROOM_CONFIG_RANDOM_SEAT);
    // The random seat alone is not enough; without bit 7 the countdown gets 0 seconds, and
    // starting it sets no timer.
    m_view->ArmNoStartCountdown();
    EXPECT_EQ(m_view->GetNoStartCountdownSeconds(), 0);
    EXPECT_EQ(m_view->StartNoStartCountdown(), 0);
    EXPECT_FALSE(MainHasDeadlineTimer());

    m_app.SetRoomConfig(ROOM_DEADLINE);
    m_view->ArmNoStartCountdown();
    EXPECT_EQ(m_view->GetNoStartCountdownSeconds(), 120);
    EXPECT_EQ(m_view->StartNoStartCountdown(), static_cast<int>(IDT_START_DEADLINE));
    EXPECT_EQ(m_view->StartNoStartCountdown(), static_cast<int>(IDT_START_DEADLINE));
    // Fails because the timer does not belong to the view's own window.
    EXPECT_FALSE(::KillTimer(m_view->GetSafeHwnd(), IDT_START_DEADLINE));
    m_view->StopNoStartCountdown();
    EXPECT_EQ(m_view->GetNoStartCountdownTimer(), 0);
    EXPECT_FALSE(MainHasDeadlineTimer());

    // The timer stands on the main window and fires there.
    m_view->StartNoStartCountdown();
    // This check has removed the 120-second timer, so one with the same id and 1 ms takes its
    // place below and the test need not wait.
    ASSERT_TRUE(MainHasDeadlineTimer());
    ::SetTimer(m_frame.GetSafeHwnd(), IDT_START_DEADLINE, 1, nullptr);
    MSG msg = {};
    const DWORD start = ::GetTickCount();
    bool fired = false;
    // The unsigned difference stays right even when the tick count wraps round.
    while (!fired && ::GetTickCount() - start < 30000)
    {
        // The message is taken out but not dispatched, so the frame's own handling of the deadline
        // does not run.
        if (::PeekMessageA(&msg, m_frame.GetSafeHwnd(), WM_TIMER, WM_TIMER, PM_REMOVE))
            fired = msg.wParam == IDT_START_DEADLINE;
        else
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_TIMER);
    }
    EXPECT_TRUE(fired);
    // The test itself killed the timer on the main window, so the view must also forget the id it
    // holds.
    m_view->ClearNoStartCountdownTimer();
    ::KillTimer(m_frame.GetSafeHwnd(), IDT_START_DEADLINE);
}

TEST_F(TableViewTest, TableRequestsGoOutOnlyInRoomsThatAllowThem)
{
    // Bit 1 turns the rule round: the random table may be asked for, while a change is stopped
    // before it reaches the connection.
    m_app.SetRoomConfig(ROOM_DEADLINE | ROOM_CONFIG_BIT1);
    m_view->ChangeTable();
    EXPECT_EQ(m_app.m_connection.m_changes, 0);
    m_view->RequestRandomTable();
    EXPECT_EQ(m_app.m_connection.m_randoms, 1);

    m_app.SetRoomConfig(ROOM_DEADLINE);
    m_view->RequestRandomTable();
    EXPECT_EQ(m_app.m_connection.m_randoms, 1);
    // Arms the 120 seconds without starting them, which is why the timer is still 0 after the
    // refused change.
    m_view->ArmNoStartCountdown();
    // A refused change leaves the deadline alone; an accepted one starts it anew.
    m_app.m_connection.m_answer = 0;
    m_view->ChangeTable();
    EXPECT_EQ(m_app.m_connection.m_changes, 1);
    EXPECT_EQ(m_view->GetNoStartCountdownTimer(), 0);
    m_app.m_connection.m_answer = 1;
    m_view->ChangeTable();
    EXPECT_EQ(m_app.m_connection.m_changes, 2);
    EXPECT_EQ(m_view->GetNoStartCountdownTimer(), static_cast<int>(IDT_START_DEADLINE));
    m_view->StopNoStartCountdown();
}

TEST_F(TableViewTest, LowIncomeResultsReachTheApplication)
{
    m_view->RequestLowIncomeConfig(9);
    m_view->TakeLowIncome(3, 2);
    // From here on requests fail, yet the result must still reach the application with its amount.
    m_app.m_connection.m_answer = 0;
    m_view->TakeLowIncomeEx(4, 1);
    ASSERT_EQ(m_app.m_results.size(), 3u);
    EXPECT_TRUE(m_app.m_results[0].success);
    EXPECT_EQ(m_app.m_results[0].value, 9);
    // The bytes 0x34 and 0x12 joined low byte first.
    EXPECT_EQ(m_app.m_results[0].last, 0x1234);
    EXPECT_STREQ(m_app.m_results[0].text.GetString(), "配置");
    ASSERT_EQ(m_app.m_results[0].block.size(), static_cast<size_t>(LOW_INCOME_CONFIG_BLOCK_SIZE));
    EXPECT_EQ(m_app.m_results[0].block.back(), 0x56);
    EXPECT_TRUE(m_app.m_results[1].success);
    EXPECT_EQ(m_app.m_results[1].value, 302);
    EXPECT_EQ(m_app.m_results[1].last, 500);
    EXPECT_FALSE(m_app.m_results[2].success);
    EXPECT_EQ(m_app.m_results[2].last, 700);
    // The last call stored 4 * 1; the plain form would have left 4 + 1 = 5.
    EXPECT_EQ(m_app.m_connection.m_value, 4);
}

} // namespace
