// Hints: groups of the own hand that beat the last throw, and the automatic
// lead. Candidates are tried by selecting them and asking the table view's
// throw check; the hand is deselected after every failed candidate.
#include "game/common/card_area_model.h"

#include "rules/card_game_rules.h"

#include <algorithm>

namespace
{
int LastThrowType(const int* lastThrow)
{
    // The analyser is given CARD_LIST_SIZE entries but a throw holds HAND_LIST_SIZE, so the tail
    // is padded with cleared entries.
    int cards[CARD_LIST_SIZE];
    ClearCardList(cards, CARD_LIST_SIZE);
    std::copy(lastThrow, lastThrow + HAND_LIST_SIZE, cards);
    CCardGameRules rules;
    CardUnit unit;
    return rules.AnalyseCards(CARD_LIST_SIZE, cards, &unit);
}
}  // namespace

// Judges the current selection through canThrow. On success the cards stay selected, ready for the
// caller to throw, and are copied to out if given. On refusal, or with an empty canThrow, the hand
// is deselected so that the next candidate starts clean.
bool CCardAreaModel::TakeSelection(int* out, const ThrowCheck& canThrow)
{
    if (canThrow && canThrow())
    {
        if (out)
            GetSelectedCards(SEAT_BOTTOM, out);
        return true;
    }
    SetAllSelected(SEAT_BOTTOM, false);
    return false;
}

// Fills values, which needs CARD_LIST_SIZE entries, with the number of own cards per key, and
// returns the number of cards held.
int CCardAreaModel::CountKeysOfHand(int* values) const
{
    int hand[CARD_LIST_SIZE];
    // GetHandCards writes HAND_LIST_SIZE entries at most, so the rest must be cleared here before
    // the rules read it.
    ClearCardList(hand, CARD_LIST_SIZE);
    const int held = GetHandCards(SEAT_BOTTOM, hand);
    CCardGameRules rules;
    int faces[CARD_LIST_SIZE] = {};
    rules.CountFaces(hand, CARD_LIST_SIZE, faces);
    std::fill(values, values + CARD_LIST_SIZE, 0);
    rules.FoldFaceCounts(faces, values);
    return held;
}

// Tries n cards of a value, from the last slot down, until the check accepts. Larger groups
// qualify too: with n 2, four equal cards may be split, whereas FindBeatingSingle leaves such
// groups whole.
bool CCardAreaModel::TryNOfEachValue(int* out, int n, const ThrowCheck& canThrow)
{
    SetAllSelected(SEAT_BOTTOM, false);
    for (int slot = HAND_LIST_SIZE - 1; slot >= 0; --slot)
    {
        const CardSlot& s = m_hand[SEAT_BOTTOM][slot];
        // A group smaller than n selects nothing and cannot be thrown.
        if (!s.present || CountSameValue(SEAT_BOTTOM, s.card) < n)
            continue;
        SelectNOfValue(SEAT_BOTTOM, n, CardKeyOf(s.card));
        if (TakeSelection(out, canThrow))
            return true;
    }
    return false;
}

// Looks first for a group of the same type as the last throw, then for a bomb. True leaves the
// found cards selected.
bool CCardAreaModel::HintBeatingGroup(int* out, const ThrowCheck& canThrow)
{
    if (out)
        ClearCardList(out, HAND_LIST_SIZE);
    bool found;
    switch (LastThrowType(m_lastThrow))
    {
    case UNIT_SINGLE: found = FindBeatingSingle(out, canThrow); break;
    case UNIT_PAIR: found = FindBeatingPair(out, canThrow); break;
    case UNIT_TRIPLE: found = FindBeatingTriple(out, canThrow); break;
    default: found = FindBeatingBomb(out, canThrow); break;
    }
    if (found)
        return true;
    // The pair, triple and bomb searches return early on a short hand before deselecting, so a
    // user's selection is removed here.
    SetAllSelected(SEAT_BOTTOM, false);
    return FindBeatingBomb(out, canThrow);
}

bool CCardAreaModel::FindBeatingSingle(int* out, const ThrowCheck& canThrow)
{
    SetAllSelected(SEAT_BOTTOM, false);
    // Repeats the caller's test, so a direct call with another type on the table finds nothing.
    if (LastThrowType(m_lastThrow) != UNIT_SINGLE)
        return false;
    for (int slot = HAND_LIST_SIZE - 1; slot >= 0; --slot)
    {
        const CardSlot& s = m_hand[SEAT_BOTTOM][slot];
        // Triples and bombs are not broken up for a single.
        const int same = s.present ? CountSameValue(SEAT_BOTTOM, s.card) : 0;
        // An absent slot has same 0 and is skipped here too. One card of a pair may be used.
        if (same != 1 && same != 2)
            continue;
        SetSelected(SEAT_BOTTOM, slot, true);
        if (TakeSelection(out, canThrow))
            return true;
    }
    return false;
}

bool CCardAreaModel::FindBeatingPair(int* out, const ThrowCheck& canThrow)
{
    if (GetHandCount(SEAT_BOTTOM) <= 1)
        return false;
    SetAllSelected(SEAT_BOTTOM, false);
    if (LastThrowType(m_lastThrow) != UNIT_PAIR)
        return false;
    return TryNOfEachValue(out, 2, canThrow);
}

bool CCardAreaModel::FindBeatingTriple(int* out, const ThrowCheck& canThrow)
{
    if (GetHandCount(SEAT_BOTTOM) <= 2)
        return false;
    // The selection can stay untouched up to here because TryNOfEachValue clears it before its
    // first candidate.
    if (LastThrowType(m_lastThrow) != UNIT_TRIPLE)
        return false;
    return TryNOfEachValue(out, 3, canThrow);
}

bool CCardAreaModel::FindBeatingBomb(int* out, const ThrowCheck& canThrow)
{
    if (GetHandCount(SEAT_BOTTOM) <= 2)
        return false;
    // A selection left from the user would join the first candidate.
    SetAllSelected(SEAT_BOTTOM, false);
    int values[CARD_LIST_SIZE];
    CountKeysOfHand(values);
    // Whole groups of three or more; threes succeed only where the rules
    // take them (atoms).
    for (int key = 1; key < FACE_SLOTS; ++key)
    {
        if (values[key] < 3)
            continue;
        // Takes the whole group, five cards as five, and goes by ascending key, so the first
        // accepted key wins even if a later group is smaller.
        SelectNOfValue(SEAT_BOTTOM, values[key], key);
        if (TakeSelection(out, canThrow))
            return true;
    }
    return false;
}

// Offers a single candidate: all cards of the lowest key held one to three times. If it is refused
// nothing stays selected, and AutoPlayStep falls back to the last card.
bool CCardAreaModel::AutoSelectLead(int* out, const ThrowCheck& canThrow)
{
    if (out)
        ClearCardList(out, HAND_LIST_SIZE);
    SetAllSelected(SEAT_BOTTOM, false);
    int values[CARD_LIST_SIZE];
    CountKeysOfHand(values);
    int key = 0;
    // Groups of four or more are held back. Counts of 4, 0 and 2 for keys 1 to 3 lead to key 3.
    while (key < CARD_LIST_SIZE && (values[key] < 1 || values[key] > 3))
        ++key;
    // Reached when the hand is empty or has only larger groups.
    if (key == CARD_LIST_SIZE)
        return false;
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
    {
        const CardSlot& s = m_hand[SEAT_BOTTOM][slot];
        // The count by card value must agree with the count by key, or the card is left out.
        if (HandHasKey(SEAT_BOTTOM, slot, key) && CountSameValue(SEAT_BOTTOM, s.card) == values[key])
            SetSelected(SEAT_BOTTOM, slot, true);
    }
    return TakeSelection(out, canThrow);
}
