// The settings dialog from the program's template: its four boxes show the
// copy it was given, OK takes their states, Cancel leaves the copy alone.
#include "game/app/game_set_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/app/game_set_dlg_ids.h"

namespace
{
// What the test wants done in the open dialog; empty when nothing is pending. It is a global
// because a timer callback gets no pointer of the caller's.
std::function<void(HWND)> g_action;

// The thread timer runs inside the dialog's modal loop: it finds the dialog
// and acts on it once.
void CALLBACK Watch(HWND, UINT, UINT_PTR, DWORD)
{
    // The callback runs on the thread that owns the dialog, so the active window of that thread is
    // the dialog once it is up. If the caption doesn't match yet, the next tick tries again.
    HWND dialog = ::GetActiveWindow();
    char caption[32] = {};
    if (!dialog || !::GetWindowTextA(dialog, caption, sizeof caption) || std::string(caption) != "设置" ||
        !g_action)
        return;
    // Taken out of the global before it runs, so a further tick during the action finds nothing to
    // do. A moved-from std::function has no defined content, hence the explicit reset.
    auto action = std::move(g_action);
    g_action = nullptr;
    action(dialog);
}

// A dialog that never appears or is never answered ends the run.
void CALLBACK EndStuckDialog(HWND, UINT, UINT_PTR, DWORD)
{
    // The result -2 is neither IDOK nor IDCANCEL, so the caller's check of the result fails.
    if (HWND d = ::GetActiveWindow())
        ::EndDialog(d, -2);
}

INT_PTR RunDialog(CGameSetDlg& dialog, std::function<void(HWND)> action)
{
    g_action = std::move(action);
    // Without a window SetTimer ignores the id passed in and returns a new one, which KillTimer
    // needs later. Both timers must be set before DoModal, which doesn't return until the dialog
    // ends.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 30, Watch);
    const UINT_PTR guard = ::SetTimer(nullptr, 0, 10000, EndStuckDialog);
    const INT_PTR result = dialog.DoModal();
    ::KillTimer(nullptr, timer);
    ::KillTimer(nullptr, guard);
    // If the dialog never came up the action is still here, holding references to the caller's
    // locals, so it must not outlive this call.
    g_action = nullptr;
    return result;
}

std::string Text(HWND dialog, int id)
{
    char text[64] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

bool Checked(HWND dialog, int id)
{
    return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void Click(HWND dialog, int id)
{
    ::SendMessageA(::GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}
}

TEST(GameSetDlg, ShowsTheSettingsAndTakesTheBoxesOnOk)
{
    GameSettings settings;
    settings.Silence = 1;
    settings.RejectKanPaiAsk = 1;
    settings.SortFlag = 2;
    CGameSetDlg dialog(settings);
    bool seen = false;
    const INT_PTR result = RunDialog(dialog, [&](HWND d) {
        seen = true;
        EXPECT_EQ("打牌时保持安静", Text(d, IDC_SET_SILENCE));
        EXPECT_EQ("屏蔽放弃敲桌声", Text(d, IDC_SET_SILENCE_PASS));
        EXPECT_EQ("不接受看牌请求", Text(d, IDC_SET_REJECT_KANPAI));
        EXPECT_EQ("单击选中相同牌", Text(d, IDC_SET_SELECT_SAME));
        EXPECT_EQ("确定", Text(d, IDOK));
        EXPECT_EQ("取消", Text(d, IDCANCEL));
        EXPECT_TRUE(Checked(d, IDC_SET_SILENCE));
        EXPECT_FALSE(Checked(d, IDC_SET_SILENCE_PASS));
        EXPECT_TRUE(Checked(d, IDC_SET_REJECT_KANPAI));
        EXPECT_FALSE(Checked(d, IDC_SET_SELECT_SAME));
        // Three boxes are switched and one is left alone: Silence goes 1 to 0, SilenceForPass and
        // SelectSame go 0 to 1, and RejectKanPaiAsk stays 1.
        Click(d, IDC_SET_SILENCE);
        Click(d, IDC_SET_SILENCE_PASS);
        Click(d, IDC_SET_SELECT_SAME);
        Click(d, IDOK);
    });
    // The checks inside the action count for nothing if it never ran.
    ASSERT_TRUE(seen);
    EXPECT_EQ(IDOK, result);
    const GameSettings& out = dialog.GetSettings();
    EXPECT_EQ(0, out.Silence);
    EXPECT_EQ(1, out.SilenceForPass);
    EXPECT_EQ(1, out.RejectKanPaiAsk);
    EXPECT_EQ(1, out.SelectSame);
    EXPECT_EQ(2, out.SortFlag) << "the sort mode has no box and goes through";
}

TEST(GameSetDlg, CancelAndTheCloseBoxLeaveTheCopy)
{
    for (bool byCloseBox : {false, true})
    {
        GameSettings settings;
        settings.SelectSame = 1;
        CGameSetDlg dialog(settings);
        const INT_PTR result = RunDialog(dialog, [&](HWND d) {
            EXPECT_TRUE(Checked(d, IDC_SET_SELECT_SAME));
            // Both boxes are moved away from the given values, so a copy taken on cancel would
            // show in either field.
            Click(d, IDC_SET_SELECT_SAME);
            Click(d, IDC_SET_SILENCE);
            // The close command becomes WM_CLOSE, which the dialog handling turns into IDCANCEL,
            // so both ways must give the same result.
            if (byCloseBox)
                ::SendMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
            else
                Click(d, IDCANCEL);
        });
        EXPECT_EQ(IDCANCEL, result) << byCloseBox;
        EXPECT_EQ(1, dialog.GetSettings().SelectSame);
        EXPECT_EQ(0, dialog.GetSettings().Silence);
    }
}
