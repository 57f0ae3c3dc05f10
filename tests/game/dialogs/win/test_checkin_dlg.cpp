// The check-in pop-ups from their templates and the default skin: buttons by
// the day records and membership, a claim click, the failure notice.
#include "game/views/checkin_dlg.h"
#include "game/views/checkin_fail_dlg.h"

#include <gtest/gtest.h>

#include "game/common/checkin_board.h"
#include "game/views/checkin_dlg_ids.h"
#include "tests/game/dialogs/win/dialog_fixture.h"

namespace
{
CheckInDay Day(bool checkable, bool rewarded, int silver)
{
    CheckInDay day;
    day.checkable = checkable;
    day.rewarded = rewarded;
    day.silver = silver;
    return day;
}

// The base class comes first, so the application and parent window exist before the dialog and
// outlive it. The dialog is given a pointer to state and callbacks that use the counters, so these
// members must stay declared ahead of it.
struct CheckInFixture : DialogFixture
{
    CheckInState state;
    int claims = 0;
    int purchases = 0;
    CCheckInDlg dialog{&state, [this] { ++claims; }, [this] { ++purchases; }};

    explicit CheckInFixture(bool member)
    {
        // The launch record and the seat name the same user and chair, which makes the seat's
        // member flag that of the local player.
        app.Launch().userId = 21;
        app.Launch().chairNo = 3;
        app.Seat(3, 21, "自己", member);
        // Day 0 can be claimed, day 1 is received and the rest are neither. The amounts matter to
        // the drawing test: three digits, two digits, and none for the 0 on day 4.
        state.days = {Day(true, false, 120), Day(false, true, 80), Day(false, false, 50), Day(false, false, 60),
                      Day(false, false, 0)};
    }

    HWND Item(int id) const { return ::GetDlgItem(dialog.m_hWnd, id); }
    bool Shown(int id) const { return ::IsWindowVisible(Item(id)) != 0; }
    bool Enabled(int id) const { return ::IsWindowEnabled(Item(id)) != 0; }
};
}

TEST(CheckInDlg, MemberSeesTheDayToClaimAndTheOtherPurchaseButton)
{
    CheckInFixture f(true);
    ASSERT_TRUE(f.dialog.CreateHidden(&f.parent));
    EXPECT_FALSE(f.dialog.IsWindowVisible()) << "made hidden";
    // The point is the centre in screen coordinates: 450 - 580 / 2 = 160 and 350 - 320 / 2 = 190
    // give the corner checked below.
    f.dialog.ShowAt(450, 350);
    ASSERT_TRUE(f.dialog.IsWindowVisible());
    EXPECT_EQ(580, f.dialog.GetWidth());
    CRect r;
    ::GetWindowRect(f.dialog.m_hWnd, &r);
    EXPECT_EQ(CRect(160, 190, 740, 510), r);

    // Ids 1219 to 1223 are the buttons of days 0 to 4, so 1221 is day 2.
    EXPECT_TRUE(f.Shown(1219) && f.Enabled(1219));
    EXPECT_FALSE(f.Shown(1220) || f.Enabled(1220));
    for (int id = 1221; id <= 1223; ++id)
        EXPECT_TRUE(f.Shown(id) && !f.Enabled(id)) << id;
    EXPECT_TRUE(f.Shown(IDC_CHECKIN_BUY_MEMBER) && f.Enabled(IDC_CHECKIN_BUY_MEMBER));
    EXPECT_FALSE(f.Shown(IDC_CHECKIN_BUY) || f.Enabled(IDC_CHECKIN_BUY));

    // Buttons where the layout puts them.
    CRect day;
    ::GetWindowRect(f.Item(1221), &day);
    // The window's corner plus day 2's button box, as GetWindowRect answers in screen coordinates.
    EXPECT_EQ(CRect(160 + 260, 190 + 205, 160 + 317, 190 + 230), day);
    CRect close;
    ::GetWindowRect(f.Item(IDC_CHECKIN_CLOSE), &close);
    EXPECT_EQ(CRect(160 + 500, 190 + 50, 160 + 538, 190 + 88), close);

    // A claim: queued once, every day button off until the answer refreshes them.
    ::SendMessageA(f.Item(1219), BM_CLICK, 0, 0);
    // SendMessage returns after the click has been handled, so the counter can be read without
    // pumping messages.
    EXPECT_EQ(1, f.claims);
    // The records still say that day 0 can be claimed; the buttons go off because of the click,
    // which keeps a second claim from following the first.
    for (int id = 1219; id <= 1223; ++id)
        EXPECT_FALSE(f.Enabled(id)) << id;
    // The dialog works from this same state object, so the new records take effect when
    // UpdateButtons reads them again.
    f.state.days[0] = Day(false, true, 120);
    f.state.days[1] = Day(false, true, 80);
    f.state.days[2] = Day(true, false, 50);
    f.dialog.UpdateButtons();
    EXPECT_FALSE(f.Shown(1219));
    EXPECT_TRUE(f.Shown(1221) && f.Enabled(1221));

    ::SendMessageA(f.Item(IDC_CHECKIN_BUY_MEMBER), BM_CLICK, 0, 0);
    EXPECT_EQ(1, f.purchases);
    ::SendMessageA(f.Item(IDC_CHECKIN_CLOSE), BM_CLICK, 0, 0);
    EXPECT_FALSE(f.dialog.IsWindowVisible());
}

TEST(CheckInDlg, NonMemberSeesEveryDayDisabledAndThePurchase)
{
    CheckInFixture f(false);
    // No CreateHidden here: ShowAt must make the window itself when there is none yet.
    f.dialog.ShowAt(450, 350);
    for (int id = 1219; id <= 1223; ++id)
        EXPECT_TRUE(f.Shown(id) && !f.Enabled(id)) << id;
    EXPECT_TRUE(f.Shown(IDC_CHECKIN_BUY) && f.Enabled(IDC_CHECKIN_BUY));
    EXPECT_FALSE(f.Shown(IDC_CHECKIN_BUY_MEMBER));
    ::SendMessageA(f.Item(IDC_CHECKIN_BUY), BM_CLICK, 0, 0);
    EXPECT_EQ(1, f.purchases);
}

TEST(CheckInDlg, DayCardsDrawTheirSilverAndTheReceivedStamp)
{
    CheckInFixture f(true);
    f.dialog.ShowAt(450, 350);
    // Lets pending paint and timer messages run before the screen is copied.
    PumpFor(100);
    CScreenCopy screen(f.dialog.m_hWnd);
    // Day 0 (120): digits in boxes 0..2; day 4 (0 silver): none at all.
    auto differs = [&](const CheckInBox& box, const CheckInBox& reference) {
        int n = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                n += screen.At(x, y) != screen.At(reference.left + (x - box.left), y) ? 1 : 0;
        return n;
    };
    // Day 4 has no digits, so its boxes are the reference of what no digit looks like.
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(differs(CheckInDigitBox(0, k), CheckInDigitBox(4, k)), 10) << "digit " << k;
    // Day 3 (60) has two digits: its third box is as bare as day 4's.
    EXPECT_GT(differs(CheckInDigitBox(3, 1), CheckInDigitBox(4, 1)), 10);
    // Exactly 0 is asked for: one differing pixel would mean a third digit, such as a leading zero
    // for 60.
    EXPECT_EQ(0, differs(CheckInDigitBox(3, 2), CheckInDigitBox(4, 2)));
    // The received stamp on day 1 only (day 2's stamp place as the reference).
    const CheckInBox stamp = CheckInStampBox(1);
    // Day 2 is not received, so the same region of its card shows the background without a stamp.
    // The loops compare the lower right part of the box, x from 196 to 231.
    const CheckInBox plain = CheckInStampBox(2);
    int changed = 0;
    for (int y = stamp.top + 40; y < stamp.bottom; ++y)
        for (int x = stamp.left + 50; x < stamp.right; ++x)
            changed += screen.At(x, y) != screen.At(plain.left + (x - stamp.left), y) ? 1 : 0;
    EXPECT_GT(changed, 50);
}

TEST(CheckInFailDlg, ShownInFrontCentredAndClosedByItsButton)
{
    DialogFixture f;
    CCheckInFailDlg dialog;
    ASSERT_TRUE(dialog.CreateHidden(&f.parent));
    EXPECT_FALSE(dialog.IsWindowVisible());
    dialog.ShowCentered(450, 350);
    ASSERT_TRUE(dialog.IsWindowVisible());
    CRect r;
    ::GetWindowRect(dialog.m_hWnd, &r);
    // A window of 320 by 200 around the point: 450 - 160 = 290 and 350 - 100 = 250.
    EXPECT_EQ(CRect(290, 250, 610, 450), r);
    // WM_NCHITTEST takes screen coordinates. Answering HTCAPTION in the middle of the window lets
    // the system drag it by its body.
    EXPECT_EQ(HTCAPTION, ::SendMessageA(dialog.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(r.left + 160, r.top + 100)));
    CRect close;
    ::GetWindowRect(::GetDlgItem(dialog.m_hWnd, IDC_CHECKIN_FAIL_CLOSE), &close);
    EXPECT_EQ(CRect(290 + 198, 250 + 147, 290 + 272, 250 + 184), close);
    ::SendMessageA(::GetDlgItem(dialog.m_hWnd, IDC_CHECKIN_FAIL_CLOSE), BM_CLICK, 0, 0);
    EXPECT_FALSE(dialog.IsWindowVisible());
}

TEST(CheckInFailDlg, ShownBeforeTheCheckInMadeItComesFromItsOwnTemplate)
{
    DialogFixture f;
    CCheckInFailDlg dialog;
    // Nothing has created the window at this point, so ShowCentered has to do it and must bring
    // the close button along.
    dialog.ShowCentered(450, 350);
    ASSERT_TRUE(dialog.IsWindow());
    EXPECT_NE(nullptr, ::GetDlgItem(dialog.m_hWnd, IDC_CHECKIN_FAIL_CLOSE));
}
