// Settling a round on the users: applying or discarding a result, level
// titles, the next base deposit, a stored result, and the small settlement
// steps of the table layer.
#include "rules/base_table.h"

#include "rules/level_lookup.h"
#include "rules/levels.h"
#include "records/record_writer.h"
#include "rules/settlement.h"
#include "rules/settlement_records.h"

#include <algorithm>
#include <climits>

// Carries a finished round's result record onto the seated users and completes that record with
// level titles and the next base deposit. In SettleRound, FillGameResult builds the record, which
// is then either applied to the users or stripped of its deltas; titles come after that, because
// they are looked up from the levels then in the record. ApplyStoredResult takes another path,
// overwriting a kept record with a report's entries before applying it. On both paths ApplyResults
// is the step that writes score, level and deposit to the users in m_seats.
int CBaseTable::FinishTrick()
{
    return 1;
}

int CBaseTable::ReservedCheckA()
{
    return 1;
}

// Answers 0 both for a bad chair and for a counter already at the limit. With a limit of 2, a
// counter at zero accepts two calls and the third changes nothing.
int CBaseTable::IncrementChairCounter(int chair)
{
    if (!ValidIndex(chair) || m_chairCounters[chair] >= m_chairCounterLimit)
        return 0;
    ++m_chairCounters[chair];
    return 1;
}

// The flags are replaced, not merged, so an earlier outcome is dropped. IsWinner treats both
// losing flags alike.
int CBaseTable::SetBankerLost(int mark)
{
    m_resultFlags = mark ? RF_BANKER_LOSES_MARKED : RF_BANKER_LOSES;
    return m_resultFlags;
}

int CBaseTable::SetRoundDrawn()
{
    m_resultFlags = RF_DRAW;
    return RF_DRAW;
}

int CBaseTable::GetBaseByMinScore(const int32_t* scores)
{
    return ComputeScoreBase(scores, m_chairCount, m_levelScale);
}

int CBaseTable::GetBaseByMinDeposit(const int32_t* deposits)
{
    return ComputeDepositBase(deposits, DepositBaseFactorArg(), m_chairCount);
}

int CBaseTable::FillLevelNames(uint8_t* result, int size, const LevelNameMap& levelNames)
{
    // Hidden names count as success: 1 comes back before the record is even looked at, and the
    // title slots stay as they were.
    if (AreLevelNamesHidden())
        return 1;
    if (!result || size < RESULT_BASE_SIZE)
        return 0;
    for (int c = 0; c < m_chairCount; ++c)
    {
        char title[LEVEL_TITLE_SIZE];
        FindLevelName(levelNames, Get32(result + RESULT_LEVELS + 4 * c), title);
        CopyLevelTitle(reinterpret_cast<char*>(result + RESULT_TITLES + RESULT_TITLE_SLOT * c), title,
                       LEVEL_TITLE_SIZE);
    }
    return m_chairCount;
}

int CBaseTable::FillBaseDeposit(uint8_t* result, int size)
{
    const int value = ComputeBaseDeposit(m_startParams[SP_BASE_DEPOSIT_ARG]);
    // A negative size becomes 0 before the cast, which would otherwise turn it into a huge size_t.
    CRecordWriter(result, size > 0 ? static_cast<size_t>(size) : 0).Put32(RESULT_NEXT_BASE_DEPOSIT, value);
    return value;
}

// Sets each score to the record's opening balance plus its delta instead of adding to the user's
// current score, so applying one record twice gives the same balances: 500 with a delta of -80 is
// 420 both times.
int CBaseTable::ApplyResults(const uint8_t* result, int size)
{
    if (!result || size < RESULT_BASE_SIZE)
        return 0;
    int32_t scores[MAX_CHAIRS], deposits[MAX_CHAIRS], scoreDeltas[MAX_CHAIRS];
    int32_t depositDeltas[MAX_CHAIRS], levels[MAX_CHAIRS];
    ReadChairArray(result, size, RESULT_SCORES, scores);
    ReadChairArray(result, size, RESULT_DEPOSITS, deposits);
    ReadChairArray(result, size, RESULT_SCORE_DELTAS, scoreDeltas);
    ReadChairArray(result, size, RESULT_DEPOSIT_DELTAS, depositDeltas);
    ReadChairArray(result, size, RESULT_LEVELS, levels);
    // The base is read from the record, not from m_baseDeposit, so a stored result is judged by
    // its own base. If it is zero, the users' deposits stay untouched.
    const bool depositPlay = m_flagSummaries[SUM_DEPOSIT_PLAY] && Get32(result + RESULT_BASE_DEPOSIT) != 0;
    for (int c = 0; c < m_chairCount; ++c)
    {
        CTableUser* user = m_seats[c].get();
        if (!user)
            continue;
        user->score = SaturateToInt32(static_cast<int64_t>(scores[c]) + scoreDeltas[c]);
        user->level = levels[c];
        // Unlike a score, a deposit stops at zero: 100 with a delta of -130 ends as 0.
        if (depositPlay)
            user->deposit = std::max(0, SaturateToInt32(static_cast<int64_t>(deposits[c]) + depositDeltas[c]));
    }
    return m_chairCount;
}

// Makes the record say that nothing changed. The levels must be put back too, since FillGameResult
// worked them out from score plus delta; the users are only read.
int CBaseTable::DiscardResults(uint8_t* result, int size)
{
    if (!result || size < RESULT_BASE_SIZE)
        return 0;
    CRecordWriter w(result, static_cast<size_t>(size));
    w.Zero(RESULT_SCORE_DELTAS, 4 * MAX_CHAIRS);
    w.Zero(RESULT_DEPOSIT_DELTAS, 4 * MAX_CHAIRS);
    for (int c = 0; c < m_chairCount; ++c)
        if (m_seats[c])
            w.Put32(RESULT_LEVELS + 4 * c, m_seats[c]->level);
    return m_chairCount;
}

int CBaseTable::SettleRound(uint8_t* result, int size, int viewer, int discard, const LevelNameMap& levelNames)
{
    // A refusal here ends the call before any user is changed.
    if (!FillGameResult(result, size, viewer))
        return 0;
    if (discard)
        DiscardResults(result, size);
    else
        ApplyResults(result, size);
    FillLevelNames(result, size, levelNames);
    FillBaseDeposit(result, size);
    return 1;
}

int CBaseTable::ComputeLoss(int chair, int units, int32_t* fee)
{
    // Cleared first, so the caller reads a fee of 0 even when the chair is empty or out of range.
    if (fee)
        *fee = 0;
    if (!ValidIndex(chair) || !m_seats[chair])
        return 0;
    // Without the leading :: the lookup would stop at this method of the same name and never reach
    // the free function.
    return ::ComputeLoss(units, m_baseDeposit, m_seats[chair]->deposit, m_startParams[SP_LOSS_CAP],
                         m_startParams[SP_FEE_PERCENT], fee);
}

int CBaseTable::SplitAmongTeam(int chair, int from, int amount)
{
    return ::SplitAmongTeam(chair, from, amount, m_teams, m_chairCount);
}

void CBaseTable::SetStoredResult(const uint8_t* result, int size)
{
    // Null or empty input drops the kept record, and ApplyStoredResult then answers 0.
    if (!result || size <= 0)
        m_storedResult.clear();
    else
        m_storedResult.assign(result, result + size);
}

// The report's entries replace the stored result's balances, deltas,
// levels and fees; then the result is applied. A report for another number
// of chairs, or one too short for its entries, is refused.
int CBaseTable::ApplyStoredResult(const uint8_t* report, int reportSize, const LevelNameMap& levelNames)
{
    const int size = static_cast<int>(m_storedResult.size());
    if (size < RESULT_BASE_SIZE || !report || reportSize < REPORT_HEADER_SIZE)
        return 0;
    if (Get32(report + REPORT_CHAIR_COUNT) != m_chairCount)
        return 0;
    if (reportSize < REPORT_HEADER_SIZE + REPORT_ENTRY_SIZE * m_chairCount)
        return 0;
    // The stored result is edited in place, so m_storedResult must not be resized while this
    // pointer and the writer are in use.
    uint8_t* result = m_storedResult.data();
    CRecordWriter w(result, static_cast<size_t>(size));
    for (int c = 0; c < m_chairCount; ++c)
    {
        // Entries are matched to chairs by position alone, which is why the chair counts had to
        // agree.
        const uint8_t* entry = report + REPORT_HEADER_SIZE + REPORT_ENTRY_SIZE * c;
        w.Put32(RESULT_SCORES + 4 * c, Get32(entry + ENTRY_SCORE));
        w.Put32(RESULT_DEPOSITS + 4 * c, Get32(entry + ENTRY_DEPOSIT));
        w.Put32(RESULT_SCORE_DELTAS + 4 * c, Get32(entry + ENTRY_SCORE_DELTA));
        w.Put32(RESULT_DEPOSIT_DELTAS + 4 * c, Get32(entry + ENTRY_DEPOSIT_DELTA));
        w.Put32(RESULT_LEVELS + 4 * c, Get32(entry + ENTRY_LEVEL));
        w.Put32(RESULT_FEES + 4 * c, Get32(entry + ENTRY_FEE));
    }
    // The users take the report's levels here. The levels computed further down go only into the
    // record, where the titles are looked up from them.
    ApplyResults(result, size);
    w.Put32(RESULT_EXTRA_FLAGS, Get32(result + RESULT_EXTRA_FLAGS) | ComputeExtraResultFlagsA(result, size)
                                    | ComputeExtraResultFlagsB(result, size));
    FillBaseDeposit(result, size);
    // ComputeLevels fills only the first m_chairCount slots while all MAX_CHAIRS are written, so
    // levels has to start zeroed.
    int32_t scores[MAX_CHAIRS], deltas[MAX_CHAIRS], levels[MAX_CHAIRS] = {};
    ReadChairArray(result, size, RESULT_SCORES, scores);
    ReadChairArray(result, size, RESULT_SCORE_DELTAS, deltas);
    ComputeLevels(scores, deltas, levels);
    w.PutInts(RESULT_LEVELS, levels, MAX_CHAIRS);
    FillLevelNames(result, size, levelNames);
    return 1;
}
