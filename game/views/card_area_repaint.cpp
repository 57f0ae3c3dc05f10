// Partial repaints of hands, played cards and the deck: the rectangle's
// background, every layer that overlaps it, one copy to the screen.
#include "game/views/card_area.h"

#include "game/common/game_state_seats.h"
#include "game/views/seat_plate_overlay.h"

// Redraws the seat's whole hand area, not just the cards now in it, so that places where cards
// have gone are covered too. The layers go from bottom to top: score panel, adjacent hands, seat
// plates, then the hand itself.
void CCardArea::RepaintSeat(int seat)
{
    if (!ValidSeat(seat))
        return;
    const CRect rect = GetHandAreaRect(seat);
    CTableRepaint repaint(m_canvas, rect);
    CDC* dc = repaint.GetDC();
    if (!dc)
        return;
    m_canvas->DrawScorePanelLayer(dc, rect);
    int a = -1, b = -1;
    GetAdjacentSeats(seat, &a, &b);
    // Set when the own hand is one of the overlapping neighbours; it is then drawn a second time
    // at the end, since the seat's hand has covered it.
    bool ownBeside = false;
    for (int side : {a, b})
    {
        if (!RectsOverlap(rect, GetHandAreaRect(side)))
            continue;
        DrawHand(dc, side);
        ownBeside = ownBeside || side == SEAT_BOTTOM;
    }
    CSeatPlateOverlay* plates = m_canvas->GetSeatPlates();
    if (seat == SEAT_BOTTOM && plates)
    {
        // The plates are drawn before the hand, so the own cards lie over them.
        for (int plate : {SEAT_LEFT, SEAT_BOTTOM})
        {
            if (RectsOverlap(rect, plates->GetPlateRect(plate)))
                plates->DrawPlate(dc, plate);
        }
    }
    DrawHand(dc, seat);
    // The own hand stays on top of its neighbours.
    if (ownBeside)
        DrawHand(dc, SEAT_BOTTOM);
}

// The rectangle comes from the cards now in the list, so this shows new cards but does not clear
// the place of cards already removed.
void CCardArea::RepaintPlayedCards(int seat)
{
    const CRect rect = GetPlayedRect(seat);
    if (rect.IsRectEmpty())
        return;
    CTableRepaint repaint(m_canvas, rect);
    if (CDC* dc = repaint.GetDC())
        DrawPlayedCards(dc, seat);
}

// Paints what lies around and under the seat's played cards without the cards themselves. The list
// must still hold them, since it supplies the rectangle.
void CCardArea::ErasePlayedArea(int seat)
{
    const CRect rect = GetPlayedRect(seat);
    if (rect.IsRectEmpty())
        return;
    CTableRepaint repaint(m_canvas, rect);
    CDC* dc = repaint.GetDC();
    if (!dc)
        return;
    m_canvas->DrawBannerLayer(dc, rect);
    // Other seats' cards and the deck may reach into the rectangle and would be wiped with the
    // background unless drawn again.
    for (int other = 0; other < SEAT_COUNT; ++other)
    {
        if (other != seat && RectsOverlap(rect, GetPlayedRect(other)))
            DrawPlayedCards(dc, other);
    }
    if (RectsOverlap(rect, GetDeckAreaRect()))
        DrawDeck(dc);
}

void CCardArea::ErasePlayedCards(int seat)
{
    if (GetPlayedCount(seat) == 0)
        return;
    // Erasing goes before clearing: with an empty list the rectangle would be empty and the old
    // cards would stay on the screen.
    ErasePlayedArea(seat);
    ClearPlayedCards(seat);
}

// Clears the table but for one seat. A number that matches no seat spares none of them.
void CCardArea::ClearPlayedExcept(int seat)
{
    for (int other = 0; other < SEAT_COUNT; ++other)
    {
        if (other != seat)
            ErasePlayedCards(other);
    }
}

void CCardArea::RepaintDeckArea()
{
    CTableRepaint repaint(m_canvas, GetDeckAreaRect());
    if (CDC* dc = repaint.GetDC())
        DrawDeck(dc);
}

// Repaints the small part of the deck that changes at step n of the deal, instead of the whole
// deck area. An empty rectangle from the deck means that this step changes nothing on the screen.
void CCardArea::RepaintDeckCard(int n)
{
    const CardAreaRect r =
        m_deck.GetDealRepaintRect(n, m_canvas->GetViewWidth(), m_canvas->GetViewHeight(), IsSmallScreen());
    const CRect rect(r.left, r.top, r.right, r.bottom);
    if (rect.IsRectEmpty())
        return;
    CTableRepaint repaint(m_canvas, rect);
    CDC* dc = repaint.GetDC();
    if (!dc)
        return;
    if (CCardDeck::DrawsTopCard(n))
    {
        const CRect area = GetDeckAreaRect();
        const CardSlot& top = m_deck.GetSlot(n);
        DrawCard(dc, area.left + top.x, area.top + top.y, GetDeckCardArt());
    }
    // The hands come after the deck card, so where both meet the hand lies on top.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
    {
        if (RectsOverlap(rect, GetHandRect(seat)))
            DrawHand(dc, seat);
    }
}

// Shows a card that has already been put into its slot, since both branches take their rectangle
// from the slots. The own hand is redrawn over all its cards, the other seats only within the new
// card's rectangle.
void CCardArea::RepaintDealtCard(int seat, int slot)
{
    if (!ValidSeat(seat) || !ValidSlot(slot))
        return;
    if (seat == SEAT_BOTTOM)
    {
        CTableRepaint repaint(m_canvas, GetHandRect(SEAT_BOTTOM));
        if (CDC* dc = repaint.GetDC())
            DrawHand(dc, SEAT_BOTTOM);
        return;
    }
    const CardSlot* s = GetHandSlot(seat, slot);
    // The rectangle below has the size of a card back, so a face-up card is left out here.
    if (!s->present || s->faceUp)
        return;
    const CRect area = GetHandAreaRect(seat);
    const CardArt back = GetHandBackArt(seat);
    const CRect rect(area.left + s->x, area.top + s->y, area.left + s->x + back.width,
                     area.top + s->y + back.height);
    // The new card lies on the seat's earlier ones.
    CTableRepaint repaint(m_canvas, rect);
    if (CDC* dc = repaint.GetDC())
        DrawHand(dc, seat);
}
