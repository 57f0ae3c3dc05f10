// Drawing the seat plates and the turn clock.
#include "game/views/seat_plate_overlay.h"

#include <cstdio>

#include "framework/app/transparent_blit.h"
#include "game/views/colour_key_blits.h"
#include "game/views/card_area.h"

namespace
{
// The whole bitmap stretched onto rect, its key-coloured pixels left out.
void StretchKeyed(CDC* dc, const CRect& rect, CBitmap& bitmap, COLORREF key)
{
    // A plate bitmap that is not loaded, or an empty rectangle, draws nothing. The bitmap's own
    // size is needed as the source size, so that all of it is scaled onto rect.
    BITMAP info = {};
    if (!bitmap.GetSafeHandle() || !bitmap.GetBitmap(&info) || rect.IsRectEmpty())
        return;
    TransparentBltBitmap(dc, rect.left, rect.top, rect.Width(), rect.Height(), &bitmap, 0, 0, info.bmWidth,
                         info.bmHeight, key);
}

CRect ToRect(const CardAreaRect& r)
{
    return CRect(r.left, r.top, r.right, r.bottom);
}

TextExtent Measure(CDC* dc, CFont& font, const CString& text)
{
    // The font is selected for measuring only and the former one put back, so DrawPlate can
    // measure in several fonts before it draws anything.
    HGDIOBJ old = dc->SelectObject(&font);
    const CSize size = dc->GetTextExtent(text);
    dc->SelectObject(old);
    TextExtent extent;
    extent.cx = size.cx;
    extent.cy = size.cy;
    return extent;
}

void PutText(CDC* dc, CFont& font, int x, int y, const CString& text)
{
    HGDIOBJ old = dc->SelectObject(&font);
    dc->TextOut(x, y, text);
    dc->SelectObject(old);
}
}  // namespace

CRect CSeatPlateOverlay::GetPlateRect(int seat)
{
    CCardArea* area = m_canvas->GetCardArea();
    // The leading :: is needed: inside the class the member of the same name hides the free
    // function. Without a card area the normal screen's layout is used.
    return ToRect(::GetPlateRect(seat, m_canvas->GetViewWidth(), m_canvas->GetViewHeight(),
                                 area && area->IsSmallScreen()));
}

CRect CSeatPlateOverlay::GetClockRect(int seat)
{
    CCardArea* area = m_canvas->GetCardArea();
    // Unlike the plate, the clock also depends on whether the partner's hand is shown, so its
    // place can change during a game.
    return ToRect(::GetClockRect(seat, m_canvas->GetViewWidth(), m_canvas->GetViewHeight(),
                                 area && area->IsSmallScreen(), area && area->IsPartnerHandShown()));
}

void CSeatPlateOverlay::DrawPlateBackground(CDC* dc, int seat, const CRect& plate)
{
    // The top and bottom seats use the horizontal bitmap, the other two the vertical one.
    const bool across = seat == SEAT_TOP || seat == SEAT_BOTTOM;
    StretchKeyed(dc, plate, across ? m_horizontalPlate : m_verticalPlate, PLATE_KEY_COLOUR);
}

void CSeatPlateOverlay::DrawPlate(CDC* dc, int seat)
{
    if (!dc || seat < 0 || seat >= 4 || !m_canvas->GetCanvasWnd())
        return;
    SeatPlate& plate = m_plates[seat];
    const CRect rect = GetPlateRect(seat);
    DrawPlateBackground(dc, seat, rect);
    const int oldMode = dc->SetBkMode(TRANSPARENT);

    CCardArea* area = m_canvas->GetCardArea();
    // The hand count goes into the text and is read afresh at each draw, so a changed count shows
    // only after a repaint. Without a card area it is 0.
    const std::string text = FormatPlateText(plate.name, area ? area->GetHandCount(seat) : 0);
    // Text too long for the field is cut here. Measuring and drawing both use the cut copy, so the
    // layout fits what is shown.
    std::snprintf(plate.displayText, sizeof plate.displayText, "%s", text.c_str());
    const int font = GetFontIndex(seat);
    CString display(plate.displayText);
    CString score;
    score.Format("%d", plate.score);
    const CString word("分");
    CardAreaRect r;
    r.left = rect.left;
    r.top = rect.top;
    r.right = rect.right;
    r.bottom = rect.bottom;
    // The sizes come from the same fonts that draw the texts below. The score is measured even
    // when it is 0 and will not be drawn.
    const PlateTextPositions at = LayoutPlateText(
        seat, r, m_canvas->GetViewWidth(), m_canvas->GetViewHeight(), Measure(dc, m_plainFonts[font], display),
        Measure(dc, m_boldFonts[font], score), Measure(dc, m_plainFonts[font], word));
    plate.nameX = at.nameX;
    plate.nameY = at.nameY;
    plate.scoreX = at.scoreX;
    plate.scoreY = at.scoreY;
    plate.wordX = at.wordX;
    plate.wordY = at.wordY;

    // oldColour keeps the colour the DC came with. The score's colour change below does not save
    // anything, so the restore at the end goes back to the caller's colour.
    const COLORREF oldColour = dc->SetTextColor(plate.highlight ? PLATE_TEXT_HIGHLIGHT : PLATE_TEXT_PLAIN);
    PutText(dc, m_plainFonts[font], at.nameX, at.nameY, display);
    // A score of 0 leaves out both the number and the word after it. Any other score is in the
    // highlight colour, whether or not the plate is highlighted.
    if (plate.score != 0)
    {
        dc->SetTextColor(PLATE_TEXT_HIGHLIGHT);
        PutText(dc, m_boldFonts[font], at.scoreX, at.scoreY, score);
        PutText(dc, m_plainFonts[font], at.wordX, at.wordY, word);
    }
    dc->SetTextColor(oldColour);
    dc->SetBkMode(oldMode);
}

void CSeatPlateOverlay::RepaintPlate(int seat)
{
    // Checked here as well as in DrawPlate, because the plate's rectangle is worked out before
    // DrawPlate is reached.
    if (seat < 0 || seat >= 4)
        return;
    CTableRepaint repaint(m_canvas, GetPlateRect(seat));
    if (CDC* dc = repaint.GetDC())
        DrawPlate(dc, seat);
}

void CSeatPlateOverlay::DrawClock(CDC* dc)
{
    // If the digits bitmap could not be loaded, the clock is simply not drawn.
    if (!dc || !m_clock.IsVisible() || !m_clockDigits.GetSafeHandle())
        return;
    const CRect rect = GetClockRect(m_clock.GetClockSeat());
    if (rect.IsRectEmpty())
        return;
    int first = 0, second = 0;
    GetClockDigits(m_clock.GetSecondsLeft(), &first, &second);
    CDC digits;
    if (!digits.CreateCompatibleDC(dc))
        return;
    HGDIOBJ old = digits.SelectObject(&m_clockDigits);
    // The digits stand side by side in one bitmap, so digit n begins n widths in: a 2 is copied
    // from CLOCK_DIGIT_WIDTH * 2.
    TransparentBlitDC(dc, rect.left, rect.top, CLOCK_DIGIT_WIDTH, CLOCK_DIGIT_HEIGHT, &digits,
                      CLOCK_DIGIT_WIDTH * first, 0, CLOCK_KEY_COLOUR);
    TransparentBlitDC(dc, rect.left + CLOCK_DIGIT_STEP, rect.top, CLOCK_DIGIT_WIDTH, CLOCK_DIGIT_HEIGHT, &digits,
                      CLOCK_DIGIT_WIDTH * second, 0, CLOCK_KEY_COLOUR);
    // A bitmap can be selected into only one DC at a time, so it is released for the next draw
    // before this DC goes.
    digits.SelectObject(old);
}

void CSeatPlateOverlay::RepaintClock()
{
    CTableRepaint repaint(m_canvas, GetClockRect(m_clock.GetClockSeat()));
    CDC* dc = repaint.GetDC();
    // At 0 the clock is no longer drawn.
    if (dc && m_clock.GetSecondsLeft() != 0)
        DrawClock(dc);
}

void CSeatPlateOverlay::EraseClock(int seat)
{
    // No clock is drawn over the repainted place, as in RepaintClock at 0. The seat is passed in,
    // so a place other than the clock's current one can be cleared.
    CTableRepaint repaint(m_canvas, GetClockRect(seat));
}
