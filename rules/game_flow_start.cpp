// The start of a game: its checks by mode, the preparation and the full deal
// with the flip-card holder leading the first round of a set.
#include "rules/card_game_rules.h"

int CCardGameRules::StartGame(int* chair, const StartValues& values)
{
    return StartGameEx(chair, values);
}

// The checks run in their fixed order and the first that fails decides. A
// refused start changes nothing, so it never counts as a game against the
// limits. A start while a game runs would deal over the round being played
// and leave its finishing order, points and last throw to the new deal.
int CCardGameRules::StartGameEx(int* chair, const StartValues& v)
{
    int dummy = NO_CHAIR;
    int& offender = chair ? *chair : dummy;
    offender = NO_CHAIR;
    if (m_status & TS_PLAYING)
        return ERR_START_GAME_RUNNING;
    if (int code = CheckSeats(&offender))
        return code;
    const StartState saved = SaveStartState();
    TakeStartValues(v, SP_SERVICE_FEE_RATE);
    int code = CheckBalances(v, &offender);
    if (code == 0)
        code = CheckGameLimits(v, &offender);
    if (code != 0)
    {
        RestoreStartState(saved);
        return code;
    }
    BeginGame();
    return START_OK;
}

// One-round mode limits each user's games and the sets of the table; set
// mode limits the games of the table.
int CCardGameRules::CheckGameLimits(const StartValues& v, int* offender)
{
    if (!IsRoundGame())
        return static_cast<int64_t>(m_gamesStarted) + 1 > v.tableGameLimit ? ERR_START_TABLE_GAMES : 0;
    for (int c = 0; c < m_chairCount; ++c)
    {
        if (static_cast<int64_t>(m_seats[c]->games) + 1 > v.userGameLimit)
        {
            *offender = c;
            return ERR_START_USER_GAMES;
        }
    }
    return m_setCounter > v.tableGameLimit ? ERR_START_TABLE_GAMES : 0;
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
