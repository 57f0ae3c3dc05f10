// Settling a round, the round end with the bookkeeping of a set, and the
// time-outs of the turn and of the wait for readiness.
#include "rules/card_game_rules.h"

// A round that does not end the game is never applied: its record carries
// no deltas, and the users keep their scores and levels.
int CCardGameRules::SettleRound(uint8_t* result, int size, int viewer, int discard, const LevelNameMap& levelNames)
{
    const bool gameOver = (m_resultFlags & RF_GAME_OVER) != 0;
    if (!(gameOver ? FillGameResult(result, size, viewer) : FillRoundResult(result, size, viewer)))
        return 0;
    if (discard || !gameOver)
        DiscardResults(result, size);
    else
        ApplyResults(result, size);
    FillLevelNames(result, size, levelNames);
    FillBaseDeposit(result, size);
    return 1;
}

// Every game over counts a set, in both modes, so that the table's limit on
// sets holds in the one-round mode too. The next dealer and leader are set
// here and kept by the table layer's end. Only a round being played can
// end, so a second call for the same round changes nothing.
int CCardGameRules::EndRound(const uint8_t* result, int size)
{
    if (!(m_status & TS_PLAYING))
        return 0;
    const bool gameOver = (m_resultFlags & RF_GAME_OVER) != 0;
    const bool roundIsGame = IsRoundGame() != 0;
    if (gameOver && !roundIsGame)
    {
        ++m_setCounter;
        std::fill(std::begin(m_teamPoints), std::end(m_teamPoints), 0);
        m_roundNumber = 0;
        m_firstDealChair = 0;
        m_firstPlayer = 0;
    }
    else
    {
        ++m_roundNumber;
        const int first = GetFinisher(0);
        if (first != NO_CHAIR)
        {
            m_firstDealChair = first;
            m_firstPlayer = first;
        }
        if (roundIsGame)
        {
            if (gameOver)
                ++m_setCounter;
            std::fill(std::begin(m_teamPoints), std::end(m_teamPoints), 0);
            m_roundNumber = 0;
        }
    }
    if (gameOver)
        m_setOver = 1;
    CThrowCardTable::EndRound(result, size);
    if (!roundIsGame && m_roundNumber != 0)
    {
        SetStatusBits(TS_WAITING_READY);
        RestartTurnTimer();
    }
    return 1;
}

// Answers the chair that timed out, or the asking chair when none did. A
// chair asking about its own turn is never late to itself.
int CCardGameRules::CheckTurnTimeout(int chair, int seconds)
{
    const int64_t elapsed = TicksSince(Now(), m_turnTick);
    const int64_t limit = static_cast<int64_t>(seconds) * 1000;
    if (m_status & TS_PLAYING)
        return chair != m_currentChair && elapsed > limit ? m_currentChair : chair;
    if ((m_status & TS_WAITING_READY) && elapsed >= limit)
    {
        for (int c = 0; c < GAME_CHAIRS && c < m_chairCount; ++c)
            if (!(m_chairStatus[c] & CHAIR_READY))
                return c;
    }
    return chair;
}
