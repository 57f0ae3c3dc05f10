// The modal timed box in a real modal loop: answered by a click or a key,
// or left alone until its countdown ends it.
#include "framework/views/msg_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/views/msg_box_ids.h"
#include "tests/framework/views_msgbox/win/probe_app.h"

namespace
{
// The box's window while it runs (the first top-level dialog of this thread).
HWND g_box = nullptr;
std::function<void(HWND)> g_action;
std::vector<std::string> g_countdowns;
// What the countdown showed as each of the box's own timer ticks came.
std::vector<std::string> g_shownAtTicks;

BOOL CALLBACK FindBox(HWND wnd, LPARAM)
{
    char name[16] = {};
    GetClassNameA(wnd, name, sizeof name);
    if (std::string(name) == "#32770" && IsWindowVisible(wnd) && GetDlgItem(wnd, IDC_MSGBOX_TEXT))
    {
        g_box = wnd;
        return FALSE;
    }
    return TRUE;
}

// Every 50 ms: note the countdown; the first time the box shows, act on it.
void CALLBACK Watch(HWND, UINT, UINT_PTR, DWORD)
{
    HWND before = g_box;
    g_box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, 0);
    if (!g_box)
        return;
    char text[16] = {};
    GetDlgItemTextA(g_box, IDC_MSGBOX_COUNTDOWN, text, sizeof text);
    if (g_countdowns.empty() || g_countdowns.back() != text)
        g_countdowns.push_back(text);
    if (!before && g_action)
    {
        auto action = g_action;
        g_action = nullptr;
        action(g_box);
    }
}

// Sees every message the modal loop takes, before it is handled.
LRESULT CALLBACK SeeTicks(int code, WPARAM removed, LPARAM lp)
{
    const MSG* msg = reinterpret_cast<const MSG*>(lp);
    if (code == HC_ACTION && removed == PM_REMOVE && msg->message == WM_TIMER && msg->wParam == 1 &&
        GetDlgItem(msg->hwnd, IDC_MSGBOX_COUNTDOWN))
    {
        char text[16] = {};
        GetDlgItemTextA(msg->hwnd, IDC_MSGBOX_COUNTDOWN, text, sizeof text);
        g_shownAtTicks.push_back(text);
    }
    return CallNextHookEx(nullptr, code, removed, lp);
}

struct BoxRun
{
    INT_PTR result;
    int left;
    DWORD ms;
};

BoxRun RunBox(CGameMessageBox& box, std::function<void(HWND)> action)
{
    g_box = nullptr;
    g_countdowns.clear();
    g_shownAtTicks.clear();
    g_action = std::move(action);
    HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, SeeTicks, nullptr, GetCurrentThreadId());
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, Watch);
    const DWORD start = GetTickCount();
    const INT_PTR result = box.DoModal();
    const DWORD ms = GetTickCount() - start;
    KillTimer(nullptr, timer);
    UnhookWindowsHookEx(hook);
    g_action = nullptr;
    return {result, box.GetCountdown(), ms};
}

CRect ChildRect(HWND box, int id)
{
    CRect r;
    GetWindowRect(GetDlgItem(box, id), &r);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void Click(HWND box, int id)
{
    SendMessageA(GetDlgItem(box, id), BM_CLICK, 0, 0);
}
}

TEST(GameMessageBox, ReturnsTheClickedButton)
{
    CProbeApp app;
    struct Case
    {
        int style;
        int button;
        INT_PTR expected;
    };
    for (const Case& c : {Case{65, IDCANCEL, 2}, Case{33, IDOK, 1}, Case{0, IDOK, 1}})
    {
        CGameMessageBox box;
        box.SetText("继续吗？");
        box.SetStyle(c.style);
        box.SetCountdown(30);
        std::string caption;
        bool cancelEnabled = true;
        BoxRun run = RunBox(box, [&](HWND wnd) {
            char text[64] = {};
            GetWindowTextA(wnd, text, sizeof text);
            caption = text;
            cancelEnabled = IsWindowEnabled(GetDlgItem(wnd, IDCANCEL)) != 0;
            Click(wnd, c.button);
        });
        EXPECT_EQ(c.expected, run.result) << c.style;
        EXPECT_EQ("测试桌", caption);
        EXPECT_EQ(c.style != 0, cancelEnabled) << c.style;
        EXPECT_GT(run.left, 0) << "ended by the click, not by its countdown";
    }
}

TEST(GameMessageBox, LeftAloneEndsAtItsCountdown)
{
    CProbeApp app;
    // a notice counts 3, 2, 1 and ends as OK; a question ends as Cancel
    for (int style : {0, 33})
    {
        CGameMessageBox box;
        box.SetText("时间到了就关");
        box.SetStyle(style);
        box.SetCountdown(3);
        BoxRun run = RunBox(box, nullptr);
        EXPECT_EQ(style == 0 ? 1 : 2, run.result) << style;
        EXPECT_EQ(0, run.left);
        EXPECT_EQ((std::vector<std::string>{"3", "2", "1"}), g_countdowns) << style;
        // One second off per tick of its one-second timer, however late the
        // ticks come: it ends on its third.
        EXPECT_EQ((std::vector<std::string>{"3", "2", "1"}), g_shownAtTicks) << style;
        EXPECT_GE(run.ms, 2500u) << "ticks never come early";
    }
    // a countdown of 0 does not run for ever
    CGameMessageBox box;
    box.SetStyle(65);
    box.SetCountdown(0);
    EXPECT_EQ(2, RunBox(box, nullptr).result);
}

TEST(GameMessageBox, EnterAndSpaceActAsOkInAQuestion)
{
    CProbeApp app;
    for (WPARAM key : {VK_RETURN, VK_SPACE})
    {
        CGameMessageBox box;
        box.SetStyle(33);
        box.SetFocusOk(FALSE);
        box.SetCountdown(30);
        BoxRun run = RunBox(box, [&](HWND wnd) {
            HWND cancel = GetDlgItem(wnd, IDCANCEL);
            SetFocus(cancel);
            PostMessageA(cancel, WM_KEYDOWN, key, 0);
        });
        EXPECT_EQ(1, run.result) << key;
    }
}

TEST(GameMessageBox, LongTextGrowsTheBoxAndOneButtonIsCentred)
{
    CProbeApp app;
    CRect plainBox, plainOk, plainCount;
    {
        CGameMessageBox box;
        box.SetText("一行");
        RunBox(box, [&](HWND wnd) {
            GetWindowRect(wnd, &plainBox);
            plainOk = ChildRect(wnd, IDOK);
            plainCount = ChildRect(wnd, IDC_MSGBOX_COUNTDOWN);
            Click(wnd, IDOK);
        });
    }
    CGameMessageBox box;
    box.SetText("第一行\r\n第二行\r\n第三行\r\n第四行\r\n第五行");
    box.SetSingleButton(TRUE);
    CRect grown, ok, count;
    bool cancelShown = true;
    RunBox(box, [&](HWND wnd) {
        GetWindowRect(wnd, &grown);
        ok = ChildRect(wnd, IDOK);
        count = ChildRect(wnd, IDC_MSGBOX_COUNTDOWN);
        cancelShown = IsWindowVisible(GetDlgItem(wnd, IDCANCEL)) != 0;
        Click(wnd, IDOK);
    });
    const int extra = grown.Height() - plainBox.Height();
    EXPECT_GT(extra, 0);
    EXPECT_EQ(plainBox.Width(), grown.Width());
    EXPECT_EQ(plainOk.top + extra, ok.top);
    EXPECT_EQ(plainCount.top + extra, count.top);
    EXPECT_FALSE(cancelShown);
    EXPECT_EQ((grown.Width() - ok.Width()) / 2, ok.left);

    // One long line with no line ends wraps in the box, so it grows too.
    CGameMessageBox longLine;
    longLine.SetText(std::string(40, 'x').append(" ").append(std::string(40, 'y')).append(" ")
                         .append(std::string(40, 'z')).append(" 服务器通知服务器通知服务器通知服务器通知服务器通知")
                         .c_str());
    CRect longBox;
    RunBox(longLine, [&](HWND wnd) {
        GetWindowRect(wnd, &longBox);
        Click(wnd, IDOK);
    });
    EXPECT_GT(longBox.Height(), plainBox.Height());

    // given sizes are taken as they are and the text is not measured
    CGameMessageBox wide;
    wide.SetText("第一行\r\n第二行\r\n第三行\r\n第四行");
    wide.SetExtraWidth(40);
    CRect wideBox, wideOk;
    RunBox(wide, [&](HWND wnd) {
        GetWindowRect(wnd, &wideBox);
        wideOk = ChildRect(wnd, IDOK);
        Click(wnd, IDOK);
    });
    EXPECT_EQ(plainBox.Width() + 40, wideBox.Width());
    EXPECT_EQ(plainBox.Height(), wideBox.Height());
    EXPECT_EQ(plainOk.left + 40, wideOk.left);
}
