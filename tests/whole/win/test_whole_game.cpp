// The whole program as a player meets it: the local hall starts the client
// against the local server, whose automatic players sit in the other three
// chairs; the test plays two whole games through the client's windows only,
// by clicks where the buttons and cards are drawn, reading its own hand from
// the screen, and leaves by closing the main window.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/app/game_set_dlg_ids.h"
#include "game/views/operate_view_ids.h"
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
        m_sinceStart = Stopwatch();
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
        if (!m_clockRanOut)
        {
            LetClockRunOut();
            return;
        }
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
    // Opens Settings by its button and closes it by OK.
    HWND OpenSettings()
    {
        ClickButton(Control(IDC_OPERATE_SETTINGS));
        HWND dialog = nullptr;
        WaitUntil([&] { return (dialog = FindWindowWithControls(m_process, IDC_SET_SILENCE, IDOK)) && ::IsWindowVisible(dialog); },
                  kStepMs);
        return dialog;
    }
    // The milliseconds from the click on Settings' OK to the table drawn
    // again where the dialog lay (the dialog's picture gone from there), or
    // -1; for the benchmark only.
    double SettingsRepaintMs()
    {
        HWND dialog = OpenSettings();
        RECT place = {};
        ClientPicture shown;
        if (!dialog || !::GetWindowRect(dialog, &place) || !CaptureClient(m_view, &shown))
            return -1;
        ::MapWindowPoints(nullptr, m_view, reinterpret_cast<POINT*>(&place), 2);
        const Stopwatch watch;
        ClickButton(::GetDlgItem(dialog, IDOK));
        while (watch.Ms() < kStepMs)
        {
            ClientPicture now;
            if (CaptureClient(m_view, &now) && ShareSameIn(shown, now, place) < 0.5)
                return watch.Ms();
            ::Sleep(5);
        }
        return -1;
    }
    // Once: the own turn left alone until its clock runs out. Automatic play
    // then leads with one card, or passes while following.
    void LetClockRunOut()
    {
        m_clockRanOut = true;
        HWND thrower = Control(IDC_TV_THROW);
        const bool following = IsShownAndEnabled(Control(IDC_TV_PASS));
        const size_t held = OwnHand().size();
        ASSERT_GT(held, 0u);
        ASSERT_TRUE(WaitUntil([&] { return !IsShown(thrower); }, kRoundMs)) << "the own clock never ran out";
        size_t now = 0;
        const size_t expected = following ? held : held - 1;
        WaitUntil([&] { return (now = OwnHand().size()) == expected; }, kStepMs);
        EXPECT_EQ(expected, now) << (following ? "a pass" : "a lead of one card") << " when the clock ran out";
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
    // The milliseconds from the first own card on the screen to the last
    // one; -1 when no card showed. A picture of the deal is taken at its
    // first card when shoot is set.
    double DealMs(bool shoot)
    {
        size_t count = 0;
        Stopwatch sinceFirst;
        double last = -1;
        Stopwatch sinceChange;
        while (sinceChange.Ms() < (count ? 2000 : kStepMs))
        {
            const size_t now = OwnHand().size();
            if (now > count)
            {
                if (count == 0 && shoot)
                    Shot("deal");
                if (count == 0)
                    sinceFirst = Stopwatch();
                count = now;
                last = sinceFirst.Ms();
                sinceChange = Stopwatch();
            }
            ::Sleep(10);
        }
        return last;
    }
    // The client's processor time while it sits at the table for 10 s.
    double IdleCpuMs()
    {
        HANDLE client = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, m_process);
        if (!client)
            return -1;
        auto used = [&] {
            FILETIME created, ended, kernel, user;
            if (!::GetProcessTimes(client, &created, &ended, &kernel, &user))
                return -1.0;
            const auto ticks = [](const FILETIME& t) { return (ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
            return double(ticks(kernel) + ticks(user)) / 10000.0;
        };
        const double before = used();
        ::Sleep(10000);
        const double after = used();
        ::CloseHandle(client);
        // Where another process's times are not kept, both read 0.
        return before <= 0 || after <= 0 ? -1 : after - before;
    }

    // The shown direction button, clicked: the other one shows.
    void ToggleSortOrder()
    {
        HWND ascending = Control(IDC_TV_SORT_ASCENDING);
        HWND descending = Control(IDC_TV_SORT_DESCENDING);
        HWND from = IsShown(ascending) ? ascending : descending;
        HWND to = from == ascending ? descending : ascending;
        ClickButton(from);
        ASSERT_TRUE(WaitUntil([&] { return IsShown(to) && !IsShown(from); }, kStepMs));
        m_descending = to == descending;
    }
    // The settings file beside the program.
    std::string SettingsFile()
    {
        HANDLE client = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, m_process);
        char path[MAX_PATH] = {};
        DWORD size = MAX_PATH;
        const bool ok = client && ::QueryFullProcessImageNameA(client, 0, path, &size);
        if (client)
            ::CloseHandle(client);
        std::string file = ok ? path : "";
        const size_t dot = file.rfind('.');
        return dot == std::string::npos ? "" : file.substr(0, dot) + ".ini";
    }

    Stopwatch m_sinceStart;
    bool m_descending = false;
    bool m_clockRanOut = false;
    std::string m_shots;
    std::string m_settingsFile;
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
    const bool drawn = WaitUntil([&] { return IsShown(Control(IDC_TV_START)) && !::GetUpdateRect(m_view, nullptr, FALSE); }, kStartMs);
    AddBenchFigure("client started to table drawn", drawn ? m_sinceStart.Ms() : -1, "ms");
    AddBenchFigure("client's processor time idle at the table for 10 s", IdleCpuMs(), "ms");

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
        const double dealMs = DealMs(game == 0);
        ASSERT_GE(dealMs, 0) << "the deal, game " << game;
        if (game == 0)
        {
            AddBenchFigure("the deal", dealMs, "ms");
            AddBenchFigure("table repainted after Settings closed", SettingsRepaintMs(), "ms");
            // The chosen order outlives Settings' OK.
            ToggleSortOrder();
            m_settingsFile = SettingsFile();
            HWND settings = OpenSettings();
            ASSERT_NE(settings, nullptr);
            ClickButton(::GetDlgItem(settings, IDOK));
            ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(settings) || !::IsWindowVisible(settings); }, kStepMs));
            EXPECT_TRUE(IsShown(Control(m_descending ? IDC_TV_SORT_DESCENDING : IDC_TV_SORT_ASCENDING)))
                << "the sort order after Settings";
        }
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
    // The order is saved at exit.
    ASSERT_FALSE(m_settingsFile.empty());
    EXPECT_EQ(m_descending, ::GetPrivateProfileIntA("GAMESET", "SortFlag", -1, m_settingsFile.c_str()) == 1);
}
