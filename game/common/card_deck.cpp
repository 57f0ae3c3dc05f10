// The deck's layout and the deal's steps.
#include "game/common/card_deck.h"

#include "game/common/card_art.h"
#include "game/common/table_layout.h"

namespace
{
// The second pile ends at 58 + 50 = 108, the width of the deck area.
constexpr int SECOND_PILE_X = 58;
constexpr int PILE_TOP = 14;
constexpr int DEAL_REPAINT_WIDTH = 52;
}  // namespace

CCardDeck::CCardDeck()
{
    ResetDeckLayout();
}

void CCardDeck::ResetDeckLayout()
{
    for (int i = 0; i < DECK_SLOTS; ++i)
    {
        CardSlot& s = m_slots[i];
        s = CardSlot();
        s.card = HIDDEN_CARD;
        // Slot 100 is number 19 in the second pile, so x is 58 and y is 14 + 2 * (19 / 3) = 26.
        const int inPile = i % DECK_PILE;
        s.x = i < DECK_PILE ? 0 : SECOND_PILE_X;
        // Three cards share a height.
        s.y = PILE_TOP + 2 * (inPile / 3);
    }
}

void CCardDeck::FillDeck()
{
    for (CardSlot& s : m_slots)
        s.present = 1;
}

void CCardDeck::ClearDeck()
{
    for (CardSlot& s : m_slots)
        s.present = 0;
}

// An index out of range yields a shared empty slot, so the reference stays valid.
const CardSlot& CCardDeck::GetSlot(int i) const
{
    static const CardSlot none;
    return i >= 0 && i < DECK_SLOTS ? m_slots[i] : none;
}

bool CCardDeck::HasCards() const
{
    for (const CardSlot& s : m_slots)
    {
        if (s.present)
            return true;
    }
    return false;
}

CardAreaRect CCardDeck::GetDeckArea(int w, int h, bool smallScreen)
{
    const int m = GetSideMargin(smallScreen);
    CardAreaRect r;
    r.left = w / 2 - 54;
    r.right = r.left + 108;
    r.top = h / 2 - m - 74;
    r.bottom = h / 2 - m + 74;
    return r;
}

// Cards leave from slot 0 up, so after n steps slot n - 1 is the one just taken and slot n is on
// top.
CardAreaRect CCardDeck::GetDealRepaintRect(int n, int w, int h, bool smallScreen) const
{
    const CardAreaRect area = GetDeckArea(w, h, smallScreen);
    CardAreaRect r;
    if (n <= 0 || n > DECK_SLOTS)
        return r;
    // At n = 81 the next card lies in the other pile, and at n = 162 there is no slot n to read,
    // so only the taken card's place is repainted.
    if (!DrawsTopCard(n))
    {
        const CardSlot& gone = m_slots[n - 1];
        r.left = area.left + gone.x;
        r.top = area.top + gone.y;
        r.right = r.left + DEAL_REPAINT_WIDTH;
        r.bottom = r.top + SMALL_CARD_HEIGHT;
        return r;
    }
    const CardSlot& top = m_slots[n];
    r.left = area.left + top.x;
    r.top = area.top;
    r.right = r.left + DEAL_REPAINT_WIDTH;
    r.bottom = area.top + top.y + SMALL_CARD_HEIGHT;
    return r;
}

// Resets the counters only; the deck must be filled with FillDeck and the hands given their cards
// separately.
void CCardDeck::BeginDeal(int firstSeat)
{
    if (!CCardAreaModel::ValidSeat(firstSeat))
        firstSeat = SEAT_BOTTOM;
    m_firstSeat = firstSeat;
    m_dealSeat = firstSeat;
    m_dealSlot = 0;
    m_dealtCount = 0;
    m_dealing = true;
}

DealStepResult CCardDeck::DealStep(CCardAreaModel& area)
{
    DealStepResult step;
    // Outside a running deal the step comes back with its -1 defaults and nothing changes.
    if (!m_dealing || IsDealDone())
        return step;
    step.deckSlot = m_dealtCount;
    m_slots[m_dealtCount].present = 0;
    step.dealtCount = ++m_dealtCount;
    step.seat = m_dealSeat;
    step.slot = m_dealSlot;
    const CardSlot* s = area.GetHandSlot(m_dealSeat, m_dealSlot);
    // The hand's card ids must be set beforehand; the step only makes the slot present.
    if (s && s->card != NO_CARD)
        area.SetHandSlotPresent(m_dealSeat, m_dealSlot, true);
    // Back at the first seat a turn is complete. The 162 cards make 40 full turns and 2 more, so
    // slot 40 is reached for the first seat and the one after it.
    m_dealSeat = PrevChair(m_dealSeat);
    if (m_dealSeat == m_firstSeat)
        ++m_dealSlot;
    return step;
}

// Clearing the count makes IsDealDone false again, so ask it before this call.
void CCardDeck::EndDeal()
{
    m_dealing = false;
    m_dealtCount = 0;
}
