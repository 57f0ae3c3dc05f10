#include "game/common/game_state.h"

#include <algorithm>

// An emptied record is the record a fresh table holds: no chairs and empty
// card lists rather than zero bytes, which would read as chair 0 and hands
// of hidden cards.
void CCardGameState::ResetRound(int resultFlags, int roomOptions)
{
    const GameTableInfo kept = m_info;
    if (resultFlags & RF_GAME_OVER)
    {
        m_info = GameTableInfo();
        m_panelVisible = 0;
    }
    else if (!(roomOptions & ROOM_KEEPS_TABLE_RECORD))
    {
        m_info = GameTableInfo();
        m_info.noForceQuit = kept.noForceQuit;
        std::copy(kept.teamPoints, kept.teamPoints + GAME_CHAIRS, m_info.teamPoints);
        m_info.roundNumber = kept.roundNumber;
    }
    std::copy(kept.lastScoreDeltas, kept.lastScoreDeltas + GAME_CHAIRS, m_info.lastScoreDeltas);
    std::copy(kept.scoreTotals, kept.scoreTotals + GAME_CHAIRS, m_info.scoreTotals);
    m_info.doubleScoreOn = kept.doubleScoreOn;
    m_info.waiveLossOn = kept.waiveLossOn;
    m_info.checkInOn = kept.checkInOn;
    DrawScorePanel();
}

void CCardGameState::ClearSeatScores()
{
    std::fill(m_info.lastScoreDeltas, m_info.lastScoreDeltas + GAME_CHAIRS, 0);
    std::fill(m_info.scoreTotals, m_info.scoreTotals + GAME_CHAIRS, 0);
}
