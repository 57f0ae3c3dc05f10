// The whole program as a player meets it: the local hall starts the client
// against the local server, whose automatic players sit in the other three
// chairs; the test plays two whole games through the client's windows only,
// by clicks where the buttons and cards are drawn, reading its own hand from
// the screen, and leaves by closing the main window.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include "game/views/result_dlg_ids.h"
#include "game/views/table_view_ids.h"
#include "tests/common/win/whole_program.h"

namespace
{
// The card library's full faces: the own hand and the played cards.
const int kFirstFace = 28600;
const int kLastFace = 28653;
// Deadlines against hanging only; a busy machine is much slower than these
// are tight.
const DWORD kStartMs = 120000;
const DWORD kRoundMs = 600000;
const DWORD kStepMs = 30000;

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

struct ResultSearch
{
    DWORD process;
    HWND found = nullptr;
};

BOOL CALLBACK FindResult(HWND top, LPARAM param)
{
    ResultSearch* search = reinterpret_cast<ResultSearch*>(param);
    if (ProcessOf(top) == search->process && ::IsWindowVisible(top) && ::GetDlgItem(top, IDC_RESULT_CLOSE))
    {
        search->found = top;
        return FALSE;
    }
    return TRUE;
}

class WholeGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_shots = Env("VORN_WHOLE_SCREENSHOTS");
        const std::string hall = Env("VORN_WHOLE_HALL");
        const std::string ini = Env("VORN_WHOLE_HALL_INI");
        ASSERT_FALSE(hall.empty() || ini.empty()) << "run through with-whole-game";
        m_hall = StartProgram("\"" + hall + "\" \"" + ini + "\"");
        ASSERT_NE(m_hall, nullptr);
    }
    // A failed case leaves nothing running behind it.
    void TearDown() override
    {
        for (HANDLE process : {m_client, m_hall})
        {
            if (!process)
                continue;
            if (!HasEnded(process, 0))
                ::TerminateProcess(process, 1);
            ::CloseHandle(process);
        }
    }

    HWND Control(int id) { return FindControl(m_main, id); }
    HWND ResultDialog()
    {
        ResultSearch search{m_process};
        ::EnumWindows(FindResult, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    void Shot(const char* name)
    {
        ClientPicture picture;
        if (!m_shots.empty() && CaptureClient(m_main, &picture))
            SavePicture(picture, m_shots + "\\" + name + ".bmp");
    }
    // The own hand as the screen shows it, left to right.
    std::vector<CardOnScreen> OwnHand()
    {
        ClientPicture picture;
        if (!CaptureClient(m_view, &picture))
            return {};
        // The own hand's row lies 134 to 24 pixels above the view's bottom.
        return FindCards(picture, picture.height - 134, picture.height - 24, kFirstFace, kLastFace);
    }
    // The own turn: a pass while following, the rightmost card while leading.
    void MoveOnce()
    {
        HWND pass = Control(IDC_TV_PASS);
        HWND thrower = Control(IDC_TV_THROW);
        if (IsShownAndEnabled(pass))
        {
            ClickButton(pass);
            WaitUntil([&] { return !IsShown(pass); }, kStepMs);
            return;
        }
        const std::vector<CardOnScreen> hand = OwnHand();
        if (hand.empty())
            return;
        const CardOnScreen& card = hand.back();
        ClickAt(m_view, card.left + 30, card.top + 40);
        if (!WaitUntil([&] { return IsShownAndEnabled(thrower); }, kStepMs))
            return;
        ClickButton(thrower);
        if (WaitUntil([&] { return !IsShown(thrower); }, kStepMs))
            ++m_throws;
        if (m_throws == 1)
            Shot("mid-round");
    }
    // Plays until the round's result shows; false when it never did.
    bool PlayRound()
    {
        HWND thrower = Control(IDC_TV_THROW);
        return WaitUntil(
            [&] {
                if (ResultDialog())
                    return true;
                if (IsShown(thrower))
                    MoveOnce();
                return false;
            },
            kRoundMs);
    }

    std::string m_shots;
    HANDLE m_hall = nullptr;
    HANDLE m_client = nullptr;
    HWND m_main = nullptr;
    HWND m_view = nullptr;
    DWORD m_process = 0;
    int m_throws = 0;
};
}  // namespace

TEST_F(WholeGame, TwoGamesAgainstThreeAutomaticPlayers)
{
    // The client is the process the hall starts.
    ASSERT_TRUE(WaitUntil([&] { return (m_process = FindChildProcess(::GetProcessId(m_hall), "Vorn.exe")) != 0; }, kStartMs));
    m_client = ::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, m_process);
    ASSERT_NE(m_client, nullptr);
    ASSERT_TRUE(WaitUntil(
        [&] { return (m_main = FindWindowWithControls(m_process, IDC_TV_START, IDC_TV_THROW)) != nullptr; },
        kStartMs))
        << "the client's table";
    m_view = ::GetParent(Control(IDC_TV_START));

    // The main window takes the work area, with or without a window manager.
    RECT work = {};
    RECT window = {};
    ASSERT_TRUE(::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    const bool covers = WaitUntil(
        [&] {
            return ::GetWindowRect(m_main, &window) && window.right - window.left >= work.right - work.left &&
                   window.bottom - window.top >= work.bottom - work.top;
        },
        kStepMs);
    EXPECT_TRUE(covers) << "window " << window.left << "," << window.top << "-" << window.right << ","
                        << window.bottom << " work area " << work.right << "x" << work.bottom;

    for (int game = 0; game < 2; ++game)
    {
        HWND start = Control(IDC_TV_START);
        ASSERT_TRUE(WaitUntil([&] { return IsShown(start); }, kStartMs)) << "game " << game;
        if (game == 1)
            Shot("second-game-start");
        // The start button answers the mouse.
        ClickButton(start);
        ASSERT_TRUE(WaitUntil([&] { return !IsShown(start); }, kStepMs)) << "game " << game;
        const bool dealt = WaitUntil([&] { return !OwnHand().empty(); }, kStepMs);
        if (game == 0)
            Shot("deal");
        ASSERT_TRUE(dealt) << "the deal, game " << game;
        ASSERT_TRUE(PlayRound()) << "game " << game;
        HWND result = ResultDialog();
        ASSERT_NE(result, nullptr);
        Shot("result");
        ClickButton(::GetDlgItem(result, IDC_RESULT_CLOSE));
        EXPECT_TRUE(WaitUntil([&] { return !::IsWindowVisible(result); }, kStepMs)) << "game " << game;
    }
    EXPECT_GT(m_throws, 0);

    // Between games nothing is asked: the client, then the hall, end.
    ::PostMessageA(m_main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(HasEnded(m_client, kStartMs));
    EXPECT_TRUE(HasEnded(m_hall, kStartMs));
}
