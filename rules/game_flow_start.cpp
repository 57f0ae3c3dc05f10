// The start of a game: its checks by mode, the preparation and the full deal
// with the flip-card holder leading the first round of a set.
#include "rules/card_game_rules.h"

int CCardGameRules::StartGame(int* chair, const StartValues& values)
{
    return StartGameEx(chair, values);
}

// The checks run in their fixed order and the first that fails decides. The
// counters of games are raised only once every check has passed, so that a
// refused start never counts as a game against the limits.
int CCardGameRules::StartGameEx(int* chair, const StartValues& v)
{
    int dummy = NO_CHAIR;
    int& offender = chair ? *chair : dummy;
    offender = NO_CHAIR;
    if (m_status & TS_PLAYING)
        return ERR_START_GAME_RUNNING;
    for (int c = 0; c < m_chairCount; ++c)
    {
        if (!m_seats[c])
        {
            offender = c;
            return ERR_START_EMPTY_CHAIR;
        }
    }

    m_gameStartTick = Now();
    m_baseScore = ComputeBaseScore(v.baseScoreArg);
    m_flagSummaries[SUM_FLAT_DEPOSIT_BASE] = AllChairsHave(CF_FLAT_DEPOSIT_BASE);
    m_flagSummaries[SUM_DEPOSIT_PLAY] = AllChairsHave(CF_DEPOSIT_PLAY);
    m_flagSummaries[SUM_NO_FORCE_QUIT] = AllChairsHave(CF_NO_FORCE_QUIT);
    const int32_t params[SP_SERVICE_FEE_RATE] = {
        v.baseDepositArg, v.minDeposit, v.feeBase, v.lossCap, v.feePercent, v.largeWinThreshold,
        v.feeMode, v.feeValue, v.depositCap, v.onlineTimeLimit, v.minScore, v.maxScore};
    std::copy(params, params + SP_SERVICE_FEE_RATE, m_startParams);

    if (m_flagSummaries[SUM_DEPOSIT_PLAY] && !(m_options & OPT_NO_DEPOSIT_CHECK))
    {
        m_baseDeposit = ComputeBaseDeposit(v.baseDepositArg);
        for (int c = 0; c < m_chairCount; ++c)
        {
            if (m_seats[c]->deposit < v.minDeposit)
            {
                offender = c;
                return ERR_START_DEPOSIT_LOW;
            }
        }
    }
    for (int c = 0; c < m_chairCount; ++c)
    {
        if (m_seats[c]->score < v.minScore)
        {
            offender = c;
            return ERR_START_SCORE_LOW;
        }
        if (m_seats[c]->score > v.maxScore)
        {
            offender = c;
            return ERR_START_SCORE_HIGH;
        }
    }
    const bool roundIsGame = IsRoundGame();
    if (roundIsGame)
    {
        for (int c = 0; c < m_chairCount; ++c)
        {
            if (static_cast<int64_t>(m_seats[c]->games) + 1 > v.userGameLimit)
            {
                offender = c;
                return ERR_START_USER_GAMES;
            }
        }
        if (m_setCounter > v.tableGameLimit)
            return ERR_START_TABLE_GAMES;
    }
    else if (static_cast<int64_t>(m_gamesStarted) + 1 > v.tableGameLimit)
    {
        offender = 0;
        return ERR_START_TABLE_GAMES;
    }

    ++m_gamesStarted;
    for (int c = 0; c < m_chairCount; ++c)
        ++m_seats[c]->games;
    ThrowDice();
    PrepareGame();
    OnGamePrepared();
    SetPlaying();
    SetFirstTurn();
    AssignTeams();
    InitSetCount();
    MakeGameId();
    return START_OK;
}

void CCardGameRules::PrepareGame()
{
    Shuffle();
    m_status = 0;
    if (m_roundNumber == 0)
        m_roundNumber = 1;
    m_banker = GetRandomChair();
    m_setOver = 0;
    m_dealStart = GetDealStartIndex();
    m_firstDealChair = ChooseFirstDealChair();
    m_cutPosition = GetCutPosition();
    m_flipCard = GetFlipCard();
    m_settledResult.clear();
    std::fill(std::begin(m_memberBonus), std::end(m_memberBonus), 0);
    Deal();
}

// One card at a time in turn order from the first-deal chair until the deck
// is out; in the first round of a set the receiver of the card at the cut
// position leads.
void CCardGameRules::Deal()
{
    const int deckSize = static_cast<int>(m_deck.size());
    if (deckSize == 0 || !ValidIndex(m_firstDealChair))
        return;
    if (m_roundNumber == 1)
        m_firstPlayer = m_firstDealChair;
    int index = (m_dealStart % deckSize + deckSize) % deckSize;
    int chair = m_firstDealChair;
    for (int dealt = 0; dealt < deckSize; ++dealt)
    {
        CardRecord& record = m_deck[static_cast<size_t>(index)];
        record.status = CARD_HELD;
        record.owner = chair;
        IncFaceCount(chair, index);
        if (m_roundNumber == 1 && index == m_cutPosition)
            m_firstPlayer = chair;
        chair = GetNextChair(chair);
        if (++index == deckSize)
            index = 0;
    }
}
