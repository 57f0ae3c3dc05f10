// The turn after a throw or a pass, the check of a throw and the throw made
// for a chair whose time ran out.
#include "rules/throw_card_table.h"

#include "records/record_writer.h"

#include <algorithm>

int CThrowCardTable::AdvanceToChairWithCards()
{
    return CCardTable::AdvanceToChairWithCards();
}

// Walks at most one round of chairs: the turn stops at the next chair that
// holds cards, or at the last thrower, who then leads (or, out of cards,
// hands the lead to the next chair with cards). With nobody holding cards
// and no throw recorded the walk ends where it began.
int CThrowCardTable::NextThrower(int* trickOver)
{
    if (!ValidIndex(m_currentChair))
        return m_currentChair;
    for (int step = 0; step < m_chairCount; ++step)
    {
        SetCurrentChair(GetNextChair(m_currentChair));
        if (m_currentChair == m_lastThrower)
        {
            if (trickOver)
                *trickOver = 1;
            if (GetChairCardCount(m_currentChair) == 0)
            {
                const int next = NextChairWithCards(m_currentChair);
                if (next != NO_CHAIR)
                    SetCurrentChair(next);
            }
            break;
        }
        if (GetChairCardCount(m_currentChair) > 0)
            break;
    }
    return m_currentChair;
}

// A throw is accepted only from the chair whose turn it is, with cards that
// chair holds, of the declared type, and beating the last throw while
// following. out receives the cards when accepted.
int CThrowCardTable::ValidateThrow(const uint8_t* request, int size, const int* cards, int type, int* out)
{
    if (!out)
        return 0;
    ClearCardList(out, CARD_LIST_SIZE);
    if (!request || size < THROW_CHAIR + 4 || !cards || type == 0)
        return 0;
    const int chair = Get32(request + THROW_CHAIR);
    if (!ValidIndex(chair) || chair != m_currentChair || !ValidateThrowCards(chair, cards))
        return 0;
    CardUnit unit;
    if (AnalyseCards(CARD_LIST_SIZE, cards, &unit) != type)
        return 0;
    if (m_status & TS_FOLLOWING)
    {
        CardUnit last;
        AnalyseCards(CARD_LIST_SIZE, m_lastThrowCards, &last);
        if (CompareUnits(CARD_LIST_SIZE, cards, unit, m_lastThrowCards, last) <= 0)
            return 0;
    }
    std::copy(cards, cards + CARD_LIST_SIZE, out);
    return 1;
}

// Leading, the default is the chair's first card as a single; following,
// it is a pass (no cards), which is always allowed.
int CThrowCardTable::MakeDefaultThrow(uint8_t* request, int size)
{
    if (!request || size < THROW_RECORD_FULL_SIZE)
        return 0;
    const int chair = Get32(request + THROW_CHAIR);
    if (!ValidIndex(chair))
        return 0;
    CRecordWriter w(request, static_cast<size_t>(size));
    for (int i = 0; i < CARD_LIST_SIZE; ++i)
        w.Put32(THROW_CARDS + 4 * i, NO_CARD);
    const int first = GetFirstCardOfChair(chair);
    const bool leads = !(m_status & TS_FOLLOWING) || chair == m_lastThrower;
    if (!leads || first == NO_CARD)
    {
        w.Put32(THROW_TYPE, 0);
        w.Put32(THROW_COUNT, 0);
        return 1;
    }
    w.Put32(THROW_TYPE, UNIT_SINGLE);
    w.Put32(THROW_COUNT, 1);
    w.Put32(THROW_CARDS, first);
    return 1;
}
