#pragma once
// The card area on the screen: the card model with the card bitmaps of the
// card-resource library, the drawing of hands, played cards and the deck,
// their partial repaints, the own hand's sort orders and the deal, which
// runs to its end inside the game start: the server's next notices wait in
// the queue until the hands are dealt and the clock is on the first player.
#include <windows.h>

#include <cstdint>
#include <map>

#include "game/common/card_area_model.h"
#include "game/common/card_art.h"
#include "game/common/card_deck.h"
#include "game/common/table_overlay.h"
#include "game/views/card_area_canvas.h"
#include "game/views/held_bitmap_dc.h"
#include "platform/mfc/gdi_object.h"

// The pause after each dealt card.
constexpr DWORD DEAL_STEP_MS = 5;

// The card-resource library of the hall's folder, loaded on first use and
// kept for the whole process; null when it cannot be loaded.
HMODULE GetCardLibrary();

class CCardArea : public CCardAreaModel, public CTableOverlay
{
public:
    explicit CCardArea(CTableCanvas* canvas, HMODULE cardLibrary = GetCardLibrary());
    ~CCardArea();
    CCardArea(const CCardArea&) = delete;
    CCardArea& operator=(const CCardArea&) = delete;

    // One layer into a device context drawn in view pixels.
    void DrawHand(CDC* dc, int seat);
    void DrawPlayedCards(CDC* dc, int seat);
    void DrawDeck(CDC* dc);

    // Partial repaints of the play area.
    void RepaintSeat(int seat);
    void RepaintPlayedCards(int seat);
    void ErasePlayedArea(int seat);
    void RepaintDealtCard(int seat, int slot);
    void RepaintDeckCard(int n);
    void RepaintDeckArea();
    // A seat's played cards leave the table: repainted without them, then
    // cleared; every seat but one.
    void ErasePlayedCards(int seat);
    void ClearPlayedExcept(int seat);

    // Rectangles in view pixels: the areas, and the union of the present
    // cards (empty when there are none).
    CRect GetHandAreaRect(int seat);
    CRect GetPlayedAreaRect(int seat);
    CRect GetDeckAreaRect();
    CRect GetHandRect(int seat);
    CRect GetPlayedRect(int seat);

    // Sort orders; the selection stays with its cards.
    void SortCardList(int* list, int n);
    void SortHandDescending(int seat);
    void SortHandAscending(int seat);
    void SortHandByCount(int seat);
    void ArrangeThrownGroup(int seat, int* list, int n);

    // The deal. StartDeal lays the dealt hands out from the game state's
    // table record and plays the animation to its end; FinishDeal ends any
    // deal (also after a restore).
    void StartDeal();
    void PlayDealAnimation();
    void DealStep();
    void FinishDeal();
    bool IsDealing() const { return m_deck.IsDealing(); }

    void ResetDeckLayout() { m_deck.ResetDeckLayout(); }
    void FillDeck() { m_deck.FillDeck(); }
    void ClearDeck() { m_deck.ClearDeck(); }
    const CCardDeck& GetDeck() const { return m_deck; }

    // Rebuilds the table from the game state's record after entering a
    // running game or a resync; online 1 reports the player back.
    void RestoreFromTableInfo(int online);
    // Notification 401010: +0 the chair, from +4 its card ids, now shown.
    using CCardAreaModel::LayoutSeatCards;
    bool LayoutSeatCards(const unsigned char* body, int size);

    // The sound of a thrown group, played with flags | 4.
    void PlayThrowSound(const int* list, int n, int flags);

    // Whether the library gave its bitmaps.
    bool HasCardBitmaps() const { return m_loaded; }

private:
    void LoadBitmaps(HMODULE library);
    void DrawCard(CDC* dc, int x, int y, const CardArt& art);
    void DrawHandSlot(CDC* dc, int seat, int slot, const CRect& area, bool handFaceUp);
    CRect HandCardRect(int seat, int slot, const CRect& area, bool handFaceUp);

    HBITMAP PreparedPicture(const CardArt& art, HDC like, HDC mask);

    CTableCanvas* m_canvas;
    CBitmap m_bitmaps[IDB_CARD_LAST - IDB_CARD_FIRST + 1];
    // Each picture with its masked-out pixels black, made once: a card then
    // costs two blits, where every paint draws up to 162 of them.
    std::map<std::uint64_t, HBITMAP> m_prepared;
    CHeldBitmapDC m_pictureDC;
    CHeldBitmapDC m_maskDC;
    bool m_loaded = false;
    CCardDeck m_deck;
};
