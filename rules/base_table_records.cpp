// The records that describe the table: start record, snapshot, seat list.
#include "rules/base_table.h"

#include "rules/level_lookup.h"

#include "records/record_writer.h"

// Writes the table's state into buffers supplied by the caller, as records with fixed offsets. The
// start record and the snapshot each have a size method to ask first, and a buffer that is null or
// too small is refused with 0 before anything is written. Both are zeroed before their fields go
// in, so slots that get no value read as 0. The two game records are empty here: their size is 0
// and their fill methods only clear the buffer. The seat list is the strictest, as a single empty
// chair makes it refuse.
int CBaseTable::GetStartInfoSize()
{
    return START_INFO_SIZE;
}

// Answers the bytes written: the record's size, or 0 when it does not fit.
int CBaseTable::FillStartInfo(uint8_t* out, int size)
{
    if (!out || size < START_INFO_SIZE)
        return 0;
    CRecordWriter w(out, START_INFO_SIZE);
    w.Zero(0, START_INFO_SIZE);
    w.Put32(START_INFO_TABLE_ID, m_tableId);
    w.Put32(START_INFO_TABLE_VALUE, m_tableValue);
    w.Put32(START_INFO_CHAIR_COUNT, m_chairCount);
    w.Put32(START_INFO_BASE_SCORE, m_baseScore);
    w.Put32(START_INFO_BASE_DEPOSIT, m_baseDeposit);
    // Only the chairs in play are written; the slots of the others keep the zeros from above.
    w.PutInts(START_INFO_CHAIR_STATUS, m_chairStatus, m_chairCount);
    w.Put32(START_INFO_GAMES_STARTED, m_gamesStarted);
    w.Put32(START_INFO_EXTRA, GetStartInfoExtra());
    return START_INFO_SIZE;
}

void CBaseTable::SetChairReady(int chair)
{
    // The bit is added with |=, so other status bits, such as CHAIR_SEATED, survive.
    if (ValidIndex(chair))
        m_chairStatus[chair] |= CHAIR_READY;
}

int CBaseTable::GetTableSnapshotSize()
{
    return SNAPSHOT_BASE_SIZE;
}

// Zero-fills the whole snapshot of the class at hand, then writes the table
// layer's part; the layers above add theirs. Answers the bytes written.
int CBaseTable::FillTableSnapshot(uint8_t* out, int size, int viewer, int watcherFlag)
{
    (void)viewer;
    (void)watcherFlag;
    const int total = GetTableSnapshotSize();
    if (!out || size < total)
        return 0;
    CRecordWriter w(out, static_cast<size_t>(total));
    // This clears the full size, including the part of the layers above, so they must write their
    // fields after this call or lose them.
    w.Zero(0, static_cast<size_t>(total));
    w.Put32(SNAP_TABLE_VALUE, m_tableValue);
    w.Put32(SNAP_LEVEL_SCALE, m_levelScale);
    w.Put32(SNAP_CHAIR_COUNT, m_chairCount);
    w.Put32(SNAP_OPTIONS, m_options);
    w.Put32(SNAP_COUNTER_LIMIT, m_chairCounterLimit);
    // The per-chair arrays go out at full MAX_CHAIRS length whatever the chair count, so their
    // extent in the record does not vary from table to table.
    w.PutInts(SNAP_WORD_W0, m_words[WORD_W0], MAX_CHAIRS);
    w.PutInts(SNAP_CHAIR_FLAGS, m_chairFlags, MAX_CHAIRS);
    w.PutInts(SNAP_SUMMARIES, m_flagSummaries, 3);
    // The literal counts are part of the record's layout. Just the first five start parameters
    // travel, so a change here has to go with the SNAP_ offsets and the readers.
    w.PutInts(SNAP_START_PARAMS, m_startParams, 5);
    w.Put32(SNAP_SET_NUMBER, m_setNumber);
    w.Put32(SNAP_GAMES_STARTED, m_gamesStarted);
    w.Put32(SNAP_BANKER, m_banker);
    w.PutInts(SNAP_TEAMS, m_teams, MAX_CHAIRS);
    w.PutInts(SNAP_DICE, m_dice, 4);
    w.Put32(SNAP_STATUS, m_status);
    w.Put32(SNAP_CURRENT_CHAIR, m_currentChair);
    w.PutInts(SNAP_TIME_USED, m_timeUsed, MAX_CHAIRS);
    w.PutInts(SNAP_WORD_W3, m_words[WORD_W3], MAX_CHAIRS);
    w.PutInts(SNAP_WORD_W4, m_words[WORD_W4], MAX_CHAIRS);
    w.PutInts(SNAP_CHAIR_STATUS, m_chairStatus, MAX_CHAIRS);
    w.Put32(SNAP_BASE_SCORE, m_baseScore);
    w.Put32(SNAP_BASE_DEPOSIT, m_baseDeposit);
    w.Put32(SNAP_RESULT_FLAGS, m_resultFlags);
    w.PutInts(SNAP_POINTS_WON, m_pointsWon, MAX_CHAIRS);
    w.PutInts(SNAP_RESULT_UNITS, m_resultUnits, MAX_CHAIRS);
    w.PutInts(SNAP_CHAIR_COUNTERS, m_chairCounters, MAX_CHAIRS);
    // The age of the turn is sent instead of its start tick, so a reader need not share this
    // clock. It stays 0 when no chair is to move or when m_turnStartTick is 0, which counts as not
    // started.
    int age = 0;
    if (m_currentChair != NO_CHAIR && m_turnStartTick != 0)
        age = static_cast<int>(TicksSince(Now(), m_turnStartTick));
    w.Put32(SNAP_TURN_AGE, age);
    w.Put32(SNAP_EXTRA_FLAGS, m_lastExtraFlags);
    w.Put32(SNAP_LEVEL_NAMES_HIDDEN, GetLevelNamesHiddenFlag());
    return total;
}

// The game's own records; nothing at this layer.
int CBaseTable::GetGameTableInfoSize()
{
    return 0;
}

int CBaseTable::FillGameTableInfo(uint8_t* out, int size, int, int)
{
    // The whole buffer is cleared, yet the answer is 0 because no record was written. A negative
    // size is treated as an empty buffer.
    CRecordWriter(out, size > 0 ? static_cast<size_t>(size) : 0).Zero(0, size > 0 ? static_cast<size_t>(size) : 0);
    return 0;
}

int CBaseTable::GetGameStartInfoSize()
{
    return 0;
}

int CBaseTable::FillGameStartInfo(uint8_t* out, int size, int, int)
{
    CRecordWriter(out, size > 0 ? static_cast<size_t>(size) : 0).Zero(0, size > 0 ? static_cast<size_t>(size) : 0);
    return 0;
}

// Every chair must be seated; one 52-byte entry per chair from +20.
int CBaseTable::FillSeatList(uint8_t* out, int size, const LevelNameMap& levelNames)
{
    // With four chairs the list needs 20 + 4 * 52 = 228 bytes.
    if (!out || size < SEAT_LIST_FIRST + SEAT_LIST_ENTRY * m_chairCount)
        return 0;
    // All chairs are checked in a pass of their own before the first write, so a refusal leaves
    // the buffer unchanged and the loop below can dereference each user.
    for (int c = 0; c < m_chairCount; ++c)
        if (!(m_chairStatus[c] & CHAIR_SEATED) || !m_seats[c])
            return 0;
    CRecordWriter w(out, static_cast<size_t>(size));
    w.Put32(0, m_chairCount);
    for (int c = 0; c < m_chairCount; ++c)
    {
        const CTableUser& user = *m_seats[c];
        // Chair 2, for example, starts at 20 + 2 * 52 = 124.
        size_t at = SEAT_LIST_FIRST + static_cast<size_t>(SEAT_LIST_ENTRY) * c;
        w.Put32(at, user.userId);
        w.Put32(at + 4, c);
        w.Put32(at + 8, user.score);
        w.Put32(at + 12, user.deposit);
        w.Put32(at + 16, user.level);
        char title[LEVEL_TITLE_SIZE];
        LookupLevelName(levelNames, user.level, title);
        w.PutText(at + 20, title, LEVEL_TITLE_SIZE);
    }
    return 1;
}

int CBaseTable::GetStartInfoExtra()
{
    return START_INFO_EXTRA_VALUE;
}

int CBaseTable::GetChairStatsSize()
{
    // One slot for each ordered pair of chairs, a chair with itself included: four chairs take 16
    // slots.
    return m_chairCount * m_chairCount * CHAIR_STATS_SLOT;
}
