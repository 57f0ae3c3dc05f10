// The whole program with every local service it talks to: the local server
// with automatic players, two local halls and the page and check-in services.
// The player's hall starts his client, then a watcher's hall starts the
// watcher's client at the same table. The cases share these
// two clients and drive them through their windows only: keys and clicks
// posted to the windows, pixels read from the screen.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/views/chat_view_ids.h"
#include "framework/views/player_list_view_ids.h"
#include "game/views/checkin_dlg_ids.h"
#include "game/views/inner_web_dlg_ids.h"
#include "game/views/operate_view_ids.h"
#include "game/views/result_dlg_ids.h"
#include "game/views/roll_bar_dlg_ids.h"
#include "game/views/table_view_ids.h"
#include "game/views/top_advert_view_ids.h"
#include "tests/common/win/whole_program.h"

namespace
{
// The card library's full faces, as the bottom hand shows them.
const int kFirstFace = 28600;
const int kLastFace = 28653;
// Deadlines against hanging only.
const DWORD kStartMs = 180000;
const DWORD kStepMs = 60000;
const int kPlayerId = 501;  // with-whole-game's hall settings
const int kWatcherId = 502;
// The page view's link colour: only a loaded page has links; the error page
// has none.
const COLORREF kLinkColour = RGB(0, 0, 204);

// What the hall and the local server start every seat with.
const int kStartScore = 1000;
const int kStartSilver = 10000;
// The player list's columns outside silver rooms.
const int kNameColumn = 0;
const int kScoreColumn = 2;
const int kSilverColumn = 3;
const int kWatchedColumn = 4;

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

struct Session
{
    HANDLE playerHall = nullptr;
    HANDLE watcherHall = nullptr;
    StartedClient player;
    StartedClient watcher;
    std::string failure;
};
Session* g_session = nullptr;

void Stop(HANDLE process)
{
    if (!process)
        return;
    if (!HasEnded(process, 0))
        ::TerminateProcess(process, 1);
    ::CloseHandle(process);
}

// The own hand's faces as a client's table view shows them (the watched
// player's, for a watcher).
std::vector<CardOnScreen> BottomHand(HWND view)
{
    BringToTop(view, kStepMs);
    ClientPicture picture;
    if (!CaptureClient(view, &picture))
        return {};
    return FindCards(picture, picture.height - 134, picture.height - 24, kFirstFace, kLastFace);
}

struct DialogSearch
{
    DWORD process;
    int controlId;
    HWND found = nullptr;
};

BOOL CALLBACK FindDialog(HWND top, LPARAM param)
{
    DialogSearch* search = reinterpret_cast<DialogSearch*>(param);
    if (ProcessOf(top) == search->process && ::IsWindowVisible(top) && ::GetDlgItem(top, search->controlId))
    {
        search->found = top;
        return FALSE;
    }
    return TRUE;
}

// A shown top-level window of the process that holds that control, or 0.
HWND ShownDialog(DWORD process, int controlId)
{
    DialogSearch search{process, controlId};
    ::EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The local server's log as far as it is written.
std::string ServerLog()
{
    std::ifstream file(Env("VORN_SERVER_LOG"), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The number after the first occurrence of key in text; false without one.
bool NumberAfter(const std::string& text, const std::string& key, int* value)
{
    const size_t at = text.find(key);
    if (at == std::string::npos)
        return false;
    *value = std::atoi(text.c_str() + at + key.size());
    return true;
}

// Characters (GBK: a lead byte and its trail byte are one) before byte offset end.
int CharactersBefore(const std::string& text, size_t end)
{
    int count = 0;
    for (size_t i = 0; i < end && i < text.size(); ++i, ++count)
    {
        if (static_cast<unsigned char>(text[i]) >= 0x81)
            ++i;
    }
    return count;
}

class WholeProgram : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        g_session = new Session;
        Session& s = *g_session;
        const std::string hall = Env("VORN_WHOLE_HALL");
        const std::string ini = Env("VORN_WHOLE_HALL_INI");
        const std::string pages = Env("VORN_PAGE_BASE");
        if (hall.empty() || ini.empty() || pages.empty())
        {
            s.failure = "run through with-whole-program";
            return;
        }
        // The page service's address comes to the client with the room record.
        ::WritePrivateProfileStringA("Hall", "PageBase", pages.c_str(), ini.c_str());
        // The halls' records carry the player's member flag, as the server's do
        // (program.ini).
        ::WritePrivateProfileStringA("Hall", "Members", std::to_string(kPlayerId).c_str(), ini.c_str());
        const std::string watcherIni = ini.substr(0, ini.rfind('\\')) + "\\watcher-hall.ini";
        ::CopyFileA(ini.c_str(), watcherIni.c_str(), FALSE);
        ::WritePrivateProfileStringA("Hall", "User", std::to_string(kWatcherId).c_str(), watcherIni.c_str());
        ::WritePrivateProfileStringA("Hall", "UserName", "看客", watcherIni.c_str());
        ::WritePrivateProfileStringA("Hall", "LookOn", "1", watcherIni.c_str());
        const std::string watcherLog = ini.substr(0, ini.rfind('\\')) + "\\watcher-hall.log";
        ::WritePrivateProfileStringA("Hall", "Log", watcherLog.c_str(), watcherIni.c_str());

        // The player's hall tells his client of the watcher it expects (a
        // hall hears of watchers from its own server).
        ::WritePrivateProfileStringA("Hall", "JoinWatcher", (std::to_string(kWatcherId) + ",看客").c_str(), ini.c_str());
        s.playerHall = StartProgram("\"" + hall + "\" \"" + ini + "\"");
        if (!s.playerHall || !WaitForClient(s.playerHall, kStartMs, &s.player))
        {
            s.failure = "the player's client did not come";
            return;
        }
        if (!WaitUntil([&] { return IsShown(FindControl(s.player.main, IDC_TV_START)); }, kStartMs))
        {
            s.failure = "the player's table did not offer the start";
            return;
        }
        // The server lets a watcher in once a player sits at the table.
        s.watcherHall = StartProgram("\"" + hall + "\" \"" + watcherIni + "\"");
        if (!s.watcherHall || !WaitForClient(s.watcherHall, kStartMs, &s.watcher))
        {
            s.failure = "the watcher's client did not come";
            return;
        }
        HWND watcherView = ::GetParent(FindControl(s.watcher.main, IDC_TV_START));
        // Entered: the watcher's table is drawn.
        const bool drawn = WaitUntil(
            [&] { return ::IsWindowVisible(s.watcher.main) && !::GetUpdateRect(watcherView, nullptr, FALSE); }, kStartMs);
        // Give the watcher's enter request its time; an entered watcher stays.
        if (!drawn || HasEnded(s.watcher.handle, 10000))
            s.failure = "the watcher's client did not stay at the table";
    }
    static void TearDownTestSuite()
    {
        for (HANDLE h : {g_session->player.handle, g_session->watcher.handle, g_session->playerHall,
                         g_session->watcherHall})
            Stop(h);
        delete g_session;
        g_session = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(g_session->failure.empty()) << g_session->failure;
        m_shots = Env("VORN_WHOLE_SCREENSHOTS");
    }

    HWND Player(int id) { return FindControl(g_session->player.main, id); }
    HWND PlayerList() { return FindControlOfClass(g_session->player.main, IDC_PLAYER_LIST, "SysListView32"); }
    void Shot(HWND window, const char* name)
    {
        BringToTop(window, kStepMs);
        ClientPicture picture;
        if (!m_shots.empty() && CaptureClient(window, &picture))
            SavePicture(picture, m_shots + "\\" + name + ".bmp");
    }
    // The player's menu item, reached by keys from the top of a tracked menu.
    bool ChooseMenuItem(DWORD process, int downs)
    {
        HWND menu = nullptr;
        if (!WaitUntil([&] { return (menu = FindShownMenu(process)) != nullptr; }, kStepMs))
            return false;
        for (int i = 0; i < downs; ++i)
            PressKey(menu, VK_DOWN);
        PressKey(menu, VK_RETURN);
        return WaitUntil([&] { return !FindShownMenu(process); }, kStepMs);
    }

    std::string m_shots;
};
}  // namespace

TEST_F(WholeProgram, BannerShowsTheLocalPage)
{
    HWND banner = Player(IDC_TOP_ADVERT_PAGE);
    ASSERT_NE(banner, nullptr);
    BringToTop(banner, kStepMs);
    ClientPicture picture;
    // The local banner page carries a link; the error page carries none.
    const bool linked = WaitUntil(
        [&] {
            RECT all = {0, 0, 4096, 4096};
            return CaptureClient(banner, &picture) && CountColour(picture, all, kLinkColour) > 20;
        },
        kStepMs);
    Shot(g_session->player.main, "program-banner");
    EXPECT_TRUE(linked) << "the banner shows no page of the local page service";
}

TEST_F(WholeProgram, PlayerListColumnsFitThePane)
{
    HWND list = PlayerList();
    ASSERT_NE(list, nullptr);
    HWND header = reinterpret_cast<HWND>(::SendMessageA(list, LVM_GETHEADER, 0, 0));
    ASSERT_NE(header, nullptr);
    RECT client = {};
    ::GetClientRect(list, &client);
    const int columns = static_cast<int>(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
    ASSERT_EQ(columns, 5);
    int right = 0;
    for (int i = 0; i < columns; ++i)
    {
        const int width = static_cast<int>(::SendMessageA(list, LVM_GETCOLUMNWIDTH, i, 0));
        EXPECT_GT(width, 0) << "column " << i;
        right += width;
    }
    // Every column, the silver one too, inside the pane.
    EXPECT_LE(right, client.right);
    Shot(::GetParent(list), "program-player-list");
}

// The hall marks the player as a member, the server's settings switch the
// daily check-in on: the query the table view sends after entering finds a
// day to claim, and the server's member switches keep the button offered.
TEST_F(WholeProgram, CheckInButtonIsOfferedAfterTheQuery)
{
    HWND button = Player(IDC_TV_CHECKIN);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return IsShownAndEnabled(button); }, kStepMs)) << "the check-in button";
    Shot(::GetParent(button), "program-checkin-button");
}

TEST_F(WholeProgram, CheckInDialogShowsTheDaysAndTheClaimReachesTheServer)
{
    HWND button = Player(IDC_TV_CHECKIN);
    ASSERT_TRUE(WaitUntil([&] { return IsShownAndEnabled(button); }, kStepMs));
    ClickButton(button);
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (dialog = ShownDialog(g_session->player.process, IDC_CHECKIN_DAY1)) != nullptr; },
                          kStepMs))
        << "the check-in dialog";
    // Closed whatever the case finds, so that the table stays in view.
    struct Closer
    {
        HWND dialog;
        ~Closer() { ClickButton(::GetDlgItem(dialog, IDC_CHECKIN_CLOSE)); }
    } closer{dialog};
    // A member on the first day of a period: that day can be claimed, the
    // later ones not yet; the member's purchase button extends.
    HWND first = ::GetDlgItem(dialog, IDC_CHECKIN_DAY1);
    const bool claimable = WaitUntil([&] { return IsShownAndEnabled(first); }, kStepMs);
    Shot(dialog, "program-checkin-dialog");
    ASSERT_TRUE(claimable) << "day 1: shown " << IsShown(first) << ", purchase for non-members shown "
                           << IsShown(::GetDlgItem(dialog, IDC_CHECKIN_BUY));
    for (int id = IDC_CHECKIN_DAY1 + 1; id <= IDC_CHECKIN_DAY5; ++id)
    {
        HWND day = ::GetDlgItem(dialog, id);
        EXPECT_TRUE(IsShown(day) && !::IsWindowEnabled(day)) << "day " << id - IDC_CHECKIN_DAY1 + 1;
    }
    EXPECT_TRUE(IsShownAndEnabled(::GetDlgItem(dialog, IDC_CHECKIN_BUY_MEMBER)));
    EXPECT_FALSE(IsShown(::GetDlgItem(dialog, IDC_CHECKIN_BUY)));

    // The local service grants the day; the received day's button goes and
    // the silver is reported to the server, which adds it to the silver.
    ClickButton(first);
    EXPECT_TRUE(WaitUntil([&] { return !IsShown(first); }, kStepMs)) << "the claimed day";
    std::string log;
    int silver = 0;
    EXPECT_TRUE(WaitUntil([&] { return NumberAfter(log = ServerLog(), "check-in silver ", &silver); }, kStepMs))
        << "the server's log:\n" << log;
    EXPECT_GT(silver, 0);
    int total = 0;
    EXPECT_TRUE(NumberAfter(log, "silver now ", &total));
    EXPECT_EQ(total, kStartSilver + silver);
    EXPECT_FALSE(ShownDialog(g_session->player.process, IDC_CHECKIN_FAIL_CLOSE)) << "the failure notice";
    Shot(dialog, "program-checkin-claimed");
}

TEST_F(WholeProgram, WatcherArrivesThroughTheHallAndIsAllowedToSeeTheCards)
{
    HWND list = PlayerList();
    ASSERT_NE(list, nullptr);
    // The player, three automatic players and, last, the watcher, who
    // watches the player.
    ASSERT_TRUE(WaitUntil([&] { return ::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) >= 5; }, kStepMs))
        << "rows: " << ::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0);
    EXPECT_EQ(ListCellText(list, 4, kNameColumn), "看客");
    EXPECT_EQ(ListCellText(list, 4, kWatchedColumn), ListCellText(list, 0, kNameColumn));
    Shot(::GetParent(list), "program-watcher-listed");

    // A game runs, so that the player holds cards to show.
    HWND start = Player(IDC_TV_START);
    ClickButton(start);
    ASSERT_TRUE(WaitUntil([&] { return !IsShown(start); }, kStepMs));
    HWND playerView = ::GetParent(start);
    ASSERT_TRUE(WaitUntil([&] { return BottomHand(playerView).size() > 20; }, kStepMs)) << "the deal";

    // The watcher's row is the last one: selected by the keyboard, its menu
    // opened by the keyboard's menu key, "允许看牌" chosen: the sixth item.
    PressKey(list, VK_END);
    ::PostMessageA(::GetParent(list), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(-1, -1));
    ASSERT_TRUE(ChooseMenuItem(g_session->player.process, 6));
    // The server tells the table; the watcher's chat says so.
    HWND watcherChat = FindControlOfClass(g_session->watcher.main, IDC_CHAT_RICHEDIT, "RichEdit20A");
    ASSERT_NE(watcherChat, nullptr);
    std::string chat;
    EXPECT_TRUE(WaitUntil([&] { return (chat = RichEditText(watcherChat)).find("允许看客看牌") != std::string::npos; },
                          kStepMs))
        << "the watcher's chat: " << chat;
    Shot(g_session->watcher.main, "program-watcher-allowed");
}

// The allowed watcher's window shows the player's hand face up.
TEST_F(WholeProgram, WatcherSeesTheAllowedHand)
{
    HWND watcherView = ::GetParent(FindControl(g_session->watcher.main, IDC_TV_START));
    std::vector<CardOnScreen> shown;
    EXPECT_TRUE(WaitUntil([&] { return (shown = BottomHand(watcherView)).size() > 10; }, kStepMs))
        << "faces in the watcher's window: " << shown.size();
    Shot(g_session->watcher.main, "program-watcher-hand");
}

// After the watcher's case: the game it started is played out for the
// player by automatic play.
TEST_F(WholeProgram, PlayerListShowsTheSettledScoreAndSilverAfterTheGame)
{
    HWND list = PlayerList();
    ASSERT_NE(list, nullptr);
    HWND autoPlay = Player(IDC_TV_AUTO_PLAY);
    if (IsShownAndEnabled(autoPlay))
        ClickButton(autoPlay);
    HWND result = nullptr;
    const DWORD roundMs = 900000;
    ASSERT_TRUE(WaitUntil([&] { return (result = ShownDialog(g_session->player.process, IDC_RESULT_CLOSE)) != nullptr; },
                          roundMs))
        << "the game's result";
    Shot(g_session->player.main, "program-result");
    ClickButton(::GetDlgItem(result, IDC_RESULT_CLOSE));
    WaitUntil([&] { return !::IsWindowVisible(result); }, kStepMs);
    Shot(::GetParent(list), "program-player-list-after-game");

    // Seats first, in chair order.
    int scoreSum = 0;
    bool settled = false;
    for (int row = 0; row < 4; ++row)
    {
        const std::string score = ListCellText(list, row, kScoreColumn);
        const std::string silver = ListCellText(list, row, kSilverColumn);
        const int s = std::atoi(score.c_str());
        const int v = std::atoi(silver.c_str());
        EXPECT_FALSE(score.empty() || silver.empty()) << "row " << row;
        EXPECT_NEAR(s, kStartScore, kStartScore / 2) << "积分 of row " << row << ": " << score;
        EXPECT_NEAR(v, kStartSilver, kStartSilver / 2) << "银子 of row " << row << ": " << silver;
        scoreSum += s;
        settled = settled || s != kStartScore;
    }
    // The team results cancel out, but for the player's member bonus
    // (a doubled win or a waived loss), which the server announced.
    int bonus = 0;
    NumberAfter(ServerLog(), "member bonus ", &bonus);
    EXPECT_EQ(scoreSum, 4 * kStartScore + std::abs(bonus));
    EXPECT_TRUE(settled) << "no score changed";
    // The watcher's row names the player he watches.
    EXPECT_EQ(ListCellText(list, 4, kWatchedColumn), ListCellText(list, 0, kNameColumn));
}

// The game's end doubled the member's win or waived his loss: the server
// announces it, the roll bar shows it and adds its "成为会员" link to the
// chat, and the link opens the purchase page, signed, in the popup.
TEST_F(WholeProgram, MemberBonusRollsAndTheChatLinkOpensThePurchasePage)
{
    HWND chat = FindControlOfClass(g_session->player.main, IDC_CHAT_RICHEDIT, "RichEdit20A");
    ASSERT_NE(chat, nullptr);
    std::string text;
    ASSERT_TRUE(WaitUntil(
        [&] {
            text = RichEditText(chat);
            return text.find("发动会员") != std::string::npos && text.find("成为会员") != std::string::npos;
        },
        kStepMs))
        << "the player's chat: " << text;
    if (IsShown(Player(IDC_RENEW_MEMBER)))
        Shot(g_session->player.main, "program-roll-bar");

    // The link is the last "成为会员" of the chat.
    const int at = CharactersBefore(text, text.rfind("成为会员"));
    ::SendMessageA(chat, WM_VSCROLL, SB_BOTTOM, 0);
    const LRESULT where = ::SendMessageA(chat, EM_POSFROMCHAR, static_cast<WPARAM>(at + 1), 0);
    BringToTop(chat, kStepMs);
    ClickAt(chat, static_cast<short>(LOWORD(where)) + 2, static_cast<short>(HIWORD(where)) + 4);
    HWND popup = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (popup = ShownDialog(g_session->player.process, IDC_INNER_WEB_CLOSE)) != nullptr; },
                          kStepMs))
        << "the purchase popup";
    struct Closer
    {
        HWND popup;
        ~Closer() { ClickButton(::GetDlgItem(popup, IDC_INNER_WEB_CLOSE)); }
    } closer{popup};
    // The purchase page of the local page service carries a link; the error
    // page carries none.
    ClientPicture picture;
    const bool loaded = WaitUntil(
        [&] {
            RECT all = {0, 0, 4096, 4096};
            return BringToTop(popup, kStepMs) && CaptureClient(popup, &picture) &&
                   CountColour(picture, all, kLinkColour) > 10;
        },
        kStepMs);
    Shot(popup, "program-purchase-popup");
    EXPECT_TRUE(loaded) << "the popup shows no page of the local page service";
}

TEST_F(WholeProgram, SecondSkinRepaintsTheWindow)
{
    HWND main = g_session->player.main;
    HWND table = ::GetParent(Player(IDC_TV_START));
    HWND operate = ::GetParent(Player(IDC_OPERATE_SKIN));
    BringToTop(main, kStepMs);
    ClientPicture before;
    ASSERT_TRUE(CaptureClient(main, &before));
    Shot(main, "program-skin-before");
    ClickButton(Player(IDC_OPERATE_SKIN));
    // The frame goes down while the skin is applied; the other client's
    // window must not stand in front when it comes back.
    ::SetWindowPos(::GetAncestor(g_session->watcher.main, GA_ROOT), HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The skins by their folders' names: skins\skin2 second.
    ASSERT_TRUE(ChooseMenuItem(g_session->player.process, 2)) << "the skin menu";
    ClientPicture after;
    const RECT tableRect = RectIn(table, main);
    const bool repainted = WaitUntil(
        [&] {
            return !::IsIconic(main) && CaptureClient(main, &after) && ShareSameIn(before, after, tableRect) < 0.5;
        },
        kStepMs);
    EXPECT_TRUE(repainted) << "the play area kept its picture";
    // Everything painted again before the panes are compared.
    BringToTop(main, kStepMs);
    ASSERT_TRUE(CaptureClient(main, &after));
    Shot(main, "program-skin-after");
    // The operation pane and its buttons took the new skin as well.
    EXPECT_LT(ShareSameIn(before, after, RectIn(operate, main)), 0.9) << "the operation pane";
    EXPECT_LT(ShareSameIn(before, after, RectIn(Player(IDC_OPERATE_SKIN), main)), 0.9) << "the skin button";
}
