// The watch-request popup: the player's answer reaches the view that asked.
#include "framework/views/watch_popup.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/framework/views_msgbox/win/probe_app.h"

namespace
{
// Stands in for the player view: keeps every answer.
class CViewProbe : public CWnd
{
public:
    struct Answer
    {
        WPARAM userId;
        LPARAM agree;
    };
    std::vector<Answer> answers;

protected:
    // The answer comes as a window message: wParam carries the user id, lParam is 1 for agree and
    // 0 for refuse.
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == WM_WATCH_PERMISSION)
        {
            answers.push_back({wp, lp});
            return 0;
        }
        return CWnd::WindowProc(msg, wp, lp);
    }
};

// Returns null when the window cannot be made, and deletes the popup itself in that case. After a
// successful Show the tests no longer delete it and follow it by its window handle.
CPlayerPopupDlg* ShowPopup(CViewProbe* view, int userId, int staySeconds)
{
    CPlayerPopupDlg* popup = new CPlayerPopupDlg(view, userId);
    popup->SetLeft(60);
    popup->SetSize(160, 80);
    popup->SetStayTime(staySeconds);
    if (!popup->Show(IDD_WATCH_REQUEST, nullptr))
    {
        delete popup;
        return nullptr;
    }
    return popup;
}

// Sent, not posted, so both halves of the click are handled before this returns. The point (2, 2)
// is in the link's own client coordinates.
void ClickLink(HWND popup, int id)
{
    HWND link = GetDlgItem(popup, id);
    SendMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(link, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}
}

TEST(PlayerPopup, TheAnswerReachesTheViewOnce)
{
    CProbeApp app;
    for (int id : {IDC_WATCH_AGREE, IDC_WATCH_REFUSE})
    {
        CViewProbe view;
        ASSERT_TRUE(view.CreateEx(0, nullptr, "view", WS_POPUP, CRect(20, 20, 220, 220), nullptr, 0));
        CPlayerPopupDlg* popup = ShowPopup(&view, 4242, 30);
        ASSERT_NE(nullptr, popup);
        // Kept apart from the object, because the wait below asks about the window after the popup
        // may be gone.
        HWND wnd = popup->m_hWnd;
        // a portrait is shown even for a user without a portrait file
        EXPECT_NE(0, SendDlgItemMessageA(wnd, IDC_WATCH_PORTRAIT, STM_GETIMAGE, IMAGE_BITMAP, 0));
        ClickLink(wnd, id);
        // The second click must add nothing: exactly one answer is expected below.
        ClickLink(wnd, id);
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(wnd); })) << "the answered popup slides away";
        ASSERT_EQ(1u, view.answers.size()) << id;
        EXPECT_EQ(4242u, view.answers[0].userId);
        EXPECT_EQ(id == IDC_WATCH_AGREE ? 1 : 0, view.answers[0].agree);
    }
    EXPECT_EQ(0, CSlidePopupDlg::OpenPopups());
}

TEST(PlayerPopup, LeftAloneItSlidesAwayWithoutAnswer)
{
    CProbeApp app;
    CViewProbe view;
    ASSERT_TRUE(view.CreateEx(0, nullptr, "view", WS_POPUP, CRect(20, 20, 220, 220), nullptr, 0));
    // With a stay time of 0 the popup goes without a click, so the wait needs no input.
    CPlayerPopupDlg* popup = ShowPopup(&view, 7, 0);
    ASSERT_NE(nullptr, popup);
    HWND wnd = popup->m_hWnd;
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(wnd); }));
    EXPECT_TRUE(view.answers.empty());
}
