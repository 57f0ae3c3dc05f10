/*
 * Draws the table's marks into a memory picture and compares the pixels with the skin's own
 * bitmaps. A test fills in a TableMarksState, draws it, and uses ShowsCell to prove that the right
 * cell is in the right place and Drawn to prove that nothing appeared elsewhere. The picture keeps
 * what was drawn, so it has to be cleared between two draws that are judged separately. The
 * animation and popup tests also use the fixture's real window, for its timer messages and as the
 * parent of the popups.
 */
#include <gtest/gtest.h>

#include "table_draw_fixture.h"

#include "game/common/game_state_seats.h"
#include "game/views/member_popup.h"
#include "game/views/table_score_panel.h"

namespace
{
::testing::Environment* const g_skin = ::testing::AddGlobalTestEnvironment(new SkinEnvironment);

// Whether the cell of the skin bitmap sits at (x, y) of the picture: every
// pixel that is not the key colour is the bitmap's.
bool ShowsCell(CDC& picture, const char* bitmapName, int cellX, int x, int y, int width, int height)
{
    // The handle belongs to this function once returned: it is selected out of the context and
    // deleted before the result is given.
    HBITMAP bitmap = skinppGetBitmapRes(bitmapName);
    if (!bitmap)
        return false;
    CDC source;
    source.CreateCompatibleDC(&picture);
    HGDIOBJ old = ::SelectObject(source.GetSafeHdc(), bitmap);
    // A cell made up only of the key colour would match any picture, so at least one compared
    // pixel is required.
    int opaque = 0;
    bool same = true;
    for (int j = 0; j < height && same; ++j)
        for (int i = 0; i < width && same; ++i)
        {
            // Cells lie side by side in one row, so only x is offset. Reading outside the bitmap
            // gives CLR_INVALID, which no pixel inside the picture equals, so a bitmap that is too
            // small fails.
            const COLORREF c = source.GetPixel(cellX + i, j);
            if (c == TABLE_MARK_KEY_COLOUR)
                continue;
            ++opaque;
            same = picture.GetPixel(x + i, y + j) == c;
        }
    ::SelectObject(source.GetSafeHdc(), old);
    ::DeleteObject(bitmap);
    return same && opaque > 0;
}

class TableDraw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_table.CreateEx(0, nullptr, "table", WS_OVERLAPPEDWINDOW, CRect(0, 0, W, H), nullptr, 0));
        // The banner is placed from the played-card area, so the layouts are set before a test
        // asks for a rectangle.
        m_table.m_area.ResetHandLayout();
        m_table.m_area.ResetPlayedLayout();
        m_table.m_marks.LoadSkinBitmaps();
    }
    void TearDown() override { m_table.DestroyWindow(); }
    CDrawTable m_table;
};
}  // namespace

TEST_F(TableDraw, BannerOnlyWhileAutomaticPlayWithTheMaxDelayBannerPastThree)
{
    TableMarksState state;
    const CRect banner = m_table.m_marks.GetBannerRect();
    ASSERT_EQ(banner.Width(), 250);
    EXPECT_EQ(banner.left, (W - 250) / 2);
    EXPECT_EQ(banner.top, m_table.m_area.GetPlayedAreaRect(SEAT_BOTTOM).top - 65);

    // A default state draws nothing. The later counts over the whole picture depend on this, since
    // they set only the fields they are about.
    m_table.m_marks.Draw(&m_table.m_picture, state);
    EXPECT_EQ(m_table.Drawn(CRect(0, 0, W, H)), 0);

    state.autoPlay = true;
    // Three is the last count that shows the ordinary banner; four brings the other bitmap.
    state.autoPlayCount = 3;
    m_table.m_marks.Draw(&m_table.m_picture, state);
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "TG", 0, banner.left, banner.top, 250, 35));
    // Equal counts inside the banner and over the whole picture mean that nothing was drawn
    // outside it.
    EXPECT_EQ(m_table.Drawn(banner), m_table.Drawn(CRect(0, 0, W, H)));

    m_table.Clear();
    state.autoPlayCount = 4;
    m_table.m_marks.Draw(&m_table.m_picture, state);
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "MaxDelay", 0, banner.left, banner.top, 250, 35));

    // A partial repaint elsewhere leaves the banner out.
    m_table.Clear();
    m_table.m_marks.DrawBannerLayer(&m_table.m_picture, CRect(0, 0, 50, 50), state);
    EXPECT_EQ(m_table.Drawn(banner), 0);
    // The repainted area need only touch the banner: a 5 by 5 corner is enough to have it drawn.
    m_table.m_marks.DrawBannerLayer(&m_table.m_picture, CRect(banner.left, banner.top, banner.left + 5, banner.top + 5),
                                    state);
    EXPECT_GT(m_table.Drawn(banner), 0);
}

TEST_F(TableDraw, PointsCounterShowsItsDigitCells)
{
    TableMarksState state;
    state.pointsInPlay = 105;
    m_table.m_marks.Draw(&m_table.m_picture, state);
    // A digit's cell starts at 18 times the digit: 105 uses the cells at 18, 0 and 90, placed 18
    // pixels apart from W - 72.
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "gain", 18 * 1, W - 72, 2, 18, 28));
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "gain", 18 * 0, W - 54, 2, 18, 28));
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "gain", 18 * 5, W - 36, 2, 18, 28));
    EXPECT_EQ(m_table.Drawn(CRect(0, 0, W, H)), m_table.Drawn(m_table.m_marks.GetPointsCounterRect()));

    m_table.Clear();
    state.pointsInPlay = 60;
    m_table.m_marks.Draw(&m_table.m_picture, state);
    // No leading zero: with 60 points the hundreds cell stays bare ground.
    EXPECT_EQ(m_table.Drawn(CRect(W - 72, 2, W - 54, 30)), 0);
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "gain", 18 * 6, W - 54, 2, 18, 28));
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "gain", 0, W - 36, 2, 18, 28));
}

// The score panel: its picture in the corner, the base score and the own
// team's points in the first strip, the other team's in the second.
TEST_F(TableDraw, ScorePanelShowsTheBaseScoreAndBothTeamsPoints)
{
    CScorePanel panel;
    panel.LoadPanelBitmaps();
    const CRect rect = panel.GetPanelRect();
    ASSERT_FALSE(rect.IsRectEmpty());
    PanelFigures figures;
    figures.baseScore = 105;
    figures.ownTeam = 30;
    figures.otherTeam = 0;
    panel.PaintScorePanel(&m_table.m_picture, figures);
    // Cells overlap by a pixel: the earlier ones are compared without it.
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "Num1", 13 * 1, 84, 12, 12, 20));
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "Num1", 13 * 0, 96, 12, 12, 20));
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "Num1", 13 * 5, 108, 12, 13, 20));
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "Num1", 13 * 3, 70, 62, 12, 20));
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "Num1", 13 * 0, 82, 62, 13, 20));
    // Unlike the points counter, the panel does draw a zero, and the other team's figure comes
    // from a bitmap of its own.
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "Num2", 13 * 0, 70, 85, 13, 20));
    EXPECT_EQ(m_table.Drawn(CRect(0, 0, W, H)), m_table.Drawn(rect));
}

TEST_F(TableDraw, ReadyMarksOfReadySeatsWhileShownAndAllowed)
{
    TableMarksState state;
    state.readyShown = true;
    m_table.m_plates.MarkReady(0);  // own chair 2: chair 0 sits at the top
    const int top = ChairToSeat(2, 0);
    // Marks are placed by seat but reported by chair, so chair 0 is converted with the own chair
    // that the fixture's table answers, 2.
    const CRect mark = m_table.m_marks.GetReadyMarkRect(top);
    ASSERT_EQ(mark.Width(), 86);
    ASSERT_EQ(mark.Height(), 39);
    m_table.m_marks.Draw(&m_table.m_picture, state);
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "ready", 0, mark.left, mark.top, 86, 39));
    EXPECT_EQ(m_table.Drawn(CRect(0, 0, W, H)), m_table.Drawn(mark));

    // Chair 0 stays marked ready in both rounds. Round 0 is shown but not allowed, round 1 allowed
    // but not shown; either one alone draws nothing. The draw above left readyAllowed at its
    // default, which is therefore true.
    for (int variant = 0; variant < 2; ++variant)
    {
        m_table.Clear();
        state.readyShown = variant == 0;
        state.readyAllowed = variant == 1;
        m_table.m_marks.Draw(&m_table.m_picture, state);
        EXPECT_EQ(m_table.Drawn(CRect(0, 0, W, H)), 0) << variant;
    }
}

TEST_F(TableDraw, FinishingPlacesBesideTheirChairsPlates)
{
    TableMarksState state;
    // Places are indexed by chair and count from 1: place 1 is the cell at 0 of the strip, place 4
    // the cell at 180.
    state.places[2] = 1;  // the own chair: the bottom plate
    state.places[1] = 4;  // chair 1: the right seat
    state.places[3] = 9;  // not a place: nothing
    m_table.m_marks.Draw(&m_table.m_picture, state);
    const CRect own = m_table.m_marks.GetPlaceRectOfChair(2);
    const CRect other = m_table.m_marks.GetPlaceRectOfChair(1);
    const CRect plate = m_table.m_plates.GetPlateRect(SEAT_BOTTOM);
    EXPECT_EQ(own.Width(), 60);
    EXPECT_EQ(own.bottom, plate.top - 3);
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "sy", 0, own.left, own.top, 60, 24));
    EXPECT_TRUE(ShowsCell(m_table.m_picture, "sy", 180, other.left, other.top, 60, 24));
    // The sum covers the whole picture, so it also proves that place 9 and the untouched chair 0
    // drew nothing.
    EXPECT_EQ(m_table.Drawn(CRect(0, 0, W, H)), m_table.Drawn(own) + m_table.Drawn(other));
    EXPECT_TRUE(m_table.m_marks.GetPlaceRectOfChair(4).IsRectEmpty());
}

TEST_F(TableDraw, WaitAnimationStepsOnItsTimerAndStops)
{
    m_table.m_wait.LoadFrames(SkinFolder().c_str());
    const CRect r = m_table.m_wait.GetRect();
    EXPECT_EQ(r, CRect(W / 2 - 147, 3 * H / 4 - 14, W / 2 + 148, 3 * H / 4 + 14));

    m_table.m_wait.Draw(&m_table.m_picture);
    EXPECT_EQ(m_table.Drawn(r), 0);  // off: nothing

    // This starts a real timer on the window, but its messages arrive only through a message loop,
    // and none runs before the one further down. The ticks sent by hand are therefore the only
    // ones counted.
    m_table.m_wait.Set(true);
    EXPECT_EQ(m_table.m_wait.GetFrame(), 0);
    m_table.m_wait.Draw(&m_table.m_picture);
    EXPECT_GT(m_table.Drawn(r), 0);
    EXPECT_EQ(m_table.Drawn(CRect(0, 0, W, H)), m_table.Drawn(r));

    for (int tick = 1; tick <= 5; ++tick)
    {
        // SendMessage runs OnTimer before it returns, so the frame can be read at once: 1, 2, 3,
        // 0, 1.
        m_table.SendMessage(WM_TIMER, WAIT_ANIM_TIMER, 0);
        EXPECT_EQ(m_table.m_wait.GetFrame(), tick % 4);
    }
    // Another window timer is not the animation's.
    EXPECT_FALSE(m_table.m_wait.OnTimer(WAIT_ANIM_TIMER + 1));
    EXPECT_EQ(m_table.m_timerTicks, 5);

    // Its own timer really runs on the window.
    MSG msg;
    const DWORD start = ::GetTickCount();
    // The unsigned difference stays right when the tick count wraps around. The loop ends at the
    // first real tick, the sixth in all, or gives up after 30 seconds.
    while (m_table.m_timerTicks < 6 && ::GetTickCount() - start < 30000)
    {
        if (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        else
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    EXPECT_EQ(m_table.m_timerTicks, 6);

    m_table.m_wait.Set(false);
    // KillTimer returns false when the window has no such timer, which shows that Set(false)
    // removed it.
    EXPECT_FALSE(m_table.KillTimer(WAIT_ANIM_TIMER));  // already gone
    const int frame = m_table.m_wait.GetFrame();
    // A timer message already queued can still arrive after its timer is killed; it must not move
    // the frame.
    m_table.SendMessage(WM_TIMER, WAIT_ANIM_TIMER, 0);
    EXPECT_EQ(m_table.m_wait.GetFrame(), frame);
    m_table.Clear();
    m_table.m_wait.Draw(&m_table.m_picture);
    EXPECT_EQ(m_table.Drawn(r), 0);
}

TEST_F(TableDraw, MissingFramesDrawNothing)
{
    m_table.m_wait.LoadFrames("Z:\\no\\such\\folder");
    m_table.m_wait.Set(true);
    m_table.m_wait.Draw(&m_table.m_picture);
    EXPECT_EQ(m_table.Drawn(CRect(0, 0, W, H)), 0);
    // Turned off here so that the timer is gone before TearDown destroys the window.
    m_table.m_wait.Set(false);
}

TEST_F(TableDraw, MemberPopupOpensBesideTheIconAndASecondClickCloses)
{
    CWnd popup;
    // Created without WS_VISIBLE, so the first toggle has to open it.
    ASSERT_TRUE(popup.CreateEx(0, "STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), &m_table, 0));
    const RECT first = {30, 40, 250, 240};
    ASSERT_TRUE(ToggleMemberPopup(&popup, first));
    // The style bit is read because the parent window is never shown.
    EXPECT_TRUE(popup.GetStyle() & WS_VISIBLE);
    CRect at;
    popup.GetWindowRect(&at);
    // The rectangle passed to the toggle is in the parent's client coordinates, so the popup's
    // screen position is converted before comparing.
    m_table.ScreenToClient(&at);
    EXPECT_EQ(at, CRect(first));

    const RECT second = {300, 10, 520, 210};
    // The return value tells whether the popup is open afterwards. An open popup closes whatever
    // rectangle is passed, and the next call opens it at the new one.
    EXPECT_FALSE(ToggleMemberPopup(&popup, second));
    EXPECT_FALSE(popup.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(ToggleMemberPopup(&popup, second));
    popup.GetWindowRect(&at);
    m_table.ScreenToClient(&at);
    EXPECT_EQ(at, CRect(second));
    HideMemberPopup(&popup);
    EXPECT_FALSE(popup.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(ToggleMemberPopup(nullptr, second));
}

TEST_F(TableDraw, PurchasePopupToggles)
{
    CBuyMembershipPopup buy;
    ASSERT_TRUE(buy.Toggle(&m_table, ""));
    ASSERT_TRUE(buy.IsOpen());
    // Either link to the table is accepted: GetParent covers a child dialog, GW_OWNER an owned
    // one.
    EXPECT_EQ(::GetParent(buy.GetDialog()->GetSafeHwnd()) == m_table.GetSafeHwnd()
                  || ::GetWindow(buy.GetDialog()->GetSafeHwnd(), GW_OWNER) == m_table.GetSafeHwnd(),
              true);
    EXPECT_FALSE(buy.Toggle(&m_table, ""));
    EXPECT_FALSE(buy.IsOpen());
}
