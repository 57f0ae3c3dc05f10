/*
 * Keeps track of who sits and who watches, and clears the state around them at three depths: one
 * chair, one round or the whole table. A player is held by m_userMap and by one seat, a watcher by
 * m_userMap and by a chair's watcher map, and the user's watcher field tells the two apart. Adding
 * a user therefore writes two places, and removal has to visit both. Lookups by id go through
 * m_userMap, lookups by chair through the seats.
 */
#include "rules/base_table.h"

#include <algorithm>
#include <cstring>

namespace {

// A count of 0 or below becomes 1 and one above MAX_CHAIRS becomes MAX_CHAIRS, so loops up to
// m_chairCount stay inside the per-chair arrays.
int ClampChairCount(int n)
{
    return std::min(std::max(n, 1), MAX_CHAIRS);
}

} // namespace

// The tick source has to be set before the body runs, because Reset calls Now(). During
// construction the object is still a CBaseTable, so overrides of InitTable or Reset in a derived
// class are not reached from here; a derived class sets up its own state in its own constructor.
CBaseTable::CBaseTable(const TableParams& params)
    : m_tableId(params.tableId),
      m_tableValue(params.tableValue),
      m_levelScale(params.levelScale),
      m_chairCount(ClampChairCount(params.chairCount)),
      m_options(params.options),
      m_reservedValue(params.reservedValue),
      m_chairCounterLimit(params.chairCounterLimit),
      m_ticks(&CSystemTickSource::Instance()),
      m_random(&CRandomSource::ThreadDefault()),
      m_storedResultA(-1),
      m_storedResultB(0)
{
    InitTable();
    CBaseTable::Reset(1);
}

// The members free the users; the clock may already be gone, so no reset.
CBaseTable::~CBaseTable() = default;

void CBaseTable::InitTable()
{
}

// The round part runs on every reset; the full part also empties the table.
void CBaseTable::Reset(int full)
{
    // Seats are emptied before the round part runs, because that part derives each chair's status
    // from m_seats; the other way round, emptied chairs would still be marked seated.
    if (full)
    {
        m_userMap.clear();
        for (auto& watchers : m_watcherMap)
            watchers.clear();
        for (auto& seat : m_seats)
            seat.reset();
        std::fill(std::begin(m_words[WORD_W0]), std::end(m_words[WORD_W0]), 0);
        std::fill(std::begin(m_chairFlags), std::end(m_chairFlags), 0);
        std::fill(std::begin(m_chairFlags2), std::end(m_chairFlags2), 0);
        std::fill(std::begin(m_flagSummaries), std::end(m_flagSummaries), 0);
        m_baseScore = 0;
        m_baseDeposit = 0;
        std::fill(std::begin(m_startParams), std::end(m_startParams), 0);
        m_setNumber = 0;
        m_gamesStarted = 0;
        m_banker = 0;
        std::fill(std::begin(m_teams), std::end(m_teams), -1);
        m_lastExtraFlags = 0;
        std::fill(std::begin(m_offlineTicks), std::end(m_offlineTicks), 0u);
        m_tableTick = Now();
        // Zeroes the bytes but keeps the vector's length.
        std::fill(m_chairStats.begin(), m_chairStats.end(), 0);
    }
    ResetRoundState();
}

void CBaseTable::ResetRoundState()
{
    std::memset(m_gameId, 0, sizeof m_gameId);
    std::fill(std::begin(m_dice), std::end(m_dice), 0);
    m_status = 0;
    m_statusTick = Now();
    m_currentChair = NO_CHAIR;
    m_turnTick = 0;
    m_turnStartTick = 0;
    m_gameStartTick = 0;
    // Starts at WORD_W1: WORD_W0 lasts across rounds and is cleared only by a full reset or with
    // its chair.
    for (int w = WORD_W1; w < CHAIR_WORD_COUNT; ++w)
        std::fill(std::begin(m_words[w]), std::end(m_words[w]), 0);
    std::fill(std::begin(m_timeUsed), std::end(m_timeUsed), 0);
    // Nobody stays ready; a chair that still holds its player stays seated.
    for (int chair = 0; chair < MAX_CHAIRS; ++chair)
        m_chairStatus[chair] = m_seats[chair] ? CHAIR_SEATED : 0;
    m_resultFlags = 0;
    std::fill(std::begin(m_pointsWon), std::end(m_pointsWon), 0);
    std::fill(std::begin(m_resultUnits), std::end(m_resultUnits), 0);
    std::fill(std::begin(m_chairCounters), std::end(m_chairCounters), 0);
    m_storedResult.clear();
    m_storedResultA = -1;
    m_storedResultB = 0;
    std::fill(std::begin(m_lossReductions), std::end(m_lossReductions), 0);
}

// Goes through the virtual Reset, so a derived table's override clears its own state as well.
void CBaseTable::ResetAll()
{
    Reset(1);
}

// An index outside the arrays comes back unchanged and nothing is cleared. m_userMap is not
// touched here, so RemovePlayer erases the player's entry itself.
int CBaseTable::ClearChair(int chair)
{
    if (chair < 0 || chair >= MAX_CHAIRS)
        return chair;
    m_seats[chair].reset();
    m_watcherMap[chair].clear();
    for (auto& words : m_words)
        words[chair] = 0;
    m_timeUsed[chair] = 0;
    m_chairFlags[chair] = 0;
    m_chairFlags2[chair] = 0;
    m_chairStatus[chair] = 0;
    m_offlineTicks[chair] = 0;
    m_pointsWon[chair] = 0;
    m_resultUnits[chair] = 0;
    m_chairCounters[chair] = 0;
    m_teams[chair] = -1;
    return chair;
}

// Clears values that belong to the table as a whole; users, seats, teams and the per-chair words
// stay. The answer is the tick taken last.
uint32_t CBaseTable::ResetTableState()
{
    std::fill(std::begin(m_flagSummaries), std::end(m_flagSummaries), 0);
    m_baseScore = 0;
    m_baseDeposit = 0;
    std::fill(std::begin(m_startParams), std::end(m_startParams), 0);
    m_setNumber = 0;
    m_gamesStarted = 0;
    m_banker = 0;
    m_lastExtraFlags = 0;
    m_status = 0;
    m_statusTick = Now();
    m_currentChair = NO_CHAIR;
    m_turnTick = 0;
    m_turnStartTick = 0;
    m_resultFlags = 0;
    m_storedResult.clear();
    m_storedResultA = -1;
    m_storedResultB = 0;
    m_tableTick = Now();
    return m_tableTick;
}

// A user leaves every place that holds it at once, so nothing points to a
// user the table no longer knows.
void CBaseTable::DropUserEverywhere(int userId)
{
    for (auto& watchers : m_watcherMap)
        watchers.erase(userId);
    // Just the seat pointer is released; the chair's flags and counters wait for ClearChair or a
    // reset.
    for (int chair = 0; chair < MAX_CHAIRS; ++chair)
        if (m_seats[chair] && m_seats[chair]->userId == userId)
            m_seats[chair].reset();
    m_userMap.erase(userId);
}

void CBaseTable::RemoveWatcher(int userId, int chair)
{
    (void)chair;   // a watcher leaves every chair's map, whichever was named
    // An id the table does not know falls through to the full drop, which then finds nothing to
    // erase.
    auto it = m_userMap.find(userId);
    if (it != m_userMap.end() && !it->second->watcher)
    {
        // A player is not removed through the watcher path.
        for (auto& watchers : m_watcherMap)
            watchers.erase(userId);
        return;
    }
    DropUserEverywhere(userId);
}

void CBaseTable::RemoveUser(int userId, int deleteFlag)
{
    if (deleteFlag)
    {
        DropUserEverywhere(userId);
        return;
    }
    // m_userMap and the seats keep the user, so IsPlayer and IsWatcher answer as before.
    for (auto& watchers : m_watcherMap)
        watchers.erase(userId);
}

int CBaseTable::RemovePlayer(int userId, int deleteFlag)
{
    // The table's reference goes either way; without the delete flag the
    // caller's own reference keeps the user alive.
    (void)deleteFlag;
    int chair = NO_CHAIR;
    for (int c = 0; c < MAX_CHAIRS; ++c)
    {
        if (m_seats[c] && m_seats[c]->userId == userId)
        {
            chair = c;
            break;
        }
    }
    // The chair was looked up through m_seats, so it is known even though the map entry goes
    // first. An id without a seat also loses its map entry, and the answer is then NO_CHAIR.
    m_userMap.erase(userId);
    if (chair == NO_CHAIR)
        return NO_CHAIR;
    return ClearChair(chair);
}

int CBaseTable::IsPlayer(int userId)
{
    auto it = m_userMap.find(userId);
    return it != m_userMap.end() && it->second->watcher == 0;
}

int CBaseTable::IsWatcher(int userId)
{
    auto it = m_userMap.find(userId);
    return it != m_userMap.end() && it->second->watcher != 0;
}

int CBaseTable::IsValidChair(int chair)
{
    return ValidIndex(chair);
}

// The pointer is borrowed: it stays good only while the table or someone else holds the user. A
// watcher's id gives null.
CTableUser* CBaseTable::GetPlayer(int userId)
{
    auto it = m_userMap.find(userId);
    return it != m_userMap.end() && it->second->watcher == 0 ? it->second.get() : nullptr;
}

CTableUser* CBaseTable::GetWatcher(int userId)
{
    auto it = m_userMap.find(userId);
    return it != m_userMap.end() && it->second->watcher != 0 ? it->second.get() : nullptr;
}

// Refuses a taken chair and an id already at the table, so one id cannot be player and watcher at
// once. The map gets a copy of the pointer first; after the move into the seat, user must not be
// read.
int CBaseTable::SeatUser(int chair, TableUserPtr user)
{
    if (!ValidIndex(chair) || !user || m_seats[chair] || m_userMap.count(user->userId))
        return 0;
    user->watcher = 0;
    m_userMap[user->userId] = user;
    m_seats[chair] = std::move(user);
    // Adds the bit and leaves other status bits of the chair standing.
    m_chairStatus[chair] |= CHAIR_SEATED;
    return 1;
}

int CBaseTable::AddWatcher(int chair, TableUserPtr user)
{
    if (!ValidIndex(chair) || !user || m_userMap.count(user->userId))
        return 0;
    user->watcher = 1;
    m_userMap[user->userId] = user;
    m_watcherMap[chair][user->userId] = std::move(user);
    return 1;
}

CTableUser* CBaseTable::GetSeatUser(int chair) const
{
    return chair >= 0 && chair < MAX_CHAIRS ? m_seats[chair].get() : nullptr;
}

int CBaseTable::GetWatcherCount(int chair) const
{
    return chair >= 0 && chair < MAX_CHAIRS ? static_cast<int>(m_watcherMap[chair].size()) : 0;
}

void CBaseTable::SetChairFlags(int chair, int flags)
{
    if (chair >= 0 && chair < MAX_CHAIRS)
        m_chairFlags[chair] = flags;
}

void CBaseTable::SetChairFlags2(int chair, int flags)
{
    if (chair >= 0 && chair < MAX_CHAIRS)
        m_chairFlags2[chair] = flags;
}

void CBaseTable::SetChairWord(ChairWord word, int chair, int value)
{
    if (word >= 0 && word < CHAIR_WORD_COUNT && chair >= 0 && chair < MAX_CHAIRS)
        m_words[word][chair] = value;
}

void CBaseTable::SetFlagSummary(FlagSummary summary, int value)
{
    if (summary >= 0 && summary < FLAG_SUMMARY_COUNT)
        m_flagSummaries[summary] = value;
}

void CBaseTable::SetOfflineTick(int chair, uint32_t tick)
{
    if (chair >= 0 && chair < MAX_CHAIRS)
        m_offlineTicks[chair] = tick;
}

void CBaseTable::SetResultUnits(int chair, int units)
{
    if (chair >= 0 && chair < MAX_CHAIRS)
        m_resultUnits[chair] = units;
}

void CBaseTable::SetPointsWon(int chair, int points)
{
    if (chair >= 0 && chair < MAX_CHAIRS)
        m_pointsWon[chair] = points;
}

void CBaseTable::SetTickSource(CTickSource* ticks)
{
    m_ticks = ticks ? ticks : &CSystemTickSource::Instance();
}

void CBaseTable::SetRandomSource(CRandomSource* random)
{
    m_random = random ? random : &CRandomSource::ThreadDefault();
}

// A word must carry all bits of the mask: with mask 3, the word 1 fails. For n = 0 the answer is
// 1, and a mask of 0 is met by any word.
int CBaseTable::AllHaveFlags(const int32_t* words, int n, int mask)
{
    for (int i = 0; i < n; ++i)
        if ((words[i] & mask) != mask)
            return 0;
    return 1;
}

// The bits must meet in one word: with mask 3, the words 1 and 2 give 0. For n = 0 the answer is
// 0.
int CBaseTable::AnyHasFlags(const int32_t* words, int n, int mask)
{
    for (int i = 0; i < n; ++i)
        if ((words[i] & mask) == mask)
            return 1;
    return 0;
}
