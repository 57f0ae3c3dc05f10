// The start of a game with its checks, the end of a round, dice and the
// base values of a game.
#include "rules/base_table.h"

#include "rules/levels.h"
#include "rules/record_writer.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr int DEPOSIT_DELTAS = 320;   // deposit deltas [8] in the result record

int SaturateInt(int64_t v)
{
    return static_cast<int>(std::min<int64_t>(std::max<int64_t>(v, INT_MIN), INT_MAX));
}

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

    for (int c = 0; c < m_chairCount; ++c)
    {
        if (!m_seats[c])
        {
            offender = c;
            return ERR_START_EMPTY_CHAIR;
        }
    }

    const int32_t savedSummaries[3] = {m_flagSummaries[0], m_flagSummaries[1], m_flagSummaries[2]};
    int32_t savedParams[START_PARAM_COUNT];
    std::memcpy(savedParams, m_startParams, sizeof savedParams);
    const int savedBaseScore = m_baseScore;
    const int savedBaseDeposit = m_baseDeposit;
    auto refuse = [&](int code, int c) {
        std::memcpy(m_flagSummaries, savedSummaries, sizeof savedSummaries);
        std::memcpy(m_startParams, savedParams, sizeof savedParams);
        m_baseScore = savedBaseScore;
        m_baseDeposit = savedBaseDeposit;
        offender = c;
        return code;
    };

    m_baseScore = ComputeBaseScore(v.baseScoreArg);
    m_flagSummaries[SUM_FLAT_DEPOSIT_BASE] = AllChairsHave(CF_FLAT_DEPOSIT_BASE);
    m_flagSummaries[SUM_DEPOSIT_PLAY] = AllChairsHave(CF_DEPOSIT_PLAY);
    m_flagSummaries[SUM_NO_FORCE_QUIT] = AllChairsHave(CF_NO_FORCE_QUIT);
    const int32_t params[START_PARAM_COUNT] = {
        v.baseDepositArg, v.minDeposit, v.feeBase, v.lossCap, v.feePercent,
        v.largeWinThreshold, v.feeMode, v.feeValue, v.depositCap, v.onlineTimeLimit,
        v.minScore, v.maxScore, v.serviceFeeRate, v.serviceFeeThreshold};
    std::memcpy(m_startParams, params, sizeof params);

    if (m_flagSummaries[SUM_DEPOSIT_PLAY] && !(m_options & OPT_NO_DEPOSIT_CHECK))
    {
        m_baseDeposit = ComputeBaseDeposit(v.baseDepositArg);
        for (int c = 0; c < m_chairCount; ++c)
            if (m_seats[c]->deposit < v.minDeposit)
                return refuse(ERR_START_DEPOSIT_LOW, c);
    }
    for (int c = 0; c < m_chairCount; ++c)
        if (m_seats[c]->score < v.minScore)
            return refuse(ERR_START_SCORE_LOW, c);
    for (int c = 0; c < m_chairCount; ++c)
        if (m_seats[c]->score > v.maxScore)
            return refuse(ERR_START_SCORE_HIGH, c);
    for (int c = 0; c < m_chairCount; ++c)
        if (static_cast<int64_t>(m_seats[c]->games) + 1 > v.userGameLimit)
            return refuse(ERR_START_USER_GAMES, c);
    if (static_cast<int64_t>(m_gamesStarted) + 1 > v.tableGameLimit)
        return refuse(ERR_START_TABLE_GAMES, NO_CHAIR);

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
    return START_OK;
}

void CBaseTable::MakeGameId()
{
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < GAME_ID_SIZE - 1; ++i)
        m_gameId[i] = digits[Random().RandomInt(16)];
    m_gameId[GAME_ID_SIZE - 1] = 0;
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
    int lowest = INT_MAX;
    for (int c = 0; c < m_chairCount; ++c)
        lowest = std::min(lowest, m_seats[c] ? m_seats[c]->score : 0);
    return LEVEL_VALUES[ComputeLevel(lowest, m_levelScale)];
}

// value x 2^floor(log2(lowest deposit / 100)) x (table value / 10 + 1),
// capped by the fee mode.
int CBaseTable::ComputeBaseDeposit(int value)
{
    int lowest = INT_MAX;
    for (int c = 0; c < m_chairCount; ++c)
        lowest = std::min(lowest, m_seats[c] ? m_seats[c]->deposit : 0);
    int a = AllChairsHave(CF_FLAT_DEPOSIT_BASE) ? 0 : m_tableValue;
    int ratio = std::max(lowest, 100) / 100;
    int power = 0;
    while (ratio > 1)
    {
        ratio >>= 1;
        ++power;
    }
    int base = SaturateInt(static_cast<int64_t>(value) * (int64_t(1) << power) * (a / 10 + 1));
    int mode = m_startParams[SP_FEE_MODE];
    int cap = m_startParams[SP_DEPOSIT_CAP];
    if ((mode == 0 || mode == 1) && cap != 0 && cap < base)
        base = cap;
    else if ((mode == 7 || mode == 8 || mode == 9) && cap != 0 && lowest >= cap)
        base = cap;
    return base;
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
