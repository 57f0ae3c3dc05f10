// What the play area shows as the frame hands it the server's notices, and
// the play area drawn again when a popup over it goes: the frame on the
// screen, the player-details popup shown over the table and closed, and the
// time until the table's pixels are back printed with the messages that
// took it (a figure to read, not a limit); Settings' OK draws the table
// before the command ends.
#include "tests/game/frame/win/main_frame_fixture.h"
#include "tests/common/points_trick.h"
#include "tests/common/win/screen_pixels.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/app/game_set_dlg_ids.h"
#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "game/views/player_info_dlg.h"
#include "game/views/table_view.h"

namespace
{
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Handled
{
    std::string what;
    double ms;
};

std::string Describe(const MSG& msg)
{
    char name[64] = "";
    ::GetClassNameA(msg.hwnd, name, sizeof name);
    char text[128];
    std::snprintf(text, sizeof text, "%s message 0x%04x", name, msg.message);
    return text;
}

double Shared(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b)
{
    if (a.empty() || a.size() != b.size())
        return 0;
    size_t same = 0;
    for (size_t i = 0; i < a.size(); ++i)
        same += a[i] == b[i];
    return static_cast<double>(same) / static_cast<double>(a.size());
}

BOOL CALLBACK FindSettings(HWND window, LPARAM found)
{
    if (!::IsWindowVisible(window) || !::GetDlgItem(window, IDC_SET_SILENCE))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

HWND SettingsDialog()
{
    HWND dialog = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindSettings, reinterpret_cast<LPARAM>(&dialog));
    return dialog;
}

// Thread timers that run inside the dialog's modal loop: one presses OK as
// soon as the dialog shows, the other ends a dialog that was never answered.
// Set once OK was pressed and the dialog has gone: the modal loop then
// dispatches nothing more, so a paint of the table counted after it is one
// that the command itself made.
bool g_settingsClosed = false;
HWND g_table = nullptr;
int g_tablePaintsAfterClose = 0;

LRESULT CALLBACK CountTablePaints(int code, WPARAM wp, LPARAM lp)
{
    const CWPSTRUCT* sent = reinterpret_cast<const CWPSTRUCT*>(lp);
    if (code == HC_ACTION && g_settingsClosed && sent->hwnd == g_table && sent->message == WM_PAINT)
        ++g_tablePaintsAfterClose;
    return ::CallNextHookEx(nullptr, code, wp, lp);
}

void CALLBACK PressSettingsOk(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (HWND dialog = SettingsDialog())
    {
        ::KillTimer(nullptr, timer);
        ::SendMessageA(::GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        g_settingsClosed = !::IsWindowVisible(dialog);
    }
}

void CALLBACK CancelStuckSettings(HWND, UINT, UINT_PTR, DWORD)
{
    if (HWND dialog = SettingsDialog())
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

class MainFrameRepaintTest : public MainFrameHallTest
{
protected:
    // Runs the queue until the table shows its own picture again where the
    // popup lay, timing every message it dispatched; -1 when it never did.
    double RunUntilTableShows(Clock::time_point start, const CRect& place, const std::vector<COLORREF>& table,
                              std::vector<Handled>* handled)
    {
        while (MsSince(start) < 30000)
        {
            MSG msg;
            while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            {
                const Clock::time_point one = Clock::now();
                if (!AfxPreTranslateMessage(&msg))
                {
                    ::TranslateMessage(&msg);
                    ::DispatchMessageA(&msg);
                }
                handled->push_back({Describe(msg), MsSince(one)});
            }
            if (Shared(ScreenPixels(place), table) > 0.9)
                return MsSince(start);
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
        return -1;
    }
};

TEST_F(MainFrameRepaintTest, ThePointsInPlayGoWhenTheServerSaysTheTrickIsTaken)
{
    CTableView* table = m_frame->GetGameTableView();
    const std::vector<unsigned char> led = FifteenPointsLed();
    m_frame->OnServerNotification(REQ_CARDS_THROWN, led.data(), static_cast<int>(led.size()));
    EXPECT_EQ(table->GetPlayFlow().GetPointsInPlay(), 15);

    const std::vector<unsigned char> taken = FifteenPointsTaken();
    m_frame->OnServerNotification(REQ_POINTS_TAKEN, taken.data(), static_cast<int>(taken.size()));
    EXPECT_EQ(table->GetPlayFlow().GetPointsInPlay(), 0);
}

TEST_F(MainFrameRepaintTest, TheTableIsDrawnAgainWhenThePlayerDetailsClose)
{
    // Not above everything, and clear of the screen's bottom right corner:
    // tests that read the screen beside it keep their windows there.
    m_frame->MoveWindow(0, 0, 960, 740);
    m_frame->ShowWindow(SW_SHOW);
    m_frame->UpdateWindow();
    PumpUntil([] { return false; }, 500);

    PlayerEntry record;
    record.SetUserId(602);
    record.SetName("丙");
    m_frame->SendMessage(WM_SHOW_PLAYER_INFO, reinterpret_cast<WPARAM>(record.m_bytes), PLAYER_ENTRY_SIZE);
    CPlayerInfoDlg* popup = m_frame->GetPlayerInfoDlg();
    ASSERT_NE(popup, nullptr);
    CRect place;
    popup->GetWindowRect(&place);
    popup->ShowWindow(SW_HIDE);
    PumpUntil([] { return false; }, 500);
    const std::vector<COLORREF> table = ScreenPixels(place);

    for (int round = 0; round < 3; ++round)
    {
        m_frame->SendMessage(WM_SHOW_PLAYER_INFO, reinterpret_cast<WPARAM>(record.m_bytes), PLAYER_ENTRY_SIZE);
        if (!PumpUntil([&] { return Shared(ScreenPixels(place), table) < 0.5; }, 10000))
            GTEST_SKIP() << "another window covers the place of the popup";
        std::vector<Handled> handled;
        const Clock::time_point start = Clock::now();
        popup->SendMessage(WM_COMMAND, IDCANCEL, 0);
        handled.push_back({"the close itself", MsSince(start)});
        const double ms = RunUntilTableShows(start, place, table, &handled);
        std::printf("[ FIGURE   ] table drawn again after the player details closed: %.1f ms\n", ms);
        std::sort(handled.begin(), handled.end(), [](const Handled& a, const Handled& b) { return a.ms > b.ms; });
        for (size_t i = 0; i < handled.size() && i < 3; ++i)
            std::printf("[ FIGURE   ]   %s: %.1f ms\n", handled[i].what.c_str(), handled[i].ms);
    }
}
TEST_F(MainFrameRepaintTest, SettingsOkDrawsTheTableBeforeTheCommandEnds)
{
    m_frame->MoveWindow(0, 0, 960, 740);
    m_frame->ShowWindow(SW_SHOW);
    m_frame->UpdateWindow();
    PumpUntil([] { return false; }, 500);

    g_table = m_frame->GetGameTableView()->m_hWnd;
    g_settingsClosed = false;
    g_tablePaintsAfterClose = 0;
    HHOOK hook = ::SetWindowsHookExA(WH_CALLWNDPROC, CountTablePaints, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(nullptr, hook);
    const UINT_PTR press = ::SetTimer(nullptr, 0, 30, PressSettingsOk);
    const UINT_PTR guard = ::SetTimer(nullptr, 0, 30000, CancelStuckSettings);
    m_frame->OnSettings();
    ::KillTimer(nullptr, press);
    ::KillTimer(nullptr, guard);
    ::UnhookWindowsHookEx(hook);
    ASSERT_TRUE(g_settingsClosed);
    // Drawn inside the command, the table waits neither for the settings
    // file to be written nor for the message loop.
    EXPECT_GE(g_tablePaintsAfterClose, 1);
}
}  // namespace
