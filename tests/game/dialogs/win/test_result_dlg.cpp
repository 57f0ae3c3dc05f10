// The result dialog from its template and the default skin: a row per chair
// from the result record, member badges, bonus icons and their tips.
#include "game/views/result_dlg.h"

#include <gtest/gtest.h>

#include "game/views/result_dlg_ids.h"
#include "tests/game/dialogs/win/dialog_fixture.h"

namespace
{
const COLORREF kWhite = RGB(255, 255, 255);

// One record that covers the cases: bonuses of 5, 0, -3 and 0 mean doubled, none, waived and none
// for rows 0 to 3, and the deltas include a positive, a zero and two negative figures.
GameResultInfo Result()
{
    GameResultInfo result;
    const int transfer[4] = {30, -30, 30, -30};
    const int delta[4] = {60, -20, 0, -60};
    const int bonus[4] = {5, 0, -3, 0};
    for (int c = 0; c < 4; ++c)
    {
        result.teamTransfer[c] = transfer[c];
        result.scoreDeltas[c] = delta[c];
        result.memberBonus[c] = bonus[c];
    }
    return result;
}

// Chairs 0 and 2 hold members, chair 1 a non-member, and chair 3 stays empty, so its row has
// figures but no name. The parent window belongs to the base class and thus exists before the
// dialog that points to it.
struct ResultFixture : DialogFixture
{
    int closed = 0;
    CResultDlg dialog{&parent, [this] { ++closed; }};

    ResultFixture()
    {
        app.Seat(0, 11, "东家", true);
        app.Seat(1, 12, "南家", false);
        app.Seat(2, 13, "西家", true);
    }
};

// Turns the board's own rectangle type into the RECT that CScreenCopy::Count takes.
RECT Rect(const ResultRect& r)
{
    return RECT{r.left, r.top, r.right, r.bottom};
}
}

TEST(ResultDlg, ShowsItsSkinCentredOnThePointAndComesBackThereNextTime)
{
    ResultFixture f;
    EXPECT_FALSE(f.dialog.IsWindow()) << "made at the first game over";
    // The first call creates the window as well as filling and showing it; the arguments after the
    // record are the centre.
    f.dialog.ShowResult(Result(), 450, 380);
    ASSERT_TRUE(f.dialog.IsWindow());
    EXPECT_TRUE(f.dialog.IsWindowVisible());
    EXPECT_EQ(460, f.dialog.GetWidth());
    EXPECT_EQ(300, f.dialog.GetHeight());
    CRect r;
    ::GetWindowRect(f.dialog.m_hWnd, &r);
    // 450 - 460 / 2 = 220 and 380 - 300 / 2 = 230 give the top left corner.
    EXPECT_EQ(CRect(220, 230, 680, 530), r);
    // The region leaves the keyed corners out.
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    // GetWindowRgn copies into a region that already exists, hence the empty one made above; it
    // returns ERROR when the window has no region. The points tested are relative to the window's
    // corner.
    ASSERT_NE(ERROR, ::GetWindowRgn(f.dialog.m_hWnd, region));
    EXPECT_FALSE(::PtInRegion(region, 0, 0));
    EXPECT_TRUE(::PtInRegion(region, 230, 150));
    ::DeleteObject(region);
    // The close button below the middle.
    CRect button;
    ::GetWindowRect(::GetDlgItem(f.dialog.m_hWnd, IDC_RESULT_CLOSE), &button);
    // The button is 68 wide around the middle at 230, and runs from 40 to 9 pixels above the
    // bottom edge.
    EXPECT_EQ(CRect(220 + 230 - 34, 230 + 300 - 40, 220 + 230 + 34, 230 + 300 - 9), button);

    // Dragged away, the next game's result comes back to the point.
    ::MoveWindow(f.dialog.m_hWnd, 10, 10, 460, 300, TRUE);
    // The window exists already, so this covers the path that reuses it and must place it anew.
    f.dialog.ShowResult(Result(), 450, 380);
    ::GetWindowRect(f.dialog.m_hWnd, &r);
    EXPECT_EQ(CRect(220, 230, 680, 530), r);
}

TEST(ResultDlg, RowsFromTheRecordWithBadgesAndBonusIcons)
{
    ResultFixture f;
    f.dialog.ShowResult(Result(), 450, 380);
    PumpFor(100);
    CScreenCopy screen(f.dialog.m_hWnd);
    for (int row = 0; row < 4; ++row)
    {
        // The bands below are 16 high from the row top, with separate x ranges for name, transfer
        // and delta.
        const int y = ResultRowTop(row);
        // Names (none for the empty chair 3), then the two figures, white.
        EXPECT_EQ(row < 3, screen.Count(RECT{40, y, 130, y + 16}, kWhite) > 10) << "name of row " << row;
        EXPECT_GT(screen.Count(RECT{190, y, 275, y + 16}, kWhite), 10) << "transfer of row " << row;
        EXPECT_GT(screen.Count(RECT{330, y, 410, y + 16}, kWhite), 10) << "delta of row " << row;
    }
    // A wider figure for "-60分" than for "0分": the numbers are the record's.
    const int zero = screen.Count(RECT{330, ResultRowTop(2), 410, ResultRowTop(2) + 16}, kWhite);
    // Both texts end in the same unit, so the minus sign and the extra digit account for the
    // additional white pixels.
    const int sixty = screen.Count(RECT{330, ResultRowTop(3), 410, ResultRowTop(3) + 16}, kWhite);
    EXPECT_GT(sixty, zero);

    // The background under row 1's badge and icon, as the skin has it.
    const COLORREF bare = screen.At(140, ResultRowTop(1) + 6);
    const ResultRect badge0 = ResultBadgeRect(0);
    EXPECT_NE(bare, screen.At((badge0.left + badge0.right) / 2, (badge0.top + badge0.bottom) / 2)) << "member badge";
    const ResultRect badge1 = ResultBadgeRect(1);
    EXPECT_EQ(bare, screen.At((badge1.left + badge1.right) / 2, (badge1.top + badge1.bottom) / 2)) << "no member";
    for (int row : {0, 2})
    {
        const ResultRect icon = ResultIconRect(row);
        // The background 20 pixels left of the icon, at the same height, is the reference: a
        // differing centre means that something is drawn there.
        const COLORREF plain = screen.At(icon.left - 20, (icon.top + icon.bottom) / 2);
        EXPECT_NE(plain, screen.At((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2)) << row;
    }
    // The same comparison turned round: row 1 has a bonus of 0, so its centre must equal the
    // background beside it.
    const ResultRect none = ResultIconRect(1);
    EXPECT_EQ(screen.At(none.left - 20, (none.top + none.bottom) / 2),
              screen.At((none.left + none.right) / 2, (none.top + none.bottom) / 2))
        << "no bonus, no icon";
    EXPECT_EQ(0, screen.Count(Rect(ResultTipRect(0)), RESULT_TIP_FILL)) << "no tip before a rest";
}

TEST(ResultDlg, TipAfterTheMouseRestsOnAnIconAndNeverForAZeroBonus)
{
    ResultFixture f;
    f.dialog.ShowResult(Result(), 450, 380);
    CRect window;
    ::GetWindowRect(f.dialog.m_hWnd, &window);
    // Offsets of 10 put the cursor well inside the 32 by 32 icon, as its borders do not count. The
    // window's corner is added because SetCursorPos takes screen coordinates.
    const ResultRect icon = ResultIconRect(0);
    ::SetCursorPos(window.left + icon.left + 10, window.top + icon.top + 10);
    // The rest lasts over 800 ms of real time, and messages must keep running for the dialog to
    // notice it.
    ASSERT_TRUE(PumpUntil([&] { return f.dialog.IsTipShown(0); }));
    // The flag can be set before the tip is painted, so painting gets time before the copy.
    PumpFor(150);
    {
        CScreenCopy screen(f.dialog.m_hWnd);
        EXPECT_GT(screen.Count(Rect(ResultTipRect(0)), RESULT_TIP_FILL), 200);
        EXPECT_GT(screen.Count(Rect(ResultTipRect(0)), kWhite), 100) << "frame and text";
    }
    // A move takes it away at once.
    ::SetCursorPos(window.left + icon.left + 12, window.top + icon.top + 10);
    // Two pixels further is still inside the icon, so it is the move itself that ends the tip, not
    // leaving the icon.
    ASSERT_TRUE(PumpUntil([&] { return !f.dialog.IsTipShown(0); }));
    // Long enough for a repaint, yet far below the 800 ms after which the tip would come back.
    PumpFor(150);
    {
        CScreenCopy screen(f.dialog.m_hWnd);
        EXPECT_EQ(0, screen.Count(Rect(ResultTipRect(0)), RESULT_TIP_FILL));
    }
    // Row 1 has no bonus: resting on its icon's place shows nothing.
    const ResultRect place = ResultIconRect(1);
    ::SetCursorPos(window.left + place.left + 10, window.top + place.top + 10);
    // Well past the 800 ms rest, so a tip for this row would have appeared by now.
    PumpFor(1300);
    EXPECT_FALSE(f.dialog.IsTipShown(1));
    CScreenCopy screen(f.dialog.m_hWnd);
    EXPECT_EQ(0, screen.Count(Rect(ResultTipRect(1)), RESULT_TIP_FILL));
}

TEST(ResultDlg, CloseButtonHidesAndPreparesTheNextRoundAndTheWholeDialogDrags)
{
    ResultFixture f;
    f.dialog.ShowResult(Result(), 450, 380);
    CRect window;
    ::GetWindowRect(f.dialog.m_hWnd, &window);
    // A point on the body away from the close button answers as a caption, which is what lets the
    // whole dialog be dragged.
    EXPECT_EQ(HTCAPTION, ::SendMessageA(f.dialog.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(window.left + 100, window.top + 60)));
    ::SendMessageA(::GetDlgItem(f.dialog.m_hWnd, IDC_RESULT_CLOSE), BM_CLICK, 0, 0);
    EXPECT_FALSE(f.dialog.IsWindowVisible());
    // The callback given to the dialog has run once for the click; hiding alone would leave the
    // count at 0.
    EXPECT_EQ(1, f.closed);
    EXPECT_TRUE(f.dialog.IsWindow()) << "kept for the next game";
}
