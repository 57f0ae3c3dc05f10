// The deck of the deal animation: 162 face-down cards in two piles of 81,
// dealt one by one into the hands, turn by turn to the next lower seat.
#pragma once

#include "game/common/card_area_model.h"

constexpr int DECK_SLOTS = TOTAL_CARDS;
constexpr int DECK_PILE = DECK_SLOTS / 2;

// What one step of the deal changed.
struct DealStepResult
{
    int deckSlot = -1;   // the deck card taken away
    int dealtCount = 0;  // cards dealt so far, this one included
    int seat = -1;       // the hand slot that received it
    int slot = -1;
};

class CCardDeck
{
public:
    CCardDeck();

    // Slot positions inside the deck area, all face down and not present.
    void ResetDeckLayout();
    void FillDeck();
    void ClearDeck();
    const CardSlot& GetSlot(int i) const;
    bool HasCards() const;

    // Where the deck lies in a view of w by h pixels.
    static CardAreaRect GetDeckArea(int w, int h, bool smallScreen);
    // The rectangle to repaint once n cards have been dealt, in view pixels:
    // the place of the card just taken when a pile has run out, else from the
    // top of the deck down to the bottom of the card now on top.
    CardAreaRect GetDealRepaintRect(int n, int w, int h, bool smallScreen) const;
    // Whether the card now on top is drawn in that repaint.
    static bool DrawsTopCard(int n) { return n != DECK_PILE && n != DECK_SLOTS; }

    // The deal: the first card goes to firstSeat (0..3, anything else is taken
    // as the own seat), then to the next lower seat each step; after a full
    // turn the next hand slot is filled.
    void BeginDeal(int firstSeat);
    bool IsDealing() const { return m_dealing; }
    // One card from the deck into a hand. The hand slot shows only when it
    // holds a card (a hidden 0 or a known id); an empty entry stays empty.
    DealStepResult DealStep(CCardAreaModel& area);
    bool IsDealDone() const { return m_dealtCount >= DECK_SLOTS; }
    void EndDeal();
    int GetDealtCount() const { return m_dealtCount; }
    int GetDealSeat() const { return m_dealSeat; }
    int GetDealSlot() const { return m_dealSlot; }

private:
    CardSlot m_slots[DECK_SLOTS];
    int m_dealSlot = 0;
    int m_dealSeat = 0;
    int m_firstSeat = 0;
    int m_dealtCount = 0;
    bool m_dealing = false;
};
