// The player list pane as a real window under Wine: rows follow the seat
// and watcher tables through the notification handler, the context menu's
// items follow the room and the users, and calling a player goes through
// the local server (started around this program by with-framework-server).
#include "framework/app/game_app.h"

#include "framework/views/player_list_view.h"

#include "tests/common/win/notify_thread.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/app/app_messages.h"
#include "framework/app/common/hall_messages.h"
#include "framework/app/game_frame_wnd.h"
#include "framework/app/hall_link.h"
#include "framework/app/screen_scale.h"
#include "framework/views/watch_popup.h"
#include "framework/net/common/notify_ids.h"
#include "framework/net/game_notify_handler.h"
#include "support/le_int32.h"
#include "support/win/socket_window.h"

namespace
{

// Stands in for the game application: it exposes the launch record so a test can set who and where
// the user is, and keeps the played sound ids in order. The inherited tables stay real, so the
// view and the handler work on the same seats.
class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("Vorn", 31377, 4, 1) {}
    void PlayGameSound(int soundId, int) override { sounds.push_back(soundId); }
    CGameConnection* GetConnection() override { return connection; }
    LaunchRecord& Launch() { return m_launch; }
    std::vector<int> sounds;
    // Not owned. It is null except in the server test, which points it at a local connection and
    // sets it back before that connection goes out of scope.
    CGameConnection* connection = nullptr;
};

// The chat pane as the list sees it: the input box and the call line.
class CProbeChat : public CWnd, public CGameChatNotifyPane
{
public:
    std::vector<std::string> inputs;
    std::vector<std::vector<unsigned char>> calls;
    // Copies the bytes, so the record can still be read after the caller's buffer is gone.
    void OnPlayerCalled(const unsigned char* body, int size) override { calls.emplace_back(body, body + size); }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == WM_CHAT_SET_INPUT)
        {
            // The text travels as a char pointer in wParam, so it is copied while the message is
            // being handled.
            inputs.push_back(reinterpret_cast<const char*>(wp));
            return 0;
        }
        return CWnd::WindowProc(msg, wp, lp);
    }
};

// What the menu held when it was about to show; it is closed at once.
struct MenuSeen
{
    int row = -1;
    // The three vectors run in parallel, one entry for each menu position; a separator stands in
    // them with id 0.
    std::vector<UINT> ids;
    std::vector<std::wstring> texts;
    std::vector<UINT> states;
    std::wstring Text(UINT id) const
    {
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id)
                return texts[i];
        // An id that is not in the menu gives "?", which differs from the empty text kept for an
        // item without data.
        return L"?";
    }
    bool Greyed(UINT id) const
    {
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id)
                return (states[i] & MF_GRAYED) != 0;
        // A missing id also counts as not greyed, so a false result means something only once the
        // id list itself has been checked.
        return false;
    }
};

class CProbeView : public CGamePlayerView
{
public:
    // The fixture holds the view by value, and one test destroys the window and creates it again
    // on the same object. The object must therefore outlive its window.
    CProbeView() : CGamePlayerView(IDD_PLAYER_VIEW) { m_bAutoDelete = false; }
    std::vector<MenuSeen> menus;

protected:
    void OnBuildPlayerMenu(int row, CIconMenu* menu) override
    {
        MenuSeen seen;
        seen.row = row;
        // Items are read by position because the separators share id 0 and could not be told apart
        // by id.
        for (int i = 0; i < menu->GetMenuItemCount(); ++i)
        {
            const UINT id = menu->GetMenuItemID(i);
            seen.ids.push_back(id);
            seen.states.push_back(menu->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION));
            // The texts are read from the CIconMenuItem behind each item's data, not from the
            // menu's own strings. The structure starts zeroed, so an item without data leaves a
            // null pointer and is kept as empty text; cbSize must be set or the call fails.
            MENUITEMINFOW info = {};
            info.cbSize = sizeof info;
            info.fMask = MIIM_DATA;
            ::GetMenuItemInfoW(*menu, static_cast<UINT>(i), TRUE, &info);
            const auto* item = reinterpret_cast<const CIconMenuItem*>(info.dwItemData);
            seen.texts.push_back(item ? item->text : L"");
        }
        menus.push_back(seen);
        // The menu loop would wait for the user: end it as soon as it runs.
        SetTimer(CLOSE_MENU_TIMER, 10);
    }
    // Runs inside the menu's own message loop, which still dispatches WM_TIMER; that is how
    // EndMenu can close a menu that keeps the test waiting in SendMessage.
    void OnTimer(UINT_PTR id) override
    {
        if (id != CLOSE_MENU_TIMER)
            return CGamePlayerView::OnTimer(id);
        // A window timer repeats until killed, and a second shot could end the menu of a later
        // right-click too early.
        KillTimer(id);
        ::EndMenu();
    }
    // Must differ from the timer ids of the view itself, since OnTimer swallows this one.
    static constexpr UINT_PTR CLOSE_MENU_TIMER = 77;
};

// Passes hand-made message bodies to the real Dispatch, so the tests cover the decoding, the
// change to the tables and the call to the list without a connection.
class CProbeHandler : public CGameNotifyHandler
{
public:
    CGamePlayerNotifyPane* list = nullptr;
    void Feed(int id, const std::vector<unsigned char>& body)
    {
        Dispatch(id, body.data(), static_cast<int>(body.size()));
    }

protected:
    CGamePlayerNotifyPane* GetPlayerPane() override { return list; }
};

// A window that keeps what the list posts to the hall.
class CProbeHall : public CWnd
{
public:
    std::vector<std::pair<WPARAM, LPARAM>> shown;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        // Recorded as it arrives. The tests call Pump before they read this, because a posted
        // message waits in the queue until then.
        if (msg == WM_HALL_SHOW_PLAYER)
            shown.emplace_back(wp, lp);
        return CWnd::WindowProc(msg, wp, lp);
    }
};

// Builds a 136-byte sit-down notice with little-endian numbers: user at 0, table at 12, chair at
// 16, name at 36. The zero fill ends the name, so it must stay shorter than the 100 bytes left
// after offset 36.
std::vector<unsigned char> SatDown(int userId, int table, int chair, const char* name)
{
    std::vector<unsigned char> b(136, 0);
    PutInt32LE(&b[0], userId);
    PutInt32LE(&b[12], table);
    PutInt32LE(&b[16], chair);
    PutInt32LE(&b[24], 0);
    std::memcpy(&b[36], name, std::strlen(name));
    return b;
}

// Knows the popup by its name control and hands the window back through lp. Without a match the
// caller's value stays as it was, so it must start as null.
BOOL CALLBACK FindWatchPopup(HWND wnd, LPARAM lp)
{
    if (::GetDlgItem(wnd, IDC_WATCH_NAME))
        *reinterpret_cast<HWND*>(lp) = wnd;
    // TRUE keeps the enumeration going; if several windows matched, the last one would be
    // returned.
    return TRUE;
}

// Handles what is queued now and returns as soon as the queue is empty; it does not wait for
// messages still to come.
void Pump()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

// Starts each test at table 4 of room 9 with the own user 100 on chair 0, users 101 and 103 on
// chairs 1 and 3, chair 2 empty, and watcher 200 in slot 5 watching chair 1. A test that needs
// another starting state changes the tables before it calls Enter.
class PlayerViewTest : public ::testing::Test
{
protected:
    // Runs once before the first test: Winsock must be started before a connection can open a
    // socket.
    static void SetUpTestSuite()
    {
        WSADATA data;
        ::WSAStartup(MAKEWORD(2, 2), &data);
        RegisterSocketWindowClass();
    }

    void SetUp() override
    {
        // These values must agree with the seats below: user 100 sits on chair 0 and every entry
        // carries table 4. The view tells the own row and the own table by them.
        m_app.Launch().userId = 100;
        m_app.Launch().roomId = 9;
        m_app.Launch().tableNo = 4;
        m_app.Launch().chairNo = 0;
        Seat(0, 100, "自己", 10, 500);
        Seat(1, 101, "上家", 20, 600);
        Seat(3, 103, "对家", 30, 700);
        Watcher(5, 200, "看客", 1);
        ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "frame", WS_POPUP, CRect(50, 50, 650, 450), nullptr, 0));
        ASSERT_TRUE(m_chat.CreateEx(0, nullptr, "chat", WS_CHILD, CRect(0, 0, 10, 10), &m_frame, 2));
        ASSERT_TRUE(m_hall.CreateEx(0, nullptr, "hall", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
        // The chat and the hall are registered by window handle, so both windows have to exist by
        // now.
        m_app.SetChatViewWindow(m_chat.m_hWnd);
        CHallLink::Instance().SetHallWindow(m_hall.m_hWnd);
        m_handler.list = &m_view;
    }

    void TearDown() override
    {
        // The hall link is one object for the whole process; left as it is, it would carry the
        // handle of a destroyed window into the next test.
        CHallLink::Instance().SetHallWindow(nullptr);
        m_view.DestroyWindow();
    }

    void Seat(int chair, int userId, const char* name, int score, int silver)
    {
        PlayerEntry& e = m_app.GetTables().seats[chair];
        // Clearing first lets a seat be filled a second time without keeping fields of its former
        // user.
        e.Clear();
        e.SetUserId(userId);
        e.SetName(name);
        e.SetChair(chair);
        e.SetTableNo(4);
        e.SetScore(score);
        e.SetSilver(silver);
        e.SetLevelName("童生");
    }

    // The slot is only the place in the watcher table; the chair says whom he watches. Score and
    // silver are left alone, so his score cell reads 0.
    void Watcher(int slot, int userId, const char* name, int chair)
    {
        PlayerEntry& e = m_app.GetTables().watchers[slot];
        e.SetUserId(userId);
        e.SetName(name);
        e.SetChair(chair);
        e.SetTableNo(4);
        e.SetLookOn(1);
    }

    // The order counts: the window, then its first update, then WM_TABLE_ENTERED, which fills the
    // list from the tables as they stand. A failed ASSERT_TRUE leaves this helper but not the
    // calling test.
    void Enter()
    {
        ASSERT_TRUE(m_view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_frame, 3));
        m_view.OnInitialUpdate();
        m_view.SendMessage(WM_TABLE_ENTERED);
    }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        CReportListCtrl& list = m_view.GetList();
        for (int i = 0; i < list.GetItemCount(); ++i)
            names.push_back(list.GetItemText(i, 0).GetString());
        return names;
    }
    // Looks the column up by its caption, because the column order depends on the room.
    std::string Cell(int row, const char* caption)
    {
        CReportListCtrl& list = m_view.GetList();
        return list.GetItemText(row, list.FindColumn(caption)).GetString();
    }
    // A right-click at the centre of a row, in screen coordinates.
    void RightClickRow(int row)
    {
        RECT r = {};
        ListView_GetItemRect(m_view.GetList().m_hWnd, row, &r, LVIR_BOUNDS);
        // 40 pixels in from the left edge and halfway down the row, so the point lies on the first
        // column.
        POINT p = {(r.left + 40), (r.top + r.bottom) / 2};
        m_view.GetList().ClientToScreen(&p);
        // WM_CONTEXTMENU carries screen coordinates. The call returns after the probe's timer has
        // closed the menu, and Pump then delivers what was posted meanwhile.
        m_view.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_view.GetList().m_hWnd), MAKELPARAM(p.x, p.y));
        Pump();
    }

    // Members are destroyed in reverse order, so the handler and the view go before the frame and
    // the application they depend on.
    CProbeApp m_app;
    CWnd m_frame;
    CProbeChat m_chat;
    CProbeHall m_hall;
    CProbeView m_view;
    CProbeHandler m_handler;
};

TEST_F(PlayerViewTest, EnteringListsTheSeatsInChairOrderThenTheWatchers)
{
    Enter();
    CReportListCtrl& list = m_view.GetList();
    EXPECT_EQ(list.FindColumn("级别"), 1); // not a silver room
    EXPECT_EQ(list.m_header.GetItemCount(), 5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"自己", "上家", "对家", "看客"}));
    // The item data of a row is its user id; that is what ties a row to an entry in the tables.
    EXPECT_EQ(list.GetItemData(1), 101u);
    EXPECT_EQ(Cell(2, "积分"), "30");
    EXPECT_EQ(Cell(2, "银子"), "700");
    EXPECT_EQ(Cell(2, "级别"), "童生");
    // The watcher's chair is 1, so this column names the user who sits there.
    EXPECT_EQ(Cell(3, "旁观对象"), "上家");
    EXPECT_EQ(Cell(1, "旁观对象"), "");
    // With this style the control does not destroy its image lists when it goes, so other holders
    // can keep using them.
    EXPECT_TRUE(list.GetStyle() & LVS_SHAREIMAGELISTS);
    EXPECT_TRUE(list.GetExtendedStyle() & LVS_EX_FULLROWSELECT);

    // A silver room puts silver first.
    m_app.GetTables().room.SetRoomOptions(0x4);
    // Entering again rebuilds the columns as well as the rows, so a changed room option takes
    // effect here.
    m_view.SendMessage(WM_TABLE_ENTERED);
    EXPECT_EQ(list.FindColumn("银子"), 1);
    EXPECT_EQ(Cell(0, "银子"), "500");
}

TEST_F(PlayerViewTest, EveryColumnShowsInANarrowPaneAndAWideOneKeepsTheGivenWidths)
{
    Enter();
    CReportListCtrl& list = m_view.GetList();
    // Reads the widths afresh at each call, since every resize may change them.
    auto widths = [&] {
        std::vector<int> w;
        for (int i = 0; i < list.m_header.GetItemCount(); ++i)
            w.push_back(list.GetColumnWidth(i));
        return w;
    };
    // The side pane of a 1280-pixel screen.
    m_view.MoveWindow(0, 0, 310, 200);
    RECT client = {};
    list.GetClientRect(&client);
    int right = 0;
    for (int w : widths())
    {
        EXPECT_GT(w, 0);
        right += w;
    }
    // The given widths add up to 440, more than the 310-pixel pane holds, so they must have been
    // reduced to fit.
    EXPECT_LE(right, client.right);
    m_view.MoveWindow(0, 0, 600, 200);
    EXPECT_EQ(widths(), (std::vector<int>{140, 60, 80, 60, 100}));
    // Entering again keeps them fitted.
    m_view.MoveWindow(0, 0, 310, 200);
    m_view.SendMessage(WM_TABLE_ENTERED);
    // The client size read earlier still serves, because the pane is back at the same 310 x 200.
    right = 0;
    for (int w : widths())
        right += w;
    EXPECT_LE(right, client.right);
}

TEST_F(PlayerViewTest, RowsFollowTheServersSeatAndWatcherNotices)
{
    Enter();
    // Chair 2 sits down: between chairs 1 and 3, before the watcher.
    m_handler.Feed(REQ_PLAYER_SAT_DOWN, SatDown(102, 4, 2, "下家"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"自己", "上家", "下家", "对家", "看客"}));
    // A watcher who arrives goes to the end; one who sits down moves up.
    Watcher(6, 201, "新客", 3);
    // The view takes the entry as it stands in the table, so the slot is filled before this call.
    m_view.OnWatcherJoined(m_app.GetTables().watchers[6]);
    EXPECT_EQ(Names().back(), "新客");
    EXPECT_EQ(Cell(5, "旁观对象"), "对家");

    // The player of chair 1 leaves; his row goes.
    std::vector<unsigned char> left(32, 0);
    // The leave notice holds the user at 0, the chair at 4 and the table at 28.
    PutInt32LE(&left[0], 101);
    PutInt32LE(&left[4], 1);
    PutInt32LE(&left[28], 4);
    m_handler.Feed(REQ_PLAYER_LEFT, left);
    EXPECT_EQ(Names(), (std::vector<std::string>{"自己", "下家", "对家", "看客", "新客"}));
    // User id 0 marks a free seat: the handler has emptied the table entry as well as the row.
    EXPECT_EQ(m_app.GetTables().seats[1].GetUserId(), 0);

    // A watcher who leaves loses his row, his permission and his slot.
    m_view.AllowWatch(200, TRUE);
    std::vector<unsigned char> gone(4, 0);
    PutInt32LE(&gone[0], 200);
    m_handler.Feed(REQ_WATCHER_LEFT, gone);
    EXPECT_EQ(Names(), (std::vector<std::string>{"自己", "下家", "对家", "新客"}));
    EXPECT_FALSE(m_view.IsWatchAllowed(200));
    EXPECT_EQ(m_app.GetTables().watchers[5].GetUserId(), 0);

    // Score, silver and level of the listed users.
    std::vector<unsigned char> updated(20 + 2 * 52, 0);
    // The count stands at 0 and records of 52 bytes start at 20, so the second begins at 72.
    // Inside a record the user is at +0, the score at +8, the silver at +12 and the level at +20.
    PutInt32LE(&updated[0], 2);
    PutInt32LE(&updated[20], 103);
    PutInt32LE(&updated[28], 77);
    PutInt32LE(&updated[32], 8800);
    // Four bytes hold these two characters in a double-byte code page. In UTF-8 they would take
    // six, and the copy would cut the text.
    std::memcpy(&updated[40], "举人", 4);
    PutInt32LE(&updated[72], 999); // nobody here
    m_handler.Feed(REQ_PLAYERS_UPDATED, updated);
    EXPECT_EQ(Cell(2, "积分"), "77");
    EXPECT_EQ(Cell(2, "银子"), "8800");
    EXPECT_EQ(Cell(2, "级别"), "举人");

    // A silver change rewrites the seat and its row.
    std::vector<unsigned char> silver(24, 0);
    PutInt32LE(&silver[0], 102);
    PutInt32LE(&silver[4], 2);
    PutInt32LE(&silver[8], 1);
    PutInt32LE(&silver[16], 4321);
    m_handler.Feed(REQ_SILVER_CHANGED, silver);
    // Chair 1 is empty by now, so the user of chair 2 stands in row 1.
    EXPECT_EQ(Cell(1, "银子"), "4321");
    EXPECT_EQ(m_app.GetTables().seats[2].GetSilver(), 4321);
}

// The result holds arrays indexed by chair, while the list has rows only for taken chairs. Writing
// by chair number instead of by user would put chair 3's values into the watcher's row.
TEST_F(PlayerViewTest, AResultRewritesEachSeatsOwnRow)
{
    Enter();
    std::vector<unsigned char> result(1132, 0);
    PutInt32LE(&result[8], 4);
    for (int c = 0; c < 4; ++c)
    {
        // Score and silver are each the sum of two arrays. For chair 3 the score is 300 + 5 = 305
        // and the silver 3000 - 50 = 2950; for chair 1 the score is 100 + 5 = 105.
        PutInt32LE(&result[160 + 4 * c], 100 * c);
        PutInt32LE(&result[288 + 4 * c], 5);
        PutInt32LE(&result[192 + 4 * c], 1000 * c);
        PutInt32LE(&result[320 + 4 * c], -50);
        // Level names stand 16 bytes apart, so chair 3's starts at 416 + 48 = 464.
        std::memcpy(&result[416 + 16 * c], "秀才", 4);
    }
    m_view.UpdateSeatScores(result.data(), static_cast<int>(result.size()));
    // Chair 2 is empty, so chair 3's row is row 2.
    EXPECT_EQ(Cell(2, "积分"), "305");
    EXPECT_EQ(Cell(2, "银子"), "2950");
    EXPECT_EQ(Cell(2, "级别"), "秀才");
    EXPECT_EQ(Cell(1, "积分"), "105");
    EXPECT_EQ(Cell(3, "积分"), "0"); // the watcher's row is untouched
    EXPECT_EQ(m_app.GetTables().seats[3].GetScore(), 305);
    // A short result changes nothing.
    m_view.UpdateSeatScores(result.data(), 100);
    EXPECT_EQ(Cell(2, "积分"), "305");
}

TEST_F(PlayerViewTest, AHiddenTableShowsAPlayerOnlyHimselfButAWatcherEveryone)
{
    // This bit hides the table's other users. It is set before Enter, so the first fill already
    // obeys it.
    m_app.GetTables().room.SetRoomConfig(0x8);
    Enter();
    EXPECT_EQ(Names(), (std::vector<std::string>{"自己"}));
    m_handler.Feed(REQ_PLAYER_SAT_DOWN, SatDown(102, 4, 2, "下家"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"自己"}));

    // The same view object gets a new window here, now for a user who watches.
    m_view.DestroyWindow();
    m_app.Launch().lookOn = 1;
    Enter();
    // Three seats, the watcher and the user of chair 2 make five. His sit-down notice was
    // therefore stored in the tables although it added no row.
    EXPECT_EQ(Names().size(), 5u);
}

TEST_F(PlayerViewTest, TheMenuFollowsTheRowAndTheRoom)
{
    m_app.GetTables().seats[1].SetNickname("小二");
    Enter();
    RightClickRow(1);
    ASSERT_EQ(m_view.menus.size(), 1u);
    // The reference holds only until the next right-click, since adding to the vector may move its
    // elements.
    const MenuSeen& other = m_view.menus[0];
    EXPECT_EQ(m_view.GetRememberedUserId(), 101);
    // The zeros are separators; 1905 is the call item that the checks below expect greyed or not.
    EXPECT_EQ(other.ids, (std::vector<UINT>{1900, 0, 1901, 0, 1902, 1903, 1904, 0, 32782, 0, 1905}));
    EXPECT_EQ(other.Text(1900), L"上家[小二]");
    EXPECT_EQ(other.Text(1902), L"级别：童生");
    EXPECT_EQ(other.Text(1903), L"积分：20分");
    EXPECT_EQ(other.Text(1904), L"银子：600两");
    EXPECT_FALSE(other.Greyed(1905));

    RightClickRow(0); // the own row
    RightClickRow(3); // a watcher's row
    ASSERT_EQ(m_view.menus.size(), 3u);
    // Neither oneself nor a watcher can be called, though the item stays in the menu.
    EXPECT_TRUE(m_view.menus[1].Greyed(1905));
    EXPECT_TRUE(m_view.menus[2].Greyed(1905));

    // Watching, nobody can be called; in a silver room silver comes first.
    m_app.Launch().lookOn = 1;
    m_app.GetTables().room.SetRoomOptions(0x4);
    m_view.SendMessage(WM_TABLE_ENTERED);
    RightClickRow(1);
    ASSERT_EQ(m_view.menus.size(), 4u);
    EXPECT_TRUE(m_view.menus[3].Greyed(1905));
    // Silver (1904) now comes before level (1902) and score (1903); the rest keeps its place.
    EXPECT_EQ(m_view.menus[3].ids, (std::vector<UINT>{1900, 0, 1901, 0, 1904, 1902, 1903, 0, 32782, 0, 1905}));
    EXPECT_EQ(m_view.menus[3].Text(1904), L"银子：600两");
}

TEST_F(PlayerViewTest, NoMenuOnTheHeaderOrBelowTheRowsAndAClickOutsideClears)
{
    Enter();
    CReportListCtrl& list = m_view.GetList();
    POINT header = {30, 3};
    list.ClientToScreen(&header);
    // The window handle is passed as 0, so the view has to decide by the point alone.
    m_view.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(header.x, header.y));
    POINT below = {30, 280};
    list.ClientToScreen(&below);
    m_view.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(below.x, below.y));
    EXPECT_TRUE(m_view.menus.empty());

    list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The keyboard's menu opens on the selected row.
    m_view.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1));
    // Lparam -1, -1 is how Windows marks a menu asked for by the keyboard, so the row came from
    // the selection and not from a point.
    Pump();
    ASSERT_EQ(m_view.menus.size(), 1u);
    EXPECT_EQ(m_view.menus[0].row, 1);
    // Outside the list: the selection goes, the focus stays.
    m_view.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(5, 5));
    // The point 5, 5 is in screen coordinates, and the frame starts at 50, 50, so it lies outside
    // the whole pane.
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u);
    EXPECT_EQ(list.GetItemState(1, LVIS_FOCUSED), static_cast<UINT>(LVIS_FOCUSED));
    EXPECT_EQ(m_view.menus.size(), 1u);
}

TEST_F(PlayerViewTest, ClicksAddressThePlayerAndAskTheHallForDetails)
{
    Enter();
    CReportListCtrl& list = m_view.GetList();
    // A real click moves focus and selection before the control reports it; the hand-made notice
    // below does not, so the state is set here.
    list.SetItemState(2, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    NMITEMACTIVATE click = {};
    click.hdr.hwndFrom = list.m_hWnd;
    click.hdr.idFrom = IDC_PLAYER_LIST;
    click.hdr.code = NM_CLICK;
    click.iItem = 2;
    m_view.SendMessage(WM_NOTIFY, IDC_PLAYER_LIST, reinterpret_cast<LPARAM>(&click));
    // The name is followed by a comma, ready for the user to type on.
    EXPECT_EQ(m_chat.inputs, (std::vector<std::string>{"对家,"}));
    // A click on no row does nothing.
    click.iItem = -1;
    m_view.SendMessage(WM_NOTIFY, IDC_PLAYER_LIST, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(m_chat.inputs.size(), 1u);

    click.hdr.code = NM_DBLCLK;
    click.iItem = 2;
    m_view.SendMessage(WM_NOTIFY, IDC_PLAYER_LIST, reinterpret_cast<LPARAM>(&click));
    Pump();
    ASSERT_EQ(m_hall.shown.size(), 1u);
    // The second value of the message is the user id, here that of chair 3 in row 2.
    EXPECT_EQ(m_hall.shown[0].second, 103);
    EXPECT_EQ(m_view.GetRememberedUserId(), 103);

    // The menu's name and details commands act on the remembered user while his row is there.
    m_view.SendMessage(WM_COMMAND, ID_PLAYER_NAME);
    m_view.SendMessage(WM_COMMAND, ID_PLAYER_DETAILS);
    Pump();
    EXPECT_EQ(m_chat.inputs.back(), "对家,");
    EXPECT_EQ(m_hall.shown.size(), 2u);
    // Takes away the row but sends no new selection. The counts below stay at 2, which shows that
    // the commands look for the row before they act.
    m_view.RemovePlayer(m_app.GetTables().seats[3]);
    m_view.SendMessage(WM_COMMAND, ID_PLAYER_NAME);
    m_view.SendMessage(WM_COMMAND, ID_PLAYER_DETAILS);
    Pump();
    EXPECT_EQ(m_chat.inputs.size(), 2u);
    EXPECT_EQ(m_hall.shown.size(), 2u);
}

TEST_F(PlayerViewTest, TheOwnRowIsBoldAndOthersTakeTheirColoursWhenColouringIsOn)
{
    m_app.GetTables().seats[1].SetInt(160, 1); // a friend
    m_app.GetTables().seats[1].SetInt(168, 1); // and known
    m_app.GetTables().seats[3].SetInt(164, 1); // unwelcome
    Enter();
    HDC dc = ::CreateCompatibleDC(nullptr);
    // Sends one custom-draw notice as the list control would, with the user id as the item data.
    // The background starts as CLR_DEFAULT, so getting that value back means the view set no
    // colour.
    auto draw = [&](DWORD stage, int userId, LRESULT* result) {
        NMLVCUSTOMDRAW cd = {};
        cd.nmcd.hdr.hwndFrom = m_view.GetList().m_hWnd;
        cd.nmcd.hdr.idFrom = IDC_PLAYER_LIST;
        cd.nmcd.hdr.code = NM_CUSTOMDRAW;
        cd.nmcd.dwDrawStage = stage;
        cd.nmcd.hdc = dc;
        cd.nmcd.lItemlParam = userId;
        cd.clrTextBk = CLR_DEFAULT;
        *result = m_view.SendMessage(WM_NOTIFY, IDC_PLAYER_LIST, reinterpret_cast<LPARAM>(&cd));
        return cd.clrTextBk;
    };
    // Reads the font the view left selected in the shared dc, so it describes the last draw; the
    // order of the checks matters.
    auto weight = [&]() {
        LOGFONTA lf = {};
        ::GetObjectA(::GetCurrentObject(dc, OBJ_FONT), sizeof lf, &lf);
        return lf.lfWeight;
    };
    const DWORD sub = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
    LRESULT result = 0;
    draw(CDDS_PREPAINT, 0, &result);
    // The answer to the first stage must ask for item and subitem notices, or the control would
    // not send the later stages.
    EXPECT_EQ(result, CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYSUBITEMDRAW);
    EXPECT_EQ(draw(sub, 101, &result), CLR_DEFAULT); // colouring is off
    EXPECT_EQ(result, CDRF_NEWFONT);
    EXPECT_EQ(weight(), FW_NORMAL);
    m_view.EnableColoring(TRUE);
    EXPECT_EQ(draw(sub, 101, &result), COLORREF(8421440)); // the friend colour wins over known
    EXPECT_EQ(draw(sub, 103, &result), COLORREF(3158064));
    EXPECT_EQ(draw(sub, 100, &result), CLR_DEFAULT);        // the own row: bold, never coloured
    EXPECT_EQ(weight(), FW_BOLD);
    // Entering a table switches colouring off again, so the friend loses his colour.
    m_view.SendMessage(WM_TABLE_ENTERED);
    EXPECT_EQ(draw(sub, 101, &result), CLR_DEFAULT);
    ::DeleteDC(dc);
}

TEST_F(PlayerViewTest, AWatchRequestSlidesInAtTheMainWindowsBottomRight)
{
    Enter();
    m_app.m_pMainWnd = &m_frame;
    // Compared with a count taken before, so popups already open do not disturb the check.
    const int before = CSlidePopupDlg::OpenPopups();
    m_view.ShowWatchRequest(200);
    EXPECT_EQ(CSlidePopupDlg::OpenPopups(), before + 1);
    EXPECT_EQ(m_app.sounds, (std::vector<int>{29015}));
    // The popup of this thread that holds the watcher's name.
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindWatchPopup, reinterpret_cast<LPARAM>(&found));
    ASSERT_NE(found, nullptr);
    // It takes its place at its first slide step.
    for (int i = 0; i < 3000 && ::IsWindow(found) && !::IsWindowVisible(found); ++i)
    {
        // The slide runs on messages, so it moves on only while this loop pumps. The loop gives up
        // after 3000 rounds of 10 ms, about 30 seconds.
        Pump();
        ::Sleep(10);
    }
    RECT frame, popup;
    m_frame.GetWindowRect(&frame);
    ::GetWindowRect(found, &popup);
    // With an unscaled screen this is 650 - 160 - 10 = 480: the popup's width and a gap, taken
    // from the frame's right edge.
    EXPECT_EQ(popup.left, frame.right - ScaleX(160) - ScaleX(10));
    ::DestroyWindow(found);
    EXPECT_EQ(CSlidePopupDlg::OpenPopups(), before);
    m_app.m_pMainWnd = nullptr;
}

// Two clients at one table of the local server: the list's call reaches the other.
TEST_F(PlayerViewTest, CallingAPlayerReachesHimThroughTheServer)
{
    const char* port = std::getenv("VORN_SERVER_PORT");
    const char* settings = std::getenv("VORN_DEPLOY_SETTINGS");
    ASSERT_TRUE(port && settings) << "run through with-framework-server";
    // Declared before the connections, so these are destroyed first and the threads that take
    // their notices are still there.
    CNotifyThread callerNotices;
    CNotifyThread calleeNotices;
    CGameConnection caller(nullptr, 0, 0, 0);
    CGameConnection callee(nullptr, 0, 0, 0);
    // Signs one user in. Key, context, cipher and notify thread are set before Connect, so a
    // notice that follows the entry at once has a thread to go to. An ASSERT here leaves only the
    // lambda.
    auto start = [&](CGameConnection& c, CNotifyThread& notices, int user, int chair) {
        ASSERT_TRUE(c.LoadPacketKey(settings));
        RequestContext context;
        context.head = {user, 9, 4, chair};
        context.machineId = "00e04c000001";
        context.versionMajor = 4;
        context.versionMinor = 1;
        context.hasOwnPlayer = true;
        context.ownPlayer.SetUserId(user);
        c.SetRequestContext(context);
        // The file does not exist, so no proxy settings can come from it.
        c.LoadProxySettings("Z:\\nonexistent\\hall.ini");
        ASSERT_TRUE(c.SetCipherKey());
        c.SetNotifyThread(notices.Id());
        int proxyFailed = 0;
        ASSERT_TRUE(c.Connect("", "127.0.0.1", std::atoi(port), &proxyFailed));
        CString text;
        ASSERT_TRUE(c.EnterGame(text)) << text.GetString();
    };
    // The users and chairs repeat the fixture's seats, so row 1 of the list is the second client.
    start(caller, callerNotices, 100, 0);
    start(callee, calleeNotices, 101, 1);
    m_app.connection = &caller;
    Enter();

    RightClickRow(1);
    m_view.SendMessage(WM_COMMAND, ID_PLAYER_CALL);
    // Waits up to 30 seconds for one such notice, since it comes back through the server.
    const std::vector<Received> calls = calleeNotices.WaitFor(201200, 1, 30000);
    ASSERT_EQ(calls.size(), 1u);
    // 24 bytes cover both numbers read below: the caller at 0 and the called user at 16.
    ASSERT_GE(calls[0].body.size(), 24u);
    const auto* body = reinterpret_cast<const unsigned char*>(calls[0].body.data());
    EXPECT_EQ(GetInt32LE(body), 100);
    EXPECT_EQ(GetInt32LE(body + 16), 101);
    EXPECT_EQ(m_app.sounds, (std::vector<int>{29013}));
    // The own chat shows the call from a local record.
    ASSERT_EQ(m_chat.calls.size(), 1u);
    ASSERT_EQ(m_chat.calls[0].size(), 40u);
    const unsigned char* local = m_chat.calls[0].data();
    // The record names the caller's user, room, table and chair, then the called user and his
    // chair: 100, 9, 4, 0, 101, 1.
    EXPECT_EQ(GetInt32LE(local + 0), 100);
    EXPECT_EQ(GetInt32LE(local + 4), 9);
    EXPECT_EQ(GetInt32LE(local + 8), 4);
    EXPECT_EQ(GetInt32LE(local + 12), 0);
    EXPECT_EQ(GetInt32LE(local + 16), 101);
    EXPECT_EQ(GetInt32LE(local + 20), 1);

    // Where table numbers are hidden nobody is called.
    m_app.GetTables().room.SetRoomConfig(0x8);
    m_view.SendMessage(WM_COMMAND, ID_PLAYER_CALL);
    // Asks for a second notice but gives it half a second. Getting one back means that just the
    // first call ever arrived.
    EXPECT_EQ(calleeNotices.WaitFor(201200, 2, 500).size(), 1u);
    EXPECT_EQ(m_app.sounds.size(), 1u);
    // Unhooked before the local connection is closed and destroyed, because the application
    // outlives it.
    m_app.connection = nullptr;
    caller.Close();
    callee.Close();
}

}  // namespace
