// Selection rules on one seat's hand.
#include "game/common/card_area_model.h"

// Keeps the flag and the drawn position together. The top seat's selected card lies at
// SELECT_OFFSET and its others at 0, the bottom seat's the other way round; side seats change only
// the flag. Setting the flag elsewhere would leave the card drawn in the wrong place.
void CCardAreaModel::SetSelected(int seat, int slot, bool on)
{
    if (!ValidSeat(seat) || !ValidSlot(slot))
        return;
    CardSlot& s = m_hand[seat][slot];
    // Only a card that is there can stand out; any slot can be cleared.
    if (on && !s.present)
        return;
    s.selected = on;
    if (seat == SEAT_TOP)
        s.y = on ? SELECT_OFFSET : 0;
    else if (seat == SEAT_BOTTOM)
        s.y = on ? 0 : SELECT_OFFSET;
}

bool CCardAreaModel::IsSelected(int seat, int slot) const
{
    return ValidSeat(seat) && ValidSlot(slot) && m_hand[seat][slot].selected;
}

void CCardAreaModel::SetAllSelected(int seat, bool on)
{
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
        SetSelected(seat, slot, on);
}

// Replaces the selection instead of adding to it. The list is checked first, so a refused list
// keeps the old selection. Listed cards that the hand does not hold are passed over and the result
// is still true.
bool CCardAreaModel::SelectCards(int seat, const int* list, int n)
{
    if (!ValidSeat(seat) || !IsCardListSound(list, n))
        return false;
    SetAllSelected(seat, false);
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
    {
        const CardSlot& s = m_hand[seat][slot];
        if (!s.present)
            continue;
        for (int i = 0; i < n; ++i)
        {
            if (list[i] == s.card)
            {
                SetSelected(seat, slot, true);
                break;
            }
        }
    }
    return true;
}

// Does not check seat or slot; callers must pass both in range.
bool CCardAreaModel::HandHasKey(int seat, int slot, int key) const
{
    const CardSlot& s = m_hand[seat][slot];
    return s.present && CardKeyOf(s.card) == key;
}

// Adds to the selection already there, as do the other methods here that pick by value, count or
// group; clear it first with SetAllSelected if only the new cards should stand out.
void CCardAreaModel::SelectValue(int seat, int key)
{
    if (!ValidSeat(seat))
        return;
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
    {
        if (HandHasKey(seat, slot, key))
            SetSelected(seat, slot, true);
    }
}

void CCardAreaModel::SelectByCount(int seat, int count)
{
    if (!ValidSeat(seat))
        return;
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
    {
        const CardSlot& s = m_hand[seat][slot];
        // The count must match exactly: a value held five times is not picked for a count of 4.
        if (s.present && CountSameValue(seat, s.card) == count)
            SetSelected(seat, slot, true);
    }
}

void CCardAreaModel::SelectBombs(int seat)
{
    if (!ValidSeat(seat))
        return;
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
    {
        const CardSlot& s = m_hand[seat][slot];
        // Four or more of a value qualify, unlike the exact match in SelectByCount. Jokers are
        // left out however many are held.
        if (s.present && !IsJokerCard(s.card) && CountSameValue(seat, s.card) >= 4)
            SetSelected(seat, slot, true);
    }
}

void CCardAreaModel::SelectIdenticalTriples(int seat)
{
    if (!ValidSeat(seat))
        return;
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
    {
        const CardSlot& s = m_hand[seat][slot];
        if (s.present && CountFace(seat, CardFaceOf(s.card)) == DECK_COUNT)
            SetSelected(seat, slot, true);
    }
}

// Selects the cards that belong with a clicked one and returns how many it took, 0 if the slot is
// empty or out of range. It counts the value per suit first, then decides between the clicked
// suit's triple, the cards outside the triples, and the whole value.
int CCardAreaModel::SelectSameGroup(int seat, int slot)
{
    if (!ValidSeat(seat) || !ValidSlot(slot) || !m_hand[seat][slot].present)
        return 0;
    const int clicked = m_hand[seat][slot].card;
    if (!IsValidCardId(clicked))
        return 0;
    const bool clickedJoker = IsJokerCard(clicked);
    const int suit = CardSuitOf(clicked);
    const int value = CardValueOf(clicked);

    // Cards of the clicked value per suit; a joker counts only its own kind.
    int perSuit[JOKER_SUIT + 1] = {};
    for (const CardSlot& s : m_hand[seat])
    {
        if (s.present && IsJokerCard(s.card) == clickedJoker && CardValueOf(s.card) == value)
            ++perSuit[CardSuitOf(s.card)];
    }
    int total = 0;
    // Sums the cards, not the suits, that sit in complete sets of identical cards, so that total -
    // tripled is what remains outside them.
    int tripled = 0;
    for (int count : perSuit)
    {
        total += count;
        if (count == DECK_COUNT)
            tripled += count;
    }

    // With 3, 2, 1 and 1 cards in the four suits the total is 7. A click in the first suit takes
    // just its 3 cards; a click in another takes the 4 outside the triple. With 3, 3, 1 and 0, a
    // click on the single card leaves only 7 - 6 = 1 outside, too few, so all 7 are taken.
    const bool manyCards = total >= 7;
    const bool onlyTriple = manyCards && perSuit[suit] == DECK_COUNT;
    const bool outsideTriples = manyCards && tripled != 0 && total - tripled >= 4;
    int selected = 0;
    for (int k = 0; k < HAND_LIST_SIZE; ++k)
    {
        const CardSlot& s = m_hand[seat][k];
        if (!s.present || CardValueOf(s.card) != value)
            continue;
        const int cardSuit = CardSuitOf(s.card);
        const bool joker = IsJokerCard(s.card);
        bool take;
        // The clicked triple is tested first because outsideTriples can hold at the same time and
        // would then leave out the very card that was clicked.
        if (onlyTriple)
            take = cardSuit == suit;
        else if (outsideTriples)
            take = !joker && perSuit[cardSuit] != DECK_COUNT;
        else
            take = joker == clickedJoker;
        if (take)
        {
            SetSelected(seat, k, true);
            ++selected;
        }
    }
    return selected;
}

void CCardAreaModel::SelectLastCard(int seat)
{
    SetAllSelected(seat, false);
    // SetSelected ignores a slot outside the row or without a card, so in that case the hand
    // simply ends with nothing selected.
    SetSelected(seat, GetLastSlot(seat), true);
}

// Takes the first n cards of the key from slot 0 up, or none at all if the hand has fewer than n.
// With five of a key and n = 3, the three in the lowest slots are selected.
void CCardAreaModel::SelectNOfValue(int seat, int n, int key)
{
    if (!ValidSeat(seat))
        return;
    int taken = 0;
    for (int slot = 0; slot < HAND_LIST_SIZE && taken < n; ++slot)
    {
        if (HandHasKey(seat, slot, key) && CountSameValue(seat, m_hand[seat][slot].card) >= n)
        {
            SetSelected(seat, slot, true);
            ++taken;
        }
    }
}

int CCardAreaModel::CountSameValue(int seat, int card) const
{
    if (!IsValidCardId(card))
        return 0;
    // Both a joker's kind and a plain value are one key.
    return CountValueKey(seat, CardKeyOf(card));
}

int CCardAreaModel::CountValueKey(int seat, int key) const
{
    if (!ValidSeat(seat))
        return 0;
    int count = 0;
    // Counts selected and unselected cards alike; each match adds 1.
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
        count += HandHasKey(seat, slot, key);
    return count;
}

int CCardAreaModel::CountFace(int seat, int face) const
{
    if (!ValidSeat(seat) || !IsValidFace(face))
        return 0;
    int count = 0;
    for (const CardSlot& s : m_hand[seat])
        count += s.present && CardFaceOf(s.card) == face;
    return count;
}
