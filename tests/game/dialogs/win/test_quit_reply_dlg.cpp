// The quit reply popup from its template: the requester's name and reason,
// one answer posted to the owner view.
#include "game/views/quit_reply_dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/views/quit_reply_dlg_ids.h"
#include "tests/game/dialogs/win/dialog_fixture.h"

namespace
{
// Stands in for the player view: records the answers it gets.
class COwnerProbe : public CWnd
{
public:
    // One pair per message in order of arrival: the requester's user id, then 1 for agree or 0 for
    // refuse.
    std::vector<std::pair<WPARAM, LPARAM>> answers;

protected:
    // The message is noted and still passed on, so the window otherwise behaves as a plain CWnd.
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == WM_QUIT_REPLY)
            answers.emplace_back(wp, lp);
        return CWnd::WindowProc(msg, wp, lp);
    }
};

// The buffer holds up to 127 bytes, more than the 63 expected of the reason, so a cut seen in the
// test is not made here.
std::string Text(HWND dialog, int id)
{
    char text[128] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}
}

TEST(QuitReplyDlg, ShowsTheRequestAndPostsOneAnswer)
{
    // Both answers run the whole course with a fresh application, owner and popup.
    for (int agree : {1, 0})
    {
        DialogFixture f;
        f.app.Seat(1, 42, "李四", false);
        COwnerProbe owner;
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "players", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
        // The popup count is shared by the class, so the test waits for its return to this value
        // instead of assuming zero.
        const int before = CSlidePopupDlg::OpenPopups();
        CQuitReplyDlg* popup = new CQuitReplyDlg(&owner);
        popup->SetRequester(42);
        char reason[64];
        std::memset(reason, 'x', sizeof reason);  // no zero: cut at 63 bytes
        // Four characters of two bytes each, copied without a terminator, so the shown text is
        // these 8 bytes and 55 of the filler.
        std::memcpy(reason, "家里有事", 8);
        popup->SetReason(reason, sizeof reason);
        ASSERT_TRUE(popup->Show(IDD_QUIT_REPLY, nullptr));
        // From here on the test goes through the window handle and leaves the popup pointer alone.
        HWND wnd = popup->m_hWnd;
        EXPECT_EQ("李四", Text(wnd, IDC_QUIT_REPLY_NAME));
        const std::string shown = Text(wnd, IDC_QUIT_REPLY_REASON);
        EXPECT_EQ(63u, shown.size());
        EXPECT_EQ(0u, shown.find("家里有事"));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(wnd, IDC_QUIT_REPLY_REASON)));
        EXPECT_NE(nullptr, reinterpret_cast<HBITMAP>(
                               ::SendDlgItemMessageA(wnd, IDC_QUIT_REPLY_PORTRAIT, STM_GETIMAGE, IMAGE_BITMAP, 0)))
            << "the built-in portrait when the hall has none";

        const int link = agree ? IDC_QUIT_REPLY_AGREE : IDC_QUIT_REPLY_REFUSE;
        // Both notifications below are sent before any message is pumped; the second must not add
        // another answer.
        const HWND linkWnd = ::GetDlgItem(wnd, link);
        ::SendMessageA(wnd, WM_COMMAND, MAKEWPARAM(link, STN_CLICKED), reinterpret_cast<LPARAM>(linkWnd));
        ::SendMessageA(wnd, WM_COMMAND, MAKEWPARAM(link, STN_CLICKED), reinterpret_cast<LPARAM>(linkWnd));
        ASSERT_TRUE(PumpUntil([&] { return CSlidePopupDlg::OpenPopups() == before; }));
        // The answers are posted, so a late second one gets time to arrive before the count is
        // checked.
        PumpFor(50);
        ASSERT_EQ(1u, owner.answers.size()) << "one answer per request";
        EXPECT_EQ(42u, owner.answers[0].first);
        EXPECT_EQ(agree, owner.answers[0].second);
        owner.DestroyWindow();
    }
}

TEST(QuitReplyDlg, LeftAloneItSlidesAwayAndSendsNothing)
{
    DialogFixture f;
    COwnerProbe owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "players", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    const int before = CSlidePopupDlg::OpenPopups();
    CQuitReplyDlg* popup = new CQuitReplyDlg(&owner);
    popup->SetRequester(42);
    popup->SetReason("", 0);
    // A short stay makes the popup leave by itself; no link is clicked in this test.
    popup->SetStayTime(1);
    ASSERT_TRUE(popup->Show(IDD_QUIT_REPLY, nullptr));
    ASSERT_TRUE(PumpUntil([&] { return CSlidePopupDlg::OpenPopups() == before; }));
    // Gives a wrongly posted answer time to arrive, as otherwise the empty list would prove
    // little.
    PumpFor(50);
    EXPECT_TRUE(owner.answers.empty());
    owner.DestroyWindow();
}
