// The start of a game with its checks, the end of a round, dice and the
// base values of a game.
#include "rules/base_table.h"

#include "rules/levels.h"
#include "records/record_writer.h"
#include "rules/settlement.h"
#include "support/hex_id.h"

#include <algorithm>

namespace {

constexpr int DEPOSIT_DELTAS = 320;   // deposit deltas [8] in the result record

} // namespace

void CBaseTable::PrepareGame()
{
    m_banker = GetRandomChair();
}

int CBaseTable::OnGamePrepared()
{
    return 1;
}

int CBaseTable::ThrowDice()
{
    RollTwoDice(&m_dice[0], &m_dice[1], Random());
    RollTwoDice(&m_dice[2], &m_dice[3], Random());
    return 1;
}

// The checks run in their fixed order and the first that fails decides. A
// refused start changes nothing: counters and limits are committed only
// once every check has passed.
int CBaseTable::StartGame(int* chair, const StartValues& v)
{
    int dummy = NO_CHAIR;
    int& offender = chair ? *chair : dummy;
    offender = NO_CHAIR;
    if (int code = CheckSeats(&offender))
        return code;
    const StartState saved = SaveStartState();
    TakeStartValues(v, START_PARAM_COUNT);
    int code = CheckBalances(v, &offender);
    for (int c = 0; code == 0 && c < m_chairCount; ++c)
    {
        if (static_cast<int64_t>(m_seats[c]->games) + 1 > v.userGameLimit)
        {
            offender = c;
            code = ERR_START_USER_GAMES;
        }
    }
    if (code == 0 && static_cast<int64_t>(m_gamesStarted) + 1 > v.tableGameLimit)
        code = ERR_START_TABLE_GAMES;
    if (code != 0)
    {
        RestoreStartState(saved);
        return code;
    }
    BeginGame();
    return START_OK;
}

int CBaseTable::CheckSeats(int* offender)
{
    for (int c = 0; c < m_chairCount; ++c)
    {
        if (!m_seats[c])
        {
            *offender = c;
            return ERR_START_EMPTY_CHAIR;
        }
    }
    return 0;
}

CBaseTable::StartState CBaseTable::SaveStartState() const
{
    StartState s;
    std::copy(m_flagSummaries, m_flagSummaries + START_SUMMARY_COUNT, s.summaries);
    std::copy(m_startParams, m_startParams + START_PARAM_COUNT, s.params);
    s.baseScore = m_baseScore;
    s.baseDeposit = m_baseDeposit;
    return s;
}

void CBaseTable::RestoreStartState(const StartState& s)
{
    std::copy(s.summaries, s.summaries + START_SUMMARY_COUNT, m_flagSummaries);
    std::copy(s.params, s.params + START_PARAM_COUNT, m_startParams);
    m_baseScore = s.baseScore;
    m_baseDeposit = s.baseDeposit;
}

// The base score, the flag summaries and the first count start parameters.
void CBaseTable::TakeStartValues(const StartValues& v, int count)
{
    m_baseScore = ComputeBaseScore(v.baseScoreArg);
    m_flagSummaries[SUM_FLAT_DEPOSIT_BASE] = AllChairsHave(CF_FLAT_DEPOSIT_BASE);
    m_flagSummaries[SUM_DEPOSIT_PLAY] = AllChairsHave(CF_DEPOSIT_PLAY);
    m_flagSummaries[SUM_NO_FORCE_QUIT] = AllChairsHave(CF_NO_FORCE_QUIT);
    const int32_t params[START_PARAM_COUNT] = {
        v.baseDepositArg, v.minDeposit, v.feeBase, v.lossCap, v.feePercent,
        v.largeWinThreshold, v.feeMode, v.feeValue, v.depositCap, v.onlineTimeLimit,
        v.minScore, v.maxScore, v.serviceFeeRate, v.serviceFeeThreshold};
    std::copy(params, params + std::clamp(count, 0, int(START_PARAM_COUNT)), m_startParams);
}

// The deposits, then every score against the minimum before any against
// the maximum.
int CBaseTable::CheckBalances(const StartValues& v, int* offender)
{
    if (m_flagSummaries[SUM_DEPOSIT_PLAY] && !(m_options & OPT_NO_DEPOSIT_CHECK))
    {
        m_baseDeposit = ComputeBaseDeposit(v.baseDepositArg);
        for (int c = 0; c < m_chairCount; ++c)
        {
            if (m_seats[c]->deposit < v.minDeposit)
            {
                *offender = c;
                return ERR_START_DEPOSIT_LOW;
            }
        }
    }
    for (int c = 0; c < m_chairCount; ++c)
    {
        if (m_seats[c]->score < v.minScore)
        {
            *offender = c;
            return ERR_START_SCORE_LOW;
        }
    }
    for (int c = 0; c < m_chairCount; ++c)
    {
        if (m_seats[c]->score > v.maxScore)
        {
            *offender = c;
            return ERR_START_SCORE_HIGH;
        }
    }
    return 0;
}

// Counts the game and plays it in.
void CBaseTable::BeginGame()
{
    ++m_gamesStarted;
    m_gameStartTick = Now();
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
}

static_assert(HEX_ID_LENGTH < GAME_ID_SIZE, "game id field");

// The id is emptied by every reset, so each game gets a fresh one.
void CBaseTable::MakeGameId()
{
    MakeRandomHexId(m_gameId, Random());
}

int CBaseTable::EndRound(const uint8_t* result, int size)
{
    m_banker = ChooseNextBanker(result, size);
    OnEndRound(result, size);
    UpdateSetCount(result, size);
    m_lastExtraFlags = GetResultExtraFlags(result, size);
    Reset(0);
    return 1;
}

int CBaseTable::ComputeBaseScore(int value)
{
    if (value > 0)
        return value;
    int32_t scores[MAX_CHAIRS];
    SeatValues(&CTableUser::score, scores);
    return ComputeScoreBase(scores, m_chairCount, m_levelScale);
}

// value x the base of the lowest deposit, capped by the fee mode.
int CBaseTable::ComputeBaseDeposit(int value)
{
    int32_t deposits[MAX_CHAIRS];
    SeatValues(&CTableUser::deposit, deposits);
    const int64_t factor = ComputeDepositBase(deposits, DepositBaseFactorArg(), m_chairCount);
    int base = SaturateToInt32(static_cast<int64_t>(value) * factor);
    const int lowest = m_chairCount > 0 ? *std::min_element(deposits, deposits + m_chairCount) : 0;
    const int mode = m_startParams[SP_FEE_MODE];
    const int cap = m_startParams[SP_DEPOSIT_CAP];
    if ((mode == 0 || mode == 1) && cap != 0 && cap < base)
        base = cap;
    else if ((mode == 7 || mode == 8 || mode == 9) && cap != 0 && lowest >= cap)
        base = cap;
    return base;
}

// Each chair's value of its user; an empty seat counts 0.
void CBaseTable::SeatValues(int32_t CTableUser::*field, int32_t* values) const
{
    for (int c = 0; c < m_chairCount && c < MAX_CHAIRS; ++c)
        values[c] = m_seats[c] ? (*m_seats[c]).*field : 0;
}

// The table value, or 0 when every chair has the flat deposit base.
int CBaseTable::DepositBaseFactorArg() const
{
    return AllChairsHave(CF_FLAT_DEPOSIT_BASE) ? 0 : m_tableValue;
}

int CBaseTable::GetLevel(int value, int scale)
{
    return ComputeLevel(value, scale);
}

int CBaseTable::HasLargeDepositWin(const uint8_t* result, int size)
{
    int threshold = m_startParams[SP_LARGE_WIN_THRESHOLD];
    if (!(m_options & OPT_LARGE_WIN_FLAG) || threshold == 0 || !result)
        return 0;
    for (int c = 0; c < m_chairCount; ++c)
    {
        int offset = DEPOSIT_DELTAS + 4 * c;
        if (offset + 4 <= size && Get32(result + offset) >= threshold)
            return 1;
    }
    return 0;
}

int RollTwoDice(int32_t* a, int32_t* b, CRandomSource& random)
{
    *a = random.RandomInt(6) + 1;
    *b = random.RandomInt(6) + 1;
    return 1;
}

// Fisher-Yates over the table's source, seeded once.
int MakeRandomPermutation(std::vector<int>& array, int n, CRandomSource& random)
{
    if (n < 1)
        return 1;
    size_t first = array.size();
    for (int i = 0; i < n; ++i)
        array.push_back(i);
    for (int i = n - 1; i > 0; --i)
        std::swap(array[first + i], array[first + random.RandomInt(i + 1)]);
    return 1;
}

int GetElapsedTime(uint32_t now, uint32_t tick, int* seconds, int* minutes, int cap)
{
    if (tick == 0)
    {
        *seconds = 0;
        *minutes = 0;
        return 0;
    }
    int s = static_cast<int>(TicksSince(now, tick) / 1000u);
    if (s > cap)
        s = 0;
    *seconds = s;
    *minutes = s / 60;
    return 1;
}
