// The finishing order and its patterns, and the card points they move
// between the teams.
#include "rules/card_game_rules.h"

// The game plays its throws by the throw layer's rules; the analysis and
// the comparison that the check asks for are the game's own.
int CCardGameRules::RecordThrow(int chair, const int* cards, int value)
{
    return CThrowCardTable::RecordThrow(chair, cards, value);
}

int CCardGameRules::ValidateThrow(const uint8_t* request, int size, const int* cards, int type, int* out)
{
    return CThrowCardTable::ValidateThrow(request, size, cards, type, out);
}

int CCardGameRules::NextThrower(int* trickOver)
{
    return CThrowCardTable::NextThrower(trickOver);
}

// The points of a trick also count for the set.
int CCardGameRules::CollectPointsInPlay()
{
    const int thrower = m_lastThrower;
    const int points = CThrowCardTable::CollectPointsInPlay();
    if (InGame(thrower))
        m_teamPoints[thrower] += points;
    return points;
}

// A chair is appended to the finishing order once, and only the throw that
// appends it can make a pattern; asking again changes nothing.
int CCardGameRules::OnChairDone(int chair)
{
    const int before = m_finishCount;
    const int kept = m_resultFlags;
    CThrowCardTable::OnChairDone(chair);
    if (m_finishCount == before)
    {
        m_resultFlags = GetChairCardCount(chair) > 0 ? 0 : kept;
        return m_resultFlags;
    }
    int flags = FinishedPattern();
    if (flags)
    {
        CollectPointsInPlay();
        m_pointsInPlay = 0;
        SettleFinishPoints(flags);
        if (IsRoundGame())
            flags |= RF_GAME_OVER;
        else
        {
            const int t0 = GetTeamTotal(0);
            const int t1 = GetTeamTotal(1);
            if (t0 != t1 && (t0 >= m_setWinningPoints || t1 >= m_setWinningPoints))
                flags |= RF_GAME_OVER;
        }
    }
    m_resultFlags = flags;
    return flags;
}

int CCardGameRules::FinishedPattern() const
{
    if (m_finishCount == 2 && PartnerOf(m_finishOrder[0]) == m_finishOrder[1])
        return RF_PARTNERS_FIRST_TWO;
    if (m_finishCount == 3)
    {
        const int p = PartnerOf(m_finishOrder[2]);
        if (p == m_finishOrder[0])
            return RF_THIRD_PARTNER_OF_FIRST;
        if (p == m_finishOrder[1])
            return RF_THIRD_PARTNER_OF_SECOND;
    }
    return 0;
}

// The chair left holding cards after a pattern of three finishers, else -1.
int CCardGameRules::LastChairOfPattern(int flags) const
{
    if (m_finishCount < 2)
        return NO_CHAIR;
    if (flags & RF_THIRD_PARTNER_OF_FIRST)
        return PartnerOf(m_finishOrder[1]);
    if (flags & RF_THIRD_PARTNER_OF_SECOND)
        return PartnerOf(m_finishOrder[0]);
    return NO_CHAIR;
}

int CCardGameRules::SettleFinishPoints(int flags)
{
    if (m_finishCount < 2)
        return NO_CHAIR;
    const int first = m_finishOrder[0];
    const int second = m_finishOrder[1];
    if (flags & RF_PARTNERS_FIRST_TWO)
    {
        const int bonus = IsRoundGame() ? FINISH_BONUS_ROUND : FINISH_BONUS_SET;
        m_teamPoints[first] += bonus - m_pointsWon[first];
        m_teamPoints[second] += bonus - m_pointsWon[second];
        const int otherA = (first + 1) % GAME_CHAIRS;
        const int otherB = (second + 1) % GAME_CHAIRS;
        m_teamPoints[otherA] -= m_pointsWon[otherA];
        m_teamPoints[otherB] -= m_pointsWon[otherB];
        return NO_CHAIR;
    }
    const int last = LastChairOfPattern(flags);
    if (last == NO_CHAIR || m_finishCount < 3)
        return NO_CHAIR;
    m_teamPoints[first] += m_pointsWon[last];
    m_teamPoints[last] -= m_pointsWon[last];
    m_teamPoints[m_finishOrder[2]] += CountHandPoints(last);
    return last;
}

int CCardGameRules::CountHandPoints(int chair)
{
    int cards[CARD_LIST_SIZE];
    GetChairCards(chair, cards, CARD_LIST_SIZE);
    int points = 0;
    for (int card : cards)
        points += GetCardPoints(card);
    return points;
}
