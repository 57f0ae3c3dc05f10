// The advert and score pane under Wine: its page from the local page
// service, a page that cannot load handing the pane to the score board, the
// tabs and their fall-back, and the board drawn from the seats.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "game/views/advert_view.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/app/game_frame_wnd.h"
#include "game/views/advert_view_ids.h"
#include "tests/platform/html/win/page_service_peer.h"
#include "tests/platform/mfc/win/pump.h"

namespace
{
const DWORD kWaitMs = 60000;

// Supplies fixed rows in place of seat data and counts the requests, which lets a test tell
// whether the board was painted.
class CTestAdView : public CAdHistoryView
{
public:
    std::vector<ScoreBoardRow> m_rows;
    int m_boardRowsAsked = 0;

protected:
    std::vector<ScoreBoardRow> GetBoardRows() override
    {
        ++m_boardRowsAsked;
        return m_rows;
    }
};

// The posted message is handled after Enter has returned, when the url may be gone, so the text
// travels as a new[] copy. Enter gives the pointer away and does not touch it again.
char* HeapCopy(const std::string& text)
{
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// The frame is shared by the whole suite, while each test gets its own view as a child of it.
// Tests act on the view through messages, as the running program would, and then look at the shown
// tab, the strip and the web control.
class AdvertViewTest : public ::testing::Test
{
protected:
    // One shown frame for every case: under Wine hiding a shown window takes seconds.
    static void SetUpTestSuite()
    {
        s_frame = new CWnd();
        s_frame->CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 320, 260}, nullptr, 0);
    }
    static void TearDownTestSuite()
    {
        delete s_frame;
        s_frame = nullptr;
    }

    void SetUp() override
    {
        ASSERT_EQ(CPageServicePeer::Get().Error(), "");
        // SetUpTestSuite does not look at the result of CreateEx, so a frame that failed to open
        // is caught here.
        ASSERT_TRUE(s_frame->m_hWnd);
        // The mouse stays far from the pane unless a case moves it.
        ::SetCursorPos(1200, 1000);
        // m_view is a member of the fixture and must not delete itself when its window is
        // destroyed.
        m_view.m_bAutoDelete = false;
        ASSERT_TRUE(m_view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 280, 200}, s_frame, 1));
        m_view.OnInitialUpdate();
        m_view.MoveWindow(0, 0, 280, 200);
    }

    void Enter(const std::string& url)
    {
        // Posting only queues the message; the view sees it once the test pumps messages.
        m_view.PostMessage(WM_TABLE_ENTERED, reinterpret_cast<WPARAM>(HeapCopy(url)));
    }

    void ClickTab(int index)
    {
        // The record imitates the strip's selection change notice. SendMessage returns after the
        // view has handled it, so the caller can check the outcome at once.
        TabNotifyRecord record = {};
        record.hdr.hwndFrom = m_view.GetTabStrip().m_hWnd;
        record.hdr.idFrom = IDC_ADVERT_TABS;
        record.hdr.code = UINT(TAB_NOTIFY_SELCHANGE);
        record.item = index;
        m_view.SendMessage(WM_NOTIFY, IDC_ADVERT_TABS, reinterpret_cast<LPARAM>(&record));
    }

    RECT WebRect()
    {
        RECT r;
        ::GetWindowRect(m_view.GetWebControl().m_hWnd, &r);
        // GetWindowRect answers in screen coordinates; the tests compare with the client area of
        // the view.
        m_view.ScreenToClient(&r);
        return r;
    }

    static CWnd* s_frame;
    CTestAdView m_view;
};

CWnd* AdvertViewTest::s_frame = nullptr;

TEST_F(AdvertViewTest, ThePageOfTheTableShowsUnderTheStrip)
{
    ASSERT_EQ(m_view.GetTabStrip().GetItemCount(), 2);
    EXPECT_STREQ(m_view.GetTabStrip().GetItemText(0), "Brelvo");
    EXPECT_STREQ(m_view.GetTabStrip().GetItemText(1), "战绩榜");
    EXPECT_EQ(m_view.GetTabStrip().GetItemData(1), 5);
    const std::string url = CPageServicePeer::Get().Url("/links.html");
    Enter(url);
    CAdHtmlCtrl& web = m_view.GetWebControl();
    // Both conditions are needed: before the posted message is handled the control may be idle
    // simply because it has no document yet.
    ASSERT_TRUE(PumpUntil([&] { return web.HasDocument() && !web.GetBusy(); }, kWaitMs));
    EXPECT_EQ(std::string(web.GetLocationURL()), url);
    m_view.UpdateWindow();
    const RECT r = WebRect();
    RECT client;
    m_view.GetClientRect(&client);
    // The strip takes the top of the pane, so the page starts below it and fills the rest to the
    // right and bottom edges.
    EXPECT_GT(r.top, 0);
    EXPECT_EQ(r.right, client.right);
    EXPECT_EQ(r.bottom, client.bottom);
    EXPECT_EQ(m_view.GetShownTab(), ADVERT_TAB_PAGE);
}

TEST_F(AdvertViewTest, APageThatCannotLoadHandsThePaneToTheBoard)
{
    ScoreBoardRow row;
    row.name = "玩家甲";
    row.lastDelta = -12;
    row.total = 30;
    row.y = 48;
    m_view.m_rows = {row};
    // Port 1 on the local machine serves as a page that cannot load, with no need for an outside
    // network.
    Enter("http://127.0.0.1:1/advert.html");
    ASSERT_TRUE(PumpUntil([&] { return m_view.GetDefaultTab() == ADVERT_TAB_BOARD; }, kWaitMs));
    EXPECT_EQ(m_view.GetShownTab(), ADVERT_TAB_BOARD);
    EXPECT_EQ(m_view.GetTabStrip().GetCurSel(), ADVERT_TAB_BOARD);
    // Forces the pending paint now, so that the row request is counted before the next check.
    m_view.UpdateWindow();
    EXPECT_GT(m_view.m_boardRowsAsked, 0);
    const RECT r = WebRect();
    // With the board showing, the web control is shrunk to zero width.
    EXPECT_EQ(r.right - r.left, 0);

    // The next table makes the page the default; the board stays until a click.
    Enter(CPageServicePeer::Get().Url("/links.html"));
    ASSERT_TRUE(PumpUntil([&] { return m_view.GetDefaultTab() == ADVERT_TAB_PAGE; }, kWaitMs));
    EXPECT_EQ(m_view.GetShownTab(), ADVERT_TAB_BOARD);
    ClickTab(ADVERT_TAB_PAGE);
    EXPECT_EQ(m_view.GetShownTab(), ADVERT_TAB_PAGE);
}

TEST_F(AdvertViewTest, APickedTabFallsBackOnlyWhileTheMouseIsOutside)
{
    ClickTab(ADVERT_TAB_BOARD);
    EXPECT_EQ(m_view.GetShownTab(), ADVERT_TAB_BOARD);
    POINT inside = {100, 100};
    m_view.ClientToScreen(&inside);
    ::SetCursorPos(inside.x, inside.y);
    // The timer message is sent by hand, so the test need not wait for the real interval. With the
    // cursor over the pane the picked tab stays.
    m_view.SendMessage(WM_TIMER, ADVERT_FALLBACK_TIMER);
    EXPECT_EQ(m_view.GetShownTab(), ADVERT_TAB_BOARD);
    ::SetCursorPos(1200, 1000);
    // Here the mouse is already outside, so the tab stays because the timer id is a different one.
    m_view.SendMessage(WM_TIMER, ADVERT_FALLBACK_TIMER + 1);
    EXPECT_EQ(m_view.GetShownTab(), ADVERT_TAB_BOARD);
    m_view.SendMessage(WM_TIMER, ADVERT_FALLBACK_TIMER);
    EXPECT_EQ(m_view.GetShownTab(), ADVERT_TAB_PAGE);
    EXPECT_EQ(m_view.GetTabStrip().GetCurSel(), ADVERT_TAB_PAGE);
}

TEST_F(AdvertViewTest, OnlyAGameOverResultRepaintsTheBoard)
{
    m_view.ShowScoreBoard(ADVERT_TAB_BOARD);
    m_view.UpdateWindow();
    // The condition never holds, so this pumps for the full 200 ms and lets leftover paints happen
    // before the count is taken.
    PumpUntil([] { return false; }, 200);
    const int asked = m_view.m_boardRowsAsked;
    unsigned char result[1132] = {};
    // Byte 2 is still zero, so this result does not end a game and must leave nothing to paint.
    result[0] = 1;
    m_view.RefreshOnResult(result, sizeof result);
    m_view.UpdateWindow();
    EXPECT_EQ(m_view.m_boardRowsAsked, asked);
    result[2] = 0x08;
    m_view.RefreshOnResult(result, sizeof result);
    m_view.UpdateWindow();
    // Exactly one more request: the game over result invalidates the board, and UpdateWindow
    // paints it once.
    EXPECT_EQ(m_view.m_boardRowsAsked, asked + 1);
}
}
