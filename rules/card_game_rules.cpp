// The game's state across the rounds of a set, its resets, teams, member
// switches and the small overrides of the lower layers.
#include "rules/card_game_rules.h"

#include <algorithm>

CCardGameRules::CCardGameRules(const TableParams& params)
    : CThrowCardTable(params)
{
    m_setOver = 1;
    m_atomMode = ATOMS_BY_SUIT;
    // Gives the set's counters and arrays their first values, as the class declares them without
    // any. During construction the call reaches this class's Reset, not that of a derived class.
    Reset(1);
}

CCardGameRules::~CCardGameRules()
{
    Reset(1);
}

// A full reset starts a new table, the set-over state and the atom mode
// included, so that a reused table never keeps the last table's set.
void CCardGameRules::Reset(int full)
{
    CThrowCardTable::Reset(full);
    for (int c = 0; c < GAME_CHAIRS; ++c)
    {
        m_seatRecords[c].chair = c;
        m_seatRecords[c].wordA = 0;
        m_seatRecords[c].wordB = 0;
    }
    // What runs through a whole set is cleared only here, because CBaseTable::EndRound resets with
    // 0 after each round. The seat records' flag also outlives such a reset, unlike their two
    // words.
    if (full)
    {
        std::fill(std::begin(m_lastScoreDeltas), std::end(m_lastScoreDeltas), 0);
        std::fill(std::begin(m_scoreTotals), std::end(m_scoreTotals), 0);
        std::fill(std::begin(m_quitRequests), std::end(m_quitRequests), 0);
        std::fill(std::begin(m_teamPoints), std::end(m_teamPoints), 0);
        std::fill(std::begin(m_memberBonus), std::end(m_memberBonus), 0);
        for (GameSeatRecord& seat : m_seatRecords)
            seat.flag = 0;
        m_roundNumber = 0;
        m_setCounter = 1;
        m_setOver = 1;
        m_atomMode = ATOMS_BY_SUIT;
    }
    // Emptied by partial resets too, or the next round would find the result settled for the last
    // one.
    m_settledResult.clear();
}

int CCardGameRules::IsDoubleScoreOn()
{
    return m_switches.Read(SWITCH_DOUBLE_OPEN) != 0;
}

int CCardGameRules::GetDoubleScoreChance()
{
    return m_switches.Read(SWITCH_DOUBLE_CHANCE);
}

int CCardGameRules::IsWaiveLossOn()
{
    return m_switches.Read(SWITCH_REDUCE_OPEN) != 0;
}

int CCardGameRules::IsCheckInOn()
{
    return m_switches.Read(SWITCH_CHECK_IN_OPEN) != 0;
}

int CCardGameRules::GetWaiveLossChance()
{
    return m_switches.Read(SWITCH_REDUCE_CHANCE);
}

int CCardGameRules::NeedWriteInfo()
{
    return m_switches.Read(SWITCH_NEED_WRITE_INFO);
}

int CCardGameRules::IsLossReductionEnabled()
{
    // Only the value 1 turns this on, while the other on/off switches here accept any value but 0.
    return m_switches.Read(SWITCH_OPEN_FUNCTION) == 1;
}

void CCardGameRules::SetQuitRequests(int chair, int count)
{
    if (InGame(chair))
        m_quitRequests[chair] = count;
}

void CCardGameRules::SetSeatRecord(int chair, const GameSeatRecord& record)
{
    if (InGame(chair))
        m_seatRecords[chair] = record;
}

// Adds up partners, who sit on chairs of equal parity. With points 100, 20, 50 and 30, team 0 has
// 150 and team 1 has 50; any team number other than 0 is taken as team 1.
int CCardGameRules::GetTeamTotal(int team) const
{
    return team == 0 ? m_teamPoints[0] + m_teamPoints[2] : m_teamPoints[1] + m_teamPoints[3];
}

// Not the plain opposite of IsPlaying: this one looks at the set-over state, the other at the
// round number, so with the playing bit clear each has to be asked for itself.
int CCardGameRules::IsIdle()
{
    return !(m_status & TS_PLAYING) && m_setOver;
}

// Between the rounds of a set the game goes on.
int CCardGameRules::IsPlaying()
{
    return (m_status & TS_PLAYING) || (!IsRoundGame() && m_roundNumber != 0);
}

int CCardGameRules::AssignTeams()
{
    for (int c = 0; c < m_chairCount && c < MAX_CHAIRS; ++c)
        m_teams[c] = c & 1;
    return 2;
}

int CCardGameRules::SetFirstTurn()
{
    return SetCurrentChair(m_firstPlayer);
}

int CCardGameRules::SetPlaying()
{
    // One chair without the flag leaves the mode alone. Nothing here switches back to suits, so
    // counting stays in force until a full reset or SetAtomMode.
    if (AllChairsHave(CF_ATOMS_BY_COUNT))
        m_atomMode = ATOMS_BY_COUNT;
    return SetStatusBits(TS_PLAYING | TS_THROWING);
}

int CCardGameRules::GetPairScore(int a, int b, int x)
{
    // Outside round games a chair's own entry weighs double: an x of 2 gives -4 instead of -2.
    if (a == b)
        return IsRoundGame() ? -x : -2 * x;
    if (!ValidIndex(a) || !ValidIndex(b))
        return 0;
    return m_teams[a] != m_teams[b] ? 1 : 0;
}

int CCardGameRules::ChooseFirstDealChair()
{
    // Only round 1 draws a chair, so the round number must be up to date before this is asked.
    return m_roundNumber == 1 ? Random().RandomInt(m_chairCount) : m_firstDealChair;
}

int CCardGameRules::ChooseFirstPlayer()
{
    return m_firstPlayer;
}

// The round end sets both before the table layer's end runs.
int CCardGameRules::ChooseNextFirstDealChair(const uint8_t*, int)
{
    return m_firstDealChair;
}

int CCardGameRules::ChooseNextFirstPlayer(const uint8_t*, int)
{
    return m_firstPlayer;
}

int CCardGameRules::GetCardSuit(int card)
{
    return CardSuitOf(card, m_options);
}

int CCardGameRules::GetCardValue(int card)
{
    return CardValueOf(card, m_options);
}

int CCardGameRules::GetCardPoints(int card)
{
    // Ids from FIRST_JOKER upwards carry no points, nor do invalid ids.
    if (!IsValidCardId(card) || card >= FIRST_JOKER)
        return 0;
    // The value is taken without m_options, unlike in GetCardValue, so a card's points do not
    // depend on the table's options.
    return CardPointsOfValue(CardValueOf(card));
}
