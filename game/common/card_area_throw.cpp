// The validity test of a selection, the last throw and the automatic pass.
// Every test builds its own rules object; nothing is kept between tests.
#include "game/common/card_area_model.h"

#include "rules/card_game_rules.h"
#include "rules/throw_analysis.h"

#include <algorithm>

namespace
{
// A list in the length the rules engine analyses.
void ToAnalysisList(const int* list, int n, int* out)
{
    // Packs the cards to the front and leaves the cleared entries behind them, so gaps in a hand
    // list do not reach the analysis. Cards beyond CARD_LIST_SIZE are dropped.
    ClearCardList(out, CARD_LIST_SIZE);
    int count = 0;
    for (int i = 0; i < n && count < CARD_LIST_SIZE; ++i)
    {
        if (list[i] != NO_CARD)
            out[count++] = list[i];
    }
}

int AnalyseList(const int* list, int n)
{
    // An unsound list gives 0, the same result that IsValidThrow takes as no group.
    if (!IsCardListSound(list, n))
        return 0;
    int cards[CARD_LIST_SIZE];
    ToAnalysisList(list, n, cards);
    CCardGameRules rules;
    CardUnit unit;
    return rules.AnalyseCards(CARD_LIST_SIZE, cards, &unit);
}
}  // namespace

// Only the own seat's selection can be valid. It must form a group; when leading that is enough,
// otherwise it must also beat the last throw.
bool CCardAreaModel::IsValidThrow(int seat, bool lead) const
{
    if (seat != SEAT_BOTTOM)
        return false;
    int selected[HAND_LIST_SIZE];
    if (GetSelectedCards(SEAT_BOTTOM, selected) == 0)
        return false;
    int cards[CARD_LIST_SIZE];
    ToAnalysisList(selected, HAND_LIST_SIZE, cards);
    CCardGameRules rules;
    CardUnit unit;
    if (rules.AnalyseCards(CARD_LIST_SIZE, cards, &unit) == 0)
        return false;
    if (lead)
        return true;
    int last[CARD_LIST_SIZE];
    ToAnalysisList(m_lastThrow, HAND_LIST_SIZE, last);
    CardUnit lastUnit;
    rules.AnalyseCards(CARD_LIST_SIZE, last, &lastUnit);
    // The room's atom mode has to be set before CompareUnits, which is asked for the ranking of
    // the two groups. Only a result above 0 passes.
    rules.SetAtomMode(m_roomOptions & ROOM_OPTION_ATOMS_BY_COUNT ? ATOMS_BY_COUNT : ATOMS_BY_SUIT);
    return rules.CompareUnits(CARD_LIST_SIZE, cards, unit, last, lastUnit) > 0;
}

bool CCardAreaModel::IsBombGroup(const int* list, int n)
{
    return AnalyseList(list, n) == UNIT_BOMB;
}

bool CCardAreaModel::IsAtomGroup(const int* list, int n)
{
    return AnalyseList(list, n) == UNIT_ATOM;
}

bool CCardAreaModel::SetLastThrow(int seat, const int* list, int n, int type)
{
    if (!ValidSeat(seat) || !IsCardListSound(list, n))
        return false;
    int cards[CARD_LIST_SIZE];
    ToAnalysisList(list, n, cards);
    // The packed list can be longer than m_lastThrow. Anything above HAND_LIST_SIZE cards is
    // refused before a member changes, so the copy below never cuts off a card.
    if (CountCards(cards, CARD_LIST_SIZE) > HAND_LIST_SIZE)
        return false;
    std::copy(cards, cards + HAND_LIST_SIZE, m_lastThrow);
    // The type is stored as the caller gives it and is not derived from the cards; ShouldAutoPass
    // relies on it.
    m_lastThrowType = type;
    m_lastThrower = seat;
    return true;
}

int CCardAreaModel::GetLastThrow(int* out) const
{
    // A null out is allowed when only the count is wanted.
    if (out)
        std::copy(m_lastThrow, m_lastThrow + HAND_LIST_SIZE, out);
    return CountCards(m_lastThrow, HAND_LIST_SIZE);
}

bool CCardAreaModel::ShouldAutoPass() const
{
    const int held = GetHandCount(SEAT_BOTTOM);
    if (held < 1 || held > 2)
        return false;
    // With two cards or fewer nothing beats a big joker single or pair.
    if ((m_lastThrowType == UNIT_SINGLE || m_lastThrowType == UNIT_PAIR)
        && IsBigJoker(GetFirstCard(m_lastThrow, HAND_LIST_SIZE)))
        return true;
    // A hand of two passes on three or more cards and a hand of one on a pair, but two cards
    // against a pair leave the choice to the player.
    return held < CountCards(m_lastThrow, HAND_LIST_SIZE);
}
