// Teams, turn order, turn times and the status word.
#include "rules/base_table.h"

#include "records/record_writer.h"

int CBaseTable::IsIdle()
{
    return (m_status & TS_PLAYING) == 0;
}

// Counts the distinct team numbers: a chair adds one only if no earlier chair has its team.
// Negative numbers mean no team and are skipped, so the teams 0, -1, 2, 0 give 2.
int CBaseTable::CountTeams()
{
    bool seen[MAX_CHAIRS] = {};
    int count = 0;
    for (int chair = 0; chair < m_chairCount; ++chair)
    {
        int team = m_teams[chair];
        if (team < 0)
            continue;
        bool known = false;
        for (int other = 0; other < chair; ++other)
            if (seen[other] && m_teams[other] == team)
                known = true;
        seen[chair] = true;
        if (!known)
            ++count;
    }
    return count;
}

int CBaseTable::CountChairsInTeam(int team)
{
    int count = 0;
    for (int chair = 0; chair < m_chairCount; ++chair)
        if (m_teams[chair] >= 0 && m_teams[chair] == team)
            ++count;
    return count;
}

// Chairs without a team count for neither side: for teams 0, 1, -1, 1 and team 0 the result is 2.
int CBaseTable::CountChairsNotInTeam(int team)
{
    int count = 0;
    for (int chair = 0; chair < m_chairCount; ++chair)
        if (m_teams[chair] >= 0 && m_teams[chair] != team)
            ++count;
    return count;
}

// Walks in turn order and never returns the starting chair itself. With 4 chairs in teams 0, 1, 0,
// 1, a search from chair 0 for team 0 passes chair 3 and returns 2.
int CBaseTable::NextChairInTeam(int chair, int team)
{
    // The walk ends only on a match or on coming back to chair, so it must start from a chair that
    // lies on the circle.
    if (!ValidIndex(chair))
        return NO_CHAIR;
    for (int c = GetNextChair(chair); c != chair; c = GetNextChair(c))
        if (m_teams[c] == team)
            return c;
    return NO_CHAIR;
}

int CBaseTable::NextChairNotInTeam(int chair, int team)
{
    if (!ValidIndex(chair))
        return NO_CHAIR;
    // A chair with a negative team matches here, although CountChairsNotInTeam leaves it out.
    for (int c = GetNextChair(chair); c != chair; c = GetNextChair(c))
        if (m_teams[c] != team)
            return c;
    return NO_CHAIR;
}

int CBaseTable::AssignTeams()
{
    for (int chair = 0; chair < m_chairCount; ++chair)
        m_teams[chair] = chair;
    return m_chairCount;
}

// A hook that EndRound calls after choosing the banker and before the set count and the reset; its
// return value is not used there.
int CBaseTable::OnEndRound(const uint8_t*, int)
{
    return 0;
}

int CBaseTable::IsSameChair(int a, int b)
{
    return a == b;
}

int CBaseTable::InitSetCount()
{
    // BeginGame has already counted the game, so 1 means the first one at this table. Later games
    // keep the number they find.
    if (m_gamesStarted == 1)
        m_setNumber = 1;
    return m_setNumber;
}

int CBaseTable::UpdateSetCount(const uint8_t*, int)
{
    return m_setNumber;
}

int CBaseTable::GetCurrentChair()
{
    return m_currentChair;
}

// The chair that had the turn is charged the time it used.
int CBaseTable::SetCurrentChair(int chair)
{
    // Setting the same chair again neither charges time nor restarts its clocks.
    if (chair == m_currentChair)
        return chair;
    uint32_t now = Now();
    // Must run before the new chair and ticks are stored, as it needs the old ones. A start tick
    // of 0 means there is no running turn to charge.
    if (ValidIndex(m_currentChair) && m_turnStartTick != 0)
        m_timeUsed[m_currentChair] += static_cast<int32_t>(TicksSince(now, m_turnStartTick));
    m_currentChair = chair;
    m_turnTick = now;
    m_turnStartTick = now;
    return chair;
}

// Moves only the tick that CheckTurnTimeout measures from; the time charged still runs from
// m_turnStartTick. A turn begun at 10000, restarted at 15000 and passed on at 18000 is charged
// 8000.
uint32_t CBaseTable::RestartTurnTimer()
{
    m_turnTick = Now();
    return m_turnTick;
}

// The turn moves to the lower chair number.
int CBaseTable::GetNextChair(int chair)
{
    const int n = m_chairCount;
    if (chair > 0 && chair <= n)
        return chair - 1;
    if (chair == 0)
        return n - 1;
    // Wraps numbers outside the circle; the second addition keeps a negative remainder in range.
    // With 4 chairs, 6 gives 1 and -1 gives 2. The chair count must not be 0.
    return ((chair + n - 1) % n + n) % n;
}

int CBaseTable::GetPrevChair(int chair)
{
    const int n = m_chairCount;
    // Accepts -1 as well, which gives chair 0, so a walk can begin before the first chair.
    if (chair >= -1 && chair < n - 1)
        return chair + 1;
    return ((chair + 1) % n + n) % n;
}

int CBaseTable::SetFirstTurn()
{
    // The banker must be chosen by now, which is why BeginGame calls PrepareGame first.
    return SetCurrentChair(m_banker);
}

int CBaseTable::GetRandomChair()
{
    return Random().RandomInt(m_chairCount);
}

int CBaseTable::ChooseNextBanker(const uint8_t*, int)
{
    return Random().RandomInt(m_chairCount);
}

int CBaseTable::GetResultFlags(const uint8_t* result, int size)
{
    return result && size >= 4 ? Get32(result) : 0;
}

int CBaseTable::GetResultExtraFlags(const uint8_t* result, int size)
{
    return result && size >= 8 ? Get32(result + 4) : 0;
}

int CBaseTable::SetStatusBits(int bits)
{
    // The tick is renewed even when no bit changes.
    m_statusTick = Now();
    m_status |= bits;
    return m_status;
}

int CBaseTable::ClearStatusBits(int bits)
{
    m_statusTick = Now();
    m_status &= ~bits;
    return m_status;
}

int CBaseTable::SetStatus(int status)
{
    m_statusTick = Now();
    m_status = status;
    return m_status;
}

int CBaseTable::SetPlaying()
{
    return SetStatusBits(TS_PLAYING);
}

int CBaseTable::ResetPlayStatus()
{
    // Adding no bits leaves the status word as it is, the playing bit included; only the status
    // tick is renewed.
    return SetStatusBits(0);
}

int CBaseTable::SetExtraStatus()
{
    return SetStatusBits(TS_EXTRA);
}

int CBaseTable::ClearExtraStatus()
{
    return ClearStatusBits(TS_EXTRA);
}

int CBaseTable::IsPlaying()
{
    return (m_status & TS_PLAYING) != 0;
}

int CBaseTable::IsChairRecentlyOffline(int chair, int seconds)
{
    if (IsPlaying() || m_gamesStarted > 0 || m_flagSummaries[SUM_OFFLINE_GATE] == 0 || !ValidIndex(chair))
        return 0;
    uint32_t tick = m_offlineTicks[chair];
    // A tick of 0 means no offline time is noted. The product is taken in 64 bits so that a large
    // number of seconds cannot overflow.
    return tick != 0 && TicksSince(Now(), tick) < int64_t(seconds) * 1000;
}

// Returns the chair itself while nothing is overdue, and the chair holding the turn once its time
// is up, so a result other than chair signals a timeout. With 20 seconds, 20000 ms is still in
// time and 20001 is not.
int CBaseTable::CheckTurnTimeout(int chair, int seconds)
{
    if (chair == m_currentChair)
        return chair;
    if (TicksSince(Now(), m_turnTick) > int64_t(seconds) * 1000)
        return m_currentChair;
    return chair;
}

int CBaseTable::GetPairScore(int a, int b, int x)
{
    // Tested before the index check, so two equal numbers give -x even when they are no valid
    // chair.
    if (a == b)
        return -x;
    if (!ValidIndex(a) || !ValidIndex(b))
        return 0;
    return m_teams[a] != m_teams[b] ? 1 : 0;
}

int CBaseTable::Negate(int x)
{
    return -x;
}

int CBaseTable::IsOptionBit24OrChairBit20()
{
    return (m_options & OPT_FLAG_24) != 0 || AnyChairHas(CF_BIT20);
}

int CBaseTable::IsScoreOnlyRound()
{
    // One chair without the deposit flag is enough to make the round score only.
    return !AllChairsHave(CF_DEPOSIT_PLAY);
}

int CBaseTable::AnyChairFlagBit10()
{
    return AnyChairHas(CF_BIT10);
}

int CBaseTable::AnyChairFlagBit19()
{
    return AnyChairHas(CF_BIT19);
}

int CBaseTable::AnyChairFlagBit9()
{
    return AnyChairHas(CF_BIT9);
}

int CBaseTable::AreLevelNamesHidden()
{
    return AnyHasFlags(m_chairFlags2, m_chairCount, CF2_HIDE_LEVEL_TITLES);
}

int CBaseTable::HasUsers()
{
    return !m_userMap.empty();
}

int CBaseTable::GetLevelNamesHiddenFlag()
{
    return AreLevelNamesHidden();
}

int CBaseTable::IsNewTable()
{
    return m_gamesStarted == 0;
}

int CBaseTable::ReservedCheckB()
{
    return 1;
}

int CBaseTable::GetUserAttribute(int userId)
{
    auto it = m_userMap.find(userId);
    // An unknown user gives 0, which a caller cannot tell from a stored 0.
    return it != m_userMap.end() ? it->second->seedB : 0;
}

int CBaseTable::IsWithinSecondsOfStart(int seconds)
{
    return seconds != 0 && m_gameStartTick != 0 && TicksSince(Now(), m_gameStartTick) < int64_t(seconds) * 1000;
}

int CBaseTable::CountSeatedPlayers()
{
    int count = 0;
    for (int chair = 0; chair < m_chairCount; ++chair)
        if (m_seats[chair] && m_seats[chair]->userId > 0)
            ++count;
    return count;
}
