// The quit request dialog from its template over the application's table
// record: the request button's count, the buttons where forcing is refused,
// Enter in the reason, and a request that counts and is written to the chat.
#include "game/views/quit_request_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/app/app_messages.h"
#include "game/common/quit_request.h"
#include "game/views/quit_request_dlg_ids.h"
#include "tests/game/dialogs/win/dialog_fixture.h"
#include "tests/game/dialogs/win/table_record_edit.h"

namespace
{
std::function<void(HWND)> g_action;

BOOL CALLBACK MatchQuitDialog(HWND window, LPARAM out)
{
    char caption[32] = {};
    if (::IsWindowVisible(window) && ::GetWindowTextA(window, caption, sizeof caption) &&
        std::string(caption) == "请求退出")
    {
        *reinterpret_cast<HWND*>(out) = window;
        return FALSE;
    }
    return TRUE;
}

// The dialog among this thread's windows: another program's window may hold
// the activation on a busy display.
HWND FindQuitDialog()
{
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), MatchQuitDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

void CALLBACK Watch(HWND, UINT, UINT_PTR, DWORD)
{
    HWND dialog = FindQuitDialog();
    if (!dialog || !g_action)
        return;
    auto action = std::move(g_action);
    g_action = nullptr;
    action(dialog);
}

// A dialog that never appears or is never answered ends the run.
void CALLBACK EndStuckDialog(HWND, UINT, UINT_PTR, DWORD)
{
    if (HWND d = FindQuitDialog())
        ::EndDialog(d, -2);
}

INT_PTR RunDialog(std::function<void(HWND)> action)
{
    CQuitRequestDlg dialog;
    g_action = std::move(action);
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 30, Watch);
    const UINT_PTR guard = ::SetTimer(nullptr, 0, 10000, EndStuckDialog);
    const INT_PTR result = dialog.DoModal();
    ::KillTimer(nullptr, timer);
    ::KillTimer(nullptr, guard);
    g_action = nullptr;
    return result;
}

std::string Text(HWND dialog, int id)
{
    char text[256] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

CRect Place(HWND dialog, int id)
{
    CRect r;
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// After the posted Enter: the reason has a new line and the dialog is still open.
void CALLBACK CheckNewLineThenForce(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    HWND dialog = FindQuitDialog();
    EXPECT_EQ("ab\r\n", Text(dialog, IDC_QUIT_REASON));
    ::SendMessageA(::GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
}

// Stands in for the chat view: keeps the lines it is sent.
class CChatProbe : public CWnd
{
public:
    std::vector<std::string> lines;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == WM_CHAT_APPEND)
            lines.push_back(reinterpret_cast<const char*>(wp));
        return CWnd::WindowProc(msg, wp, lp);
    }
};

struct QuitFixture : DialogFixture
{
    CChatProbe chat;
    QuitFixture()
    {
        app.Launch().userId = 31;
        app.Launch().chairNo = 2;
        app.Seat(2, 31, "王五", false);
        chat.CreateEx(0, nullptr, "chat", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
        app.SetChatViewWindow(chat.m_hWnd);
    }
    ~QuitFixture() { chat.DestroyWindow(); }

};
}

TEST(QuitRequestDlg, RequestCountsOnceEvenUnsentAndGoesToTheChat)
{
    QuitFixture f;
    // No server: the request cannot go out, and still counts.
    const INT_PTR result = RunDialog([&](HWND d) {
        EXPECT_EQ("请求退出(2)", Text(d, IDC_QUIT_ASK));
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d, IDC_QUIT_ASK)));
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(d, IDOK)));
        EXPECT_EQ("强行退出", Text(d, IDOK));
        EXPECT_EQ("继续游戏", Text(d, IDCANCEL));
        EXPECT_EQ(CRect(22, 115, 104, 140), Place(d, IDC_QUIT_ASK));
        EXPECT_EQ(CRect(127, 115, 207, 140), Place(d, IDOK));
        EXPECT_EQ(CRect(227, 115, 307, 140), Place(d, IDCANCEL));
        // The reason box ends above the buttons.
        EXPECT_LT(Place(d, IDC_QUIT_REASON).bottom, Place(d, IDOK).top);
        EXPECT_GT(Place(d, IDC_QUIT_REASON).Height(), 10);
        EXPECT_EQ(60, ::SendDlgItemMessageA(d, IDC_QUIT_REASON, EM_GETLIMITTEXT, 0, 0));
        ::SetDlgItemTextA(d, IDC_QUIT_REASON, "有事");
        ::SendMessageA(::GetDlgItem(d, IDC_QUIT_ASK), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(IDCANCEL, result) << "the window stays after a request";
    EXPECT_EQ(1, GetQuitRequestsMade(f.app.GetGameState(), 2));
    EXPECT_EQ(0, GetQuitRequestsMade(f.app.GetGameState(), 0));
    ASSERT_EQ(1u, f.chat.lines.size());
    EXPECT_EQ(" <c=2906200>王五请求退出 \r\n", f.chat.lines[0]);

    // The next start offers one more; after that none, greyed out.
    RunDialog([&](HWND d) {
        EXPECT_EQ("请求退出(1)", Text(d, IDC_QUIT_ASK));
        ::SendMessageA(::GetDlgItem(d, IDC_QUIT_ASK), BM_CLICK, 0, 0);
    });
    RunDialog([&](HWND d) {
        EXPECT_EQ("请求退出(0)", Text(d, IDC_QUIT_ASK));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d, IDC_QUIT_ASK)));
        ::SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(2, GetQuitRequestsMade(f.app.GetGameState(), 2));
}

TEST(QuitRequestDlg, EnterStartsANewLineAndForcingEndsWithOk)
{
    QuitFixture f;
    const INT_PTR result = RunDialog([&](HWND d) {
        HWND edit = ::GetDlgItem(d, IDC_QUIT_REASON);
        ::SetFocus(edit);
        ::SetWindowTextA(edit, "ab");
        ::SendMessageA(edit, EM_SETSEL, 2, 2);
        // Through the dialog's own loop, as a key press comes.
        ::PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0x001C0001);
        ::PostMessageA(edit, WM_CHAR, '\r', 0x001C0001);
        ::PostMessageA(edit, WM_KEYUP, VK_RETURN, 0xC01C0001);
        ::SetTimer(nullptr, 0, 300, CheckNewLineThenForce);
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(0, GetQuitRequestsMade(f.app.GetGameState(), 2)) << "Enter asked nobody";
    EXPECT_TRUE(f.chat.lines.empty());
}

TEST(QuitRequestDlg, WhereForcingIsRefusedItsButtonGoesAndOkDoesNothing)
{
    QuitFixture f;
    SetNoForceQuit(&f.app.GetGameState(), 1);
    bool stillOpen = false;
    const INT_PTR result = RunDialog([&](HWND d) {
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(d, IDOK)));
        EXPECT_EQ(CRect(62, 115, 144, 140), Place(d, IDC_QUIT_ASK));
        EXPECT_EQ(CRect(187, 115, 267, 140), Place(d, IDCANCEL));
        ::SendMessageA(d, WM_COMMAND, IDOK, 0);
        stillOpen = ::IsWindow(d) && ::IsWindowVisible(d);
        ::SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(IDCANCEL, result);
}
