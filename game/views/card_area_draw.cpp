// Hands, played cards and the deck as layers of the play area.
#include "game/views/card_area.h"


namespace
{
// DSna: destination AND NOT source.
const DWORD ROP_DSNA = 0x00220326;

// Monochrome sources: set bits become white, clear bits black.
void SetMonoColours(HDC dc, COLORREF* oldBk, COLORREF* oldText)
{
    *oldBk = ::SetBkColor(dc, RGB(255, 255, 255));
    *oldText = ::SetTextColor(dc, RGB(0, 0, 0));
}
}  // namespace

// Returns the card picture with black wherever the mask is white, so that DrawCard can OR it onto
// the table without disturbing the surroundings. The work is done once for each key and later
// calls take the bitmap from m_prepared. The caller must already have checked the ids, and gets
// null when a device context or bitmap could not be made.
HBITMAP CCardArea::PreparedPicture(const CardArt& art, HDC like, HDC mask)
{
    // Four 16-bit fields share the key: picture id, mask id, width and height from the top down. A
    // card of 71 by 96 gives 0x00470060 in the low half. The same picture with another mask or
    // size therefore gets an entry of its own.
    const std::uint64_t key = static_cast<std::uint64_t>(art.bitmap) << 48 | static_cast<std::uint64_t>(art.mask) << 32
                              | static_cast<std::uint64_t>(art.width & 0xffff) << 16
                              | static_cast<std::uint64_t>(art.height & 0xffff);
    const auto found = m_prepared.find(key);
    if (found != m_prepared.end())
        return found->second;
    HDC picture = ::CreateCompatibleDC(like);
    HDC dc = ::CreateCompatibleDC(like);
    // The table of bitmaps starts at IDB_CARD_FIRST, so the id is turned into an index by
    // subtraction.
    HGDIOBJ oldPicture = picture ? ::SelectObject(picture, m_bitmaps[art.bitmap - IDB_CARD_FIRST]) : nullptr;
    // Compatible with the picture's context while the card is selected there. A fresh memory
    // context holds a monochrome bitmap, and asking that one would lose the colours.
    HBITMAP prepared = oldPicture && dc ? ::CreateCompatibleBitmap(picture, art.width, art.height) : nullptr;
    if (prepared)
    {
        HGDIOBJ old = ::SelectObject(dc, prepared);
        ::BitBlt(dc, 0, 0, art.width, art.height, picture, 0, 0, SRCCOPY);
        COLORREF bk, text;
        // The blit below clears the pixels where the expanded mask is white and keeps those where
        // it is black, which needs exactly these two colours.
        SetMonoColours(dc, &bk, &text);
        ::BitBlt(dc, 0, 0, art.width, art.height, mask, 0, 0, ROP_DSNA);
        ::SelectObject(dc, old);
        // Null is not stored, so a card whose bitmap could not be created is tried again the next
        // time it is drawn.
        m_prepared[key] = prepared;
    }
    // A bitmap can be selected into one device context at a time, so the shared card bitmap has to
    // be released before the context goes.
    if (oldPicture)
        ::SelectObject(picture, oldPicture);
    if (picture)
        ::DeleteDC(picture);
    if (dc)
        ::DeleteDC(dc);
    return prepared;
}

// Draws one card with its top left corner at x, y in two blits, an AND with the mask and an OR
// with the prepared picture. Art that is out of range or cannot be prepared leaves the target
// unchanged.
void CCardArea::DrawCard(CDC* dc, int x, int y, const CardArt& art)
{
    // Both ids become indexes into m_bitmaps below, so anything outside the range must stop here.
    if (!art.bitmap || art.bitmap < IDB_CARD_FIRST || art.bitmap > IDB_CARD_LAST || art.mask < IDB_CARD_FIRST
        || art.mask > IDB_CARD_LAST || art.width <= 0 || art.height <= 0)
        return;
    CBitmap& picture = m_bitmaps[art.bitmap - IDB_CARD_FIRST];
    CBitmap& mask = m_bitmaps[art.mask - IDB_CARD_FIRST];
    // Without the library's bitmaps cards are drawn as nothing.
    if (!picture.GetSafeHandle() || !mask.GetSafeHandle())
        return;
    HDC d = dc->GetSafeHdc();
    // The mask is held first because PreparedPicture reads it while building the picture.
    HDC maskDC = m_maskDC.Hold(d, mask);
    HBITMAP prepared = maskDC ? PreparedPicture(art, d, maskDC) : nullptr;
    HDC pictureDC = prepared ? m_pictureDC.Hold(d, prepared) : nullptr;
    if (!pictureDC)
        return;
    // The mask clears the card's place, the prepared picture fills it.
    COLORREF bk, text;
    // White in the mask keeps a table pixel: T AND 0xFFFFFF is T, and OR with the picture's black
    // leaves T. Black in the mask gives T AND 0, which is 0, and the OR puts the card's pixel
    // there. The caller's colours are put back afterwards.
    SetMonoColours(d, &bk, &text);
    ::BitBlt(d, x, y, art.width, art.height, maskDC, 0, 0, SRCAND);
    ::BitBlt(d, x, y, art.width, art.height, pictureDC, 0, 0, SRCPAINT);
    ::SetBkColor(d, bk);
    ::SetTextColor(d, text);
}

// Worked out from the current view size at each call, so a resized view needs no update here. The
// seat is not checked; callers do that.
CRect CCardArea::GetHandAreaRect(int seat)
{
    const CardAreaRect r = GetHandArea(seat, m_canvas->GetViewWidth(), m_canvas->GetViewHeight());
    return CRect(r.left, r.top, r.right, r.bottom);
}

CRect CCardArea::GetPlayedAreaRect(int seat)
{
    const CardAreaRect r = GetPlayedArea(seat, m_canvas->GetViewWidth(), m_canvas->GetViewHeight());
    return CRect(r.left, r.top, r.right, r.bottom);
}

CRect CCardArea::GetDeckAreaRect()
{
    const CardAreaRect r =
        CCardDeck::GetDeckArea(m_canvas->GetViewWidth(), m_canvas->GetViewHeight(), IsSmallScreen());
    return CRect(r.left, r.top, r.right, r.bottom);
}

// Takes position and size from the same art as DrawHandSlot, so the rectangle matches what is
// drawn. It does not look at whether the slot holds a card.
CRect CCardArea::HandCardRect(int seat, int slot, const CRect& area, bool handFaceUp)
{
    const CardSlot* s = GetHandSlot(seat, slot);
    const CardArt art = GetHandCardArt(seat, *s, handFaceUp, GetRoomOptions() & ROOM_OPTION_PARTNER_FACE_UP);
    const int x = area.left + s->x;
    const int y = area.top + s->y;
    return CRect(x, y, x + art.width, y + art.height);
}

void CCardArea::DrawHandSlot(CDC* dc, int seat, int slot, const CRect& area, bool handFaceUp)
{
    const CardSlot* s = GetHandSlot(seat, slot);
    if (!s->present)
        return;
    const CardArt art = GetHandCardArt(seat, *s, handFaceUp, GetRoomOptions() & ROOM_OPTION_PARTNER_FACE_UP);
    DrawCard(dc, area.left + s->x, area.top + s->y, art);
}

// Neighbouring cards overlap and the one drawn last lies on top, so the direction of the loop
// decides which edge of each card stays visible.
void CCardArea::DrawHand(CDC* dc, int seat)
{
    if (!dc || !ValidSeat(seat))
        return;
    const CRect area = GetHandAreaRect(seat);
    const bool faceUp = IsHandFaceUp(seat);
    if (IsHandDrawnDownwards(seat, faceUp))
    {
        // Slot 0 comes last here and ends on top.
        for (int slot = HAND_LIST_SIZE - 1; slot >= 0; --slot)
            DrawHandSlot(dc, seat, slot, area, faceUp);
    }
    else
    {
        for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
            DrawHandSlot(dc, seat, slot, area, faceUp);
    }
}

void CCardArea::DrawPlayedCards(CDC* dc, int seat)
{
    if (!dc || !ValidSeat(seat))
        return;
    const CRect area = GetPlayedAreaRect(seat);
    const bool down = IsPlayedDrawnDownwards(seat);
    for (int i = 0; i < HAND_LIST_SIZE; ++i)
    {
        // Drawn downwards, i = 0 takes slot HAND_LIST_SIZE - 1 and the last i takes slot 0.
        const CardSlot* s = GetPlayedSlot(seat, down ? HAND_LIST_SIZE - 1 - i : i);
        if (s->present)
            DrawCard(dc, area.left + s->x, area.top + s->y, GetPlayedCardArt(s->card));
    }
}

void CCardArea::DrawDeck(CDC* dc)
{
    if (!dc)
        return;
    const CRect area = GetDeckAreaRect();
    // The first card to be dealt lies on top.
    for (int i = DECK_SLOTS - 1; i >= 0; --i)
    {
        const CardSlot& s = m_deck.GetSlot(i);
        if (s.present)
            DrawCard(dc, area.left + s.x, area.top + s.y, GetDeckCardArt());
    }
}

// The smallest rectangle around the cards present in the hand, empty for an invalid seat or a hand
// without cards. Two cards spanning 0 to 71 and 20 to 91 give 0 to 91.
CRect CCardArea::GetHandRect(int seat)
{
    CRect all;
    if (!ValidSeat(seat))
        return all;
    const CRect area = GetHandAreaRect(seat);
    const bool faceUp = IsHandFaceUp(seat);
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
    {
        if (!GetHandSlot(seat, slot)->present)
            continue;
        const CRect card = HandCardRect(seat, slot, area, faceUp);
        // Art without a size draws nothing in DrawCard, so it must not widen the rectangle either.
        if (card.IsRectEmpty())
            continue;
        if (all.IsRectEmpty())
            all = card;
        else
            all.UnionRect(all, card);
    }
    return all;
}

// Like GetHandRect, but for the played cards and with the fixed card size instead of the size from
// the art. The repaint methods take an empty result as nothing to do.
CRect CCardArea::GetPlayedRect(int seat)
{
    CRect all;
    if (!ValidSeat(seat))
        return all;
    const CRect area = GetPlayedAreaRect(seat);
    for (int i = 0; i < HAND_LIST_SIZE; ++i)
    {
        const CardSlot* s = GetPlayedSlot(seat, i);
        if (!s->present)
            continue;
        const CRect card(area.left + s->x, area.top + s->y, area.left + s->x + CARD_WIDTH,
                         area.top + s->y + CARD_HEIGHT);
        if (all.IsRectEmpty())
            all = card;
        else
            all.UnionRect(all, card);
    }
    return all;
}
