// The round report: a header and one entry per chair, and the online time
// that travels in it.
#include "rules/base_table.h"

#include "records/record_writer.h"
#include "rules/settlement.h"
#include "rules/settlement_records.h"

#include <cstring>

namespace {

// Used when the start parameter is zero or negative; it equals 1000 minutes.
constexpr int DEFAULT_ONLINE_TIME_LIMIT = 60000;   // seconds

}

// Writes the header and the table's own fields of each entry, empty chairs included, then lets
// FillPlayerResults add the rest to the same entries. The 1 it returns speaks for the header
// alone, since the answer of FillPlayerResults is not looked at.
int CBaseTable::FillRoundHeader(const uint8_t* result, int size, int value, uint8_t* header, int headerSize,
                                uint8_t* entries, int entriesSize)
{
    if (!header || headerSize < REPORT_HEADER_SIZE)
        return 0;
    CRecordWriter h(header, static_cast<size_t>(headerSize));
    // ApplyStoredResult compares this count with the table's own before it takes any entry.
    h.Put32(REPORT_CHAIR_COUNT, m_chairCount);
    h.Put32(REPORT_TABLE_ID, m_tableId);
    h.Put32(REPORT_VALUE, value);
    h.Put32(REPORT_FLAGS, (IsScoreOnlyRound() ? REPORT_FLAG_SCORE_ONLY : 0)
                              | (HasLargeDepositWin(result, size) ? REPORT_FLAG_LARGE_WIN : 0));
    h.Put32(REPORT_TABLE_TICK, static_cast<int32_t>(m_tableTick));
    CRecordWriter e(entries, entriesSize > 0 ? static_cast<size_t>(entriesSize) : 0);
    for (int c = 0; c < m_chairCount; ++c)
    {
        // The entries have their own buffer here, so offsets start at 0; ApplyStoredResult reads
        // them behind the header and adds REPORT_HEADER_SIZE.
        const size_t at = static_cast<size_t>(REPORT_ENTRY_SIZE) * c;
        e.Put32(at + ENTRY_TABLE_ID, m_tableId);
        e.Put32(at + ENTRY_TABLE_VALUE, m_tableValue);
        e.Put32(at + ENTRY_VALUE, value);
    }
    FillPlayerResults(result, size, entries, entriesSize);
    return 1;
}

int CBaseTable::FillPlayerResults(const uint8_t* result, int size, uint8_t* entries, int entriesSize)
{
    if (!result || size < RESULT_BASE_SIZE || !entries)
        return 0;
    // The time is taken once, before the loop, so all entries of a report agree on it.
    int seconds = 0;
    int minutes = 0;
    GetOnlineTime(&seconds, &minutes);
    CRecordWriter e(entries, entriesSize > 0 ? static_cast<size_t>(entriesSize) : 0);
    for (int c = 0; c < m_chairCount; ++c)
    {
        // The entry of an empty chair keeps whatever the caller or FillRoundHeader put there.
        if (!m_seats[c])
            continue;
        const size_t at = static_cast<size_t>(REPORT_ENTRY_SIZE) * c;
        const int scoreDelta = Get32(result + RESULT_SCORE_DELTAS + 4 * c);
        e.Put32(at + ENTRY_USER_ID, m_seats[c]->userId);
        e.Put32(at + ENTRY_CHAIR, c);
        e.Put32(at + ENTRY_BASE_SCORE, Get32(result + RESULT_BASE_SCORE));
        e.Put32(at + ENTRY_BASE_DEPOSIT, Get32(result + RESULT_BASE_DEPOSIT));
        e.Put32(at + ENTRY_SCORE, Get32(result + RESULT_SCORES + 4 * c));
        e.Put32(at + ENTRY_DEPOSIT, Get32(result + RESULT_DEPOSITS + 4 * c));
        e.Put32(at + ENTRY_ONLINE_MINUTES, minutes);
        e.Put32(at + ENTRY_ONLINE_SECONDS, seconds);
        e.Put32(at + ENTRY_ONE, 1);
        e.Put32(at + ENTRY_ZERO, 0);
        // Exactly one of these three is 1, decided by the score delta alone: -30 gives 0, 1, 0.
        // The deposit delta plays no part.
        e.Put32(at + ENTRY_WON, scoreDelta > 0);
        e.Put32(at + ENTRY_LOST, scoreDelta < 0);
        e.Put32(at + ENTRY_DRAWN, scoreDelta == 0);
        e.Put32(at + ENTRY_SCORE_DELTA, scoreDelta);
        e.Put32(at + ENTRY_DEPOSIT_DELTA, Get32(result + RESULT_DEPOSIT_DELTAS + 4 * c));
        e.Put32(at + ENTRY_LEVEL, Get32(result + RESULT_LEVELS + 4 * c));
        char title[RESULT_TITLE_SLOT];
        // The title is taken from the record, so FillLevelNames has to run before the report is
        // made if titles are wanted in it.
        CopyLevelTitle(title, reinterpret_cast<const char*>(result + RESULT_TITLES + RESULT_TITLE_SLOT * c),
                       RESULT_TITLE_SLOT);
        e.PutText(at + ENTRY_TITLE, title, RESULT_TITLE_SLOT);
        e.Put32(at + ENTRY_FEE, Get32(result + RESULT_FEES + 4 * c));
    }
    return m_chairCount;
}

// Not a pure read: a limit of zero or below is replaced by the default in m_startParams itself,
// and later readers see the new value.
void CBaseTable::GetOnlineTime(int* seconds, int* minutes)
{
    if (m_startParams[SP_ONLINE_TIME_LIMIT] <= 0)
        m_startParams[SP_ONLINE_TIME_LIMIT] = DEFAULT_ONLINE_TIME_LIMIT;
    // Local results let the caller pass null for whichever value it does not need.
    int s = 0;
    int m = 0;
    GetElapsedTime(Now(), m_gameStartTick, &s, &m, m_startParams[SP_ONLINE_TIME_LIMIT]);
    if (seconds)
        *seconds = s;
    if (minutes)
        *minutes = m;
}

// Nothing marks the entries as counted, so a second call with the same report adds the minutes
// again.
int CBaseTable::AddOnlineMinutes(const uint8_t* entries, int entriesSize)
{
    if (!entries)
        return 0;
    for (int c = 0; c < m_chairCount; ++c)
    {
        const int at = REPORT_ENTRY_SIZE * c + ENTRY_ONLINE_MINUTES;
        // An entry whose minutes would run past the buffer is skipped without failing the call,
        // which still answers 1.
        if (!m_seats[c] || at + 4 > entriesSize)
            continue;
        m_seats[c]->onlineMinutes =
            SaturateToInt32(static_cast<int64_t>(m_seats[c]->onlineMinutes) + Get32(entries + at));
    }
    return 1;
}
