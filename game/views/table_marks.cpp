// Drawing the play area's marks.
#include "game/views/table_marks.h"

#include "game/views/colour_key_blits.h"
#include "game/common/game_state_seats.h"
#include "game/common/table_marks_layout.h"
#include "game/views/card_area.h"
#include "game/views/seat_plate_overlay.h"
#include "platform/skin/skin_api.h"

namespace
{
CRect ToRect(const CardAreaRect& r)
{
    return CRect(r.left, r.top, r.right, r.bottom);
}

CardAreaRect FromRect(const CRect& r)
{
    CardAreaRect out;
    out.left = r.left;
    out.top = r.top;
    out.right = r.right;
    out.bottom = r.bottom;
    return out;
}

// The old bitmap goes first, so that the wrapper is empty when the new handle is attached. If the
// skin has no such bitmap it stays empty, and DrawCell then draws nothing.
void LoadBitmap(CBitmap& bitmap, const char* name)
{
    bitmap.DeleteObject();
    if (HBITMAP b = skinppGetBitmapRes(name))
        bitmap.Attach(b);
}
}

void CTableMarks::LoadSkinBitmaps()
{
    LoadBitmap(m_banner, "TG");
    LoadBitmap(m_maxDelay, "MaxDelay");
    LoadBitmap(m_digits, "gain");
    LoadBitmap(m_ready, "ready");
    LoadBitmap(m_places, "sy");
}

// A bitmap that is not loaded counts as 0 by 0, so the layout functions can be called without a
// check.
CSize CTableMarks::SizeOf(CBitmap& bitmap)
{
    BITMAP info = {};
    if (!bitmap.GetSafeHandle() || !bitmap.GetBitmap(&info))
        return CSize(0, 0);
    return CSize(info.bmWidth, info.bmHeight);
}

// Cuts one cell from a strip whose cells lie side by side: cellX is the left edge of the cell and
// its top is always 0.
void CTableMarks::DrawCell(CDC* dc, CBitmap& bitmap, int x, int y, int width, int height, int cellX)
{
    if (!dc || !bitmap.GetSafeHandle())
        return;
    TransparentBltBitmap(dc, x, y, width, height, &bitmap, cellX, 0, width, height, TABLE_MARK_KEY_COLOUR);
}

CRect CTableMarks::GetBannerRect()
{
    CCardArea* area = m_canvas->GetCardArea();
    // The banner's place depends on the played cards of the bottom seat; with no card area yet,
    // their top counts as 0.
    const int playedTop = area ? area->GetPlayedAreaRect(SEAT_BOTTOM).top : 0;
    return ToRect(::GetBannerRect(m_canvas->GetViewWidth(), playedTop));
}

CRect CTableMarks::GetPointsCounterRect()
{
    return ToRect(::GetPointsCounterRect(m_canvas->GetViewWidth()));
}

CRect CTableMarks::GetReadyMarkRect(int seat)
{
    const CSize size = SizeOf(m_ready);
    return ToRect(::GetReadyMarkRect(seat, m_canvas->GetViewWidth(), m_canvas->GetViewHeight(), size.cx, size.cy));
}

CRect CTableMarks::GetPlaceRectOfChair(int chair)
{
    CSeatPlateOverlay* plates = m_canvas->GetSeatPlates();
    if (!plates || chair < 0 || chair >= 4)
        return CRect();
    // Places are kept by chair but plates by seat, and which seat shows a chair depends on the
    // player's own chair.
    const int seat = ChairToSeat(m_canvas->GetOwnChair(), chair);
    const CSize size = SizeOf(m_places);
    return ToRect(::GetPlaceRect(seat, FromRect(plates->GetPlateRect(seat)), size.cx, size.cy));
}

void CTableMarks::DrawBanner(CDC* dc, const TableMarksState& state)
{
    if (!state.autoPlay)
        return;
    const CRect r = GetBannerRect();
    // At exactly BANNER_MAX_DELAY_COUNT the normal banner still shows; one more switches to the
    // other picture, drawn at the same place and size.
    CBitmap& bitmap = state.autoPlayCount > BANNER_MAX_DELAY_COUNT ? m_maxDelay : m_banner;
    DrawCell(dc, bitmap, r.left, r.top, BANNER_WIDTH, BANNER_HEIGHT, 0);
}

void CTableMarks::DrawBannerLayer(CDC* dc, const CRect& rect, const TableMarksState& state)
{
    if (state.autoPlay && RectsOverlap(rect, GetBannerRect()))
        DrawBanner(dc, state);
}

void CTableMarks::DrawPointsCounter(CDC* dc, int points)
{
    PointsDigit digits[3];
    // There is room for three digits, so GetPointsDigits must not return more. Each digit picks
    // its cell by value: a 7 is cut from 7 * POINTS_DIGIT_WIDTH.
    const int n = GetPointsDigits(points, m_canvas->GetViewWidth(), digits);
    for (int i = 0; i < n; ++i)
        DrawCell(dc, m_digits, digits[i].x, 2, POINTS_DIGIT_WIDTH, POINTS_DIGIT_HEIGHT,
                 POINTS_DIGIT_WIDTH * digits[i].digit);
}

void CTableMarks::DrawReadyMarks(CDC* dc, const TableMarksState& state)
{
    CSeatPlateOverlay* plates = m_canvas->GetSeatPlates();
    // All the conditions must hold before a seat is looked at; after that each seat's own mark on
    // its plate decides.
    if (!state.readyShown || !state.readyAllowed || !plates)
        return;
    const CSize size = SizeOf(m_ready);
    for (int seat = 0; seat < 4; ++seat)
    {
        if (!plates->HasReadyMark(seat))
            continue;
        const CRect r = GetReadyMarkRect(seat);
        DrawCell(dc, m_ready, r.left, r.top, size.cx, size.cy, 0);
    }
}

void CTableMarks::DrawPlaces(CDC* dc, const int places[4])
{
    const CSize size = SizeOf(m_places);
    for (int chair = 0; chair < 4; ++chair)
    {
        // GetPlaceCellX is given the width of the whole strip and answers with the left edge of
        // the cell; a negative answer means this chair has no mark to draw.
        const int cellX = GetPlaceCellX(places[chair], size.cx);
        if (cellX < 0)
            continue;
        const CRect r = GetPlaceRectOfChair(chair);
        DrawCell(dc, m_places, r.left, r.top, r.Width(), r.Height(), cellX);
    }
}

void CTableMarks::Draw(CDC* dc, const TableMarksState& state)
{
    // Later marks cover earlier ones where they overlap.
    DrawBanner(dc, state);
    DrawPointsCounter(dc, state.pointsInPlay);
    DrawReadyMarks(dc, state);
    DrawPlaces(dc, state.places);
}
