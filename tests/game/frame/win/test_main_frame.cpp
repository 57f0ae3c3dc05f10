// The main window in a real frame: six panes in three splitters at the
// layout's sizes, the dialog bar, the panes handed to the game's objects,
// the operation pane's buttons, leaving a running game guarded by the quit
// request rule, and the player-details popup from a hall record.
#include "framework/app/game_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>
#include <string>

#include "framework/app/common/room_bits.h"
#include "framework/views/game_table_view.h"
#include "framework/views/msg_box_ids.h"
#include "framework/views/player_list_view.h"
#include "game/common/leave_rules.h"
#include "game/common/main_frame_layout.h"
#include "game/common/player_info_texts.h"
#include "game/views/advert_view.h"
#include "game/views/card_game_chat_view.h"
#include "game/views/main_frame.h"
#include "game/views/operate_view.h"
#include "game/views/operate_view_ids.h"
#include "game/views/player_info_dlg.h"
#include "game/views/player_info_dlg_ids.h"
#include "game/views/player_view.h"
#include "game/views/quit_request_dlg_ids.h"
#include "game/views/table_view.h"
#include "game/views/table_view_ids.h"
#include "game/views/top_advert_view.h"
#include "records/game_table_info.h"
#include "tests/game/frame/win/frame_fixture.h"

namespace
{
std::string Text(HWND dialog, int id)
{
    char text[512] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

struct Asking
{
    HWND window = nullptr;
    bool box = false;
};

// Windows already answered; an ended box may linger while it hides.
std::set<HWND> g_answered;

BOOL CALLBACK FindAsking(HWND window, LPARAM found)
{
    auto* asking = reinterpret_cast<Asking*>(found);
    if (!::IsWindowVisible(window) || g_answered.count(window))
        return TRUE;
    if (::GetDlgItem(window, IDC_MSGBOX_TEXT) || ::GetDlgItem(window, IDC_QUIT_ASK))
    {
        asking->window = window;
        asking->box = ::GetDlgItem(window, IDC_MSGBOX_TEXT) != nullptr;
        return FALSE;
    }
    return TRUE;
}

// From a second thread: waits (bounded) for the box or the quit request
// dialog of the UI thread, notes what it says and answers with the button.
class CAnswerer
{
public:
    CAnswerer(DWORD uiThread, int button)
        : m_thread([this, uiThread, button] {
              for (int i = 0; i < 3000 && !m_stop; ++i)
              {
                  Asking asking;
                  ::EnumThreadWindows(uiThread, FindAsking, reinterpret_cast<LPARAM>(&asking));
                  if (asking.window)
                  {
                      g_answered.insert(asking.window);
                      seen = asking.box ? Text(asking.window, IDC_MSGBOX_TEXT) : "quit request";
                      ::PostMessageA(asking.window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                                     reinterpret_cast<LPARAM>(::GetDlgItem(asking.window, button)));
                      return;
                  }
                  ::Sleep(20);
              }
          })
    {
    }
    ~CAnswerer()
    {
        m_stop = true;
        m_thread.join();
    }
    std::string seen;

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

class MainFrameTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ::LoadLibraryA("riched20.dll"); }

    void SetUp() override
    {
        m_app.LoadDefaultSkinAndSeats();
        m_frame = m_app.MakeHiddenFrame();
        ASSERT_NE(nullptr, m_frame);
    }
    void TearDown() override
    {
        m_app.DestroyFrame(m_frame);
        skinppRemoveSkin();
        MSG msg;
        ::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }

    BOOL Confirm(int button)
    {
        BOOL result = FALSE;
        {
            CAnswerer answerer(::GetCurrentThreadId(), button);
            result = m_frame->ConfirmExit();
            m_seen = answerer.seen;
        }
        return result;
    }
    void SetRoom(int options, int config)
    {
        m_app.Tables().room.SetRoomOptions(options);
        m_app.Tables().room.SetRoomConfig(config);
    }
    CRect ScreenRect(CWnd* wnd)
    {
        CRect r;
        wnd->GetWindowRect(&r);
        return r;
    }

    CProbeCardApp m_app;
    CMainFrame* m_frame = nullptr;
    std::string m_seen;
};

TEST_F(MainFrameTest, SixPanesInThreeSplittersAtTheLayoutsSizes)
{
    const MainFrameLayout layout =
        ComputeMainFrameLayout(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN), false);
    CSkinSplitterWnd& outer = m_frame->GetOuterSplitter();
    CSkinSplitterWnd& left = m_frame->GetLeftSplitter();
    CSkinSplitterWnd& right = m_frame->GetRightSplitter();
    EXPECT_EQ(outer.GetPane(0, 0), &left);
    EXPECT_EQ(outer.GetPane(0, 1), &right);
    EXPECT_EQ(left.GetPane(0, 0), m_frame->GetTopAdvertView());
    EXPECT_EQ(left.GetPane(1, 0), static_cast<CWnd*>(m_frame->GetTableView()));
    EXPECT_EQ(right.GetPane(0, 0), m_frame->GetOperateView());
    EXPECT_EQ(right.GetPane(1, 0), m_frame->GetAdHistoryView());
    EXPECT_EQ(right.GetPane(2, 0), m_frame->GetPlayerView());
    ASSERT_NE(m_frame->GetGameChatView(), nullptr);
    EXPECT_EQ(right.GetPane(3, 0), m_frame->GetChatView());

    int current = 0, minimum = 0;
    outer.GetColumnInfo(0, current, minimum);
    EXPECT_EQ(layout.leftWidth, current);
    left.GetRowInfo(0, current, minimum);
    EXPECT_EQ(TOP_ADVERT_HEIGHT, current);
    const int rows[] = {OPERATE_PANE_HEIGHT, ADVERT_PANE_HEIGHT, layout.playerHeight};
    for (int row = 0; row < 3; ++row)
    {
        right.GetRowInfo(row, current, minimum);
        EXPECT_EQ(rows[row], current) << row;
    }
    right.GetRowInfo(3, current, minimum);
    EXPECT_GT(current, 100) << "the chat takes the rest";

    // The dialog bar: its id, its button, no height of its own.
    CWnd* bar = m_frame->GetDialogBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(IDD_MAIN_DIALOG_BAR, bar->GetDlgCtrlID());
    EXPECT_NE(::GetDlgItem(bar->m_hWnd, IDC_DIALOG_BAR_BUTTON), nullptr);
    EXPECT_EQ(0, ScreenRect(bar).Height());
    EXPECT_TRUE(::GetWindowLongA(m_frame->m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);

    // The chat lines of the program go to the chat pane while it is there.
    EXPECT_EQ(m_app.GetChatViewWindow(), m_frame->GetGameChatView()->m_hWnd);
    m_frame->DestroyWindow();
    EXPECT_EQ(m_app.GetChatViewWindow(), nullptr);
}

TEST_F(MainFrameTest, OperationButtonsSpreadAndTheExitButtonCloses)
{
    COperateView* view = m_frame->GetOperateView();
    ASSERT_NE(view, nullptr);
    ASSERT_GT(view->GetButtonWidth(), 0);
    CRect client;
    view->GetClientRect(&client);
    for (int i = 0; i < 4; ++i)
    {
        const PaneRect expected =
            PlaceOperateButton(i, client.Width(), client.Height(), view->GetButtonWidth(), view->GetButtonHeight());
        CRect r = ScreenRect(&view->GetButton(i));
        view->ScreenToClient(&r);
        EXPECT_EQ(CRect(expected.x, expected.y, expected.x + expected.width, expected.y + expected.height), r) << i;
    }
    // The exit button closes the window (no connection: no game runs,
    // nothing is asked); the skin button is the skin menu's own case.
    const HWND frame = m_frame->m_hWnd;
    view->GetButton(3).SendMessage(BM_CLICK);
    EXPECT_FALSE(::IsWindow(frame));
}

TEST_F(MainFrameTest, LeavingARunningGameFollowsTheQuitRequestRule)
{
    GameTableInfo* info = m_app.GetGameTableInfo();
    ASSERT_NE(info, nullptr);

    // Requests left: the quit request dialog, and only forcing lets go.
    info->quitRequests[0] = 1;
    EXPECT_FALSE(Confirm(IDCANCEL));
    EXPECT_EQ("quit request", m_seen);
    EXPECT_NE(std::find(m_app.sounds.begin(), m_app.sounds.end(), SOUND_EXIT_PROMPT), m_app.sounds.end());
    EXPECT_TRUE(Confirm(IDOK));

    // Two requests made: the exit question; only its second answer keeps the player.
    info->quitRequests[0] = 2;
    EXPECT_TRUE(Confirm(IDOK));
    EXPECT_EQ(LEAVE_QUESTION_TEXT, m_seen);
    EXPECT_FALSE(Confirm(IDCANCEL));

    // Where leaving is refused: the refusal, whatever is pressed.
    SetRoom(ROOM_OPTION_NO_QUIT, 0);
    EXPECT_FALSE(Confirm(IDOK));
    EXPECT_EQ(LEAVE_REFUSAL_TEXT, m_seen);

    // Rooms with configuration bit 1 never offer the dialog.
    info->quitRequests[0] = 0;
    SetRoom(0, ROOM_CONFIG_BIT1);
    EXPECT_TRUE(Confirm(IDOK));
    EXPECT_EQ(LEAVE_QUESTION_TEXT, m_seen);
}

TEST_F(MainFrameTest, PlayerDetailsFromAHallRecordLeftOfThePlayerList)
{
    PlayerEntry record;
    record.SetUserId(602);
    record.SetName("丙");
    record.SetSilver(300);
    record.SetLookOn(1);
    record.SetChair(1);
    // A record shorter than the hall's is refused.
    m_frame->SendMessage(WM_SHOW_PLAYER_INFO, reinterpret_cast<WPARAM>(record.m_bytes), PLAYER_ENTRY_SIZE - 1);
    EXPECT_EQ(m_frame->GetPlayerInfoDlg(), nullptr);

    m_frame->SendMessage(WM_SHOW_PLAYER_INFO, reinterpret_cast<WPARAM>(record.m_bytes), PLAYER_ENTRY_SIZE);
    CPlayerInfoDlg* popup = m_frame->GetPlayerInfoDlg();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ("丙", Text(popup->m_hWnd, IDC_INFO_NAME));
    EXPECT_EQ("300两", Text(popup->m_hWnd, IDC_INFO_SILVER));
    EXPECT_EQ("0.00%", Text(popup->m_hWnd, IDC_INFO_DISCONNECT));
    EXPECT_EQ("100%", Text(popup->m_hWnd, IDC_INFO_WIN_RATE));
    // A watcher's record names the chair he watches.
    EXPECT_EQ("乙", Text(popup->m_hWnd, IDC_INFO_WATCHING));
    EXPECT_EQ(1, popup->GetPortraitImages().GetImageCount());

    const CRect place = ScreenRect(popup);
    const CRect players = ScreenRect(m_frame->GetPlayerView());
    const CRect table = ScreenRect(m_frame->GetTableView());
    EXPECT_EQ(players.left - 5, place.right);
    EXPECT_EQ(table.top, place.top);

    // Again with a player's record: the same popup, its size kept.
    record.SetLookOn(0);
    record.SetExtraD(0, 1);
    record.SetExtraD(1, 3);
    m_frame->SendMessage(WM_SHOW_PLAYER_INFO, reinterpret_cast<WPARAM>(record.m_bytes), PLAYER_ENTRY_SIZE);
    EXPECT_EQ(popup, m_frame->GetPlayerInfoDlg());
    EXPECT_EQ(place, ScreenRect(popup));
    EXPECT_EQ("", Text(popup->m_hWnd, IDC_INFO_WATCHING));
    EXPECT_EQ("25.00%", Text(popup->m_hWnd, IDC_INFO_WIN_RATE));
}
} // namespace

// The order chosen with a sort button is the one the settings hold: saved
// at exit and the one the settings dialog starts from.
TEST_F(MainFrameTest, TheChosenSortOrderIsKeptInTheSettings)
{
    CTableView* table = m_frame->GetGameTableView();
    ASSERT_NE(table, nullptr);
    m_app.GetGameSettings().SortFlag = 0;
    const int buttons[] = {IDC_TV_SORT_ASCENDING, IDC_TV_SORT_COUNT, IDC_TV_SORT_DESCENDING};
    const int orders[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i)
    {
        table->SendMessage(WM_COMMAND, MAKEWPARAM(buttons[i], BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(table->m_hWnd, buttons[i])));
        EXPECT_EQ(table->GetSortFlag(), orders[i]);
        EXPECT_EQ(m_app.GetGameSettings().SortFlag, orders[i]);
    }
}
