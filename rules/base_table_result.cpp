// The table layer's result of a round: stakes, deltas, limits, fees and
// levels, filled into the result record.
#include "rules/base_table.h"

#include "records/record_writer.h"
#include "rules/settlement.h"
#include "rules/settlement_records.h"

#include <algorithm>

// Works out what a round means for each chair and writes it into the result record, leaving the
// users unchanged. FillGameResult drives the rest: opening balances and stakes come first, then
// deltas are built up in local arrays, deposit losses are limited and fees taken, and levels come
// last. Some steps do nothing at this layer and only mark where a game's own rules fit in. The
// order matters, because IsWinner reads fields already written to the record and each later step
// works on the deltas the earlier ones left.
int CBaseTable::GetGameResultSize()
{
    return RESULT_BASE_SIZE;
}

int CBaseTable::ComputeExtraResultFlagsA(const uint8_t*, int)
{
    return 0;
}

int CBaseTable::ComputeExtraResultFlagsB(const uint8_t*, int)
{
    return 0;
}

int CBaseTable::FillResultExtra(uint8_t*, int, int, int32_t*)
{
    return 0;
}

// Judges from the record alone, so flags, banker and teams must already be in it. With teams 0, 1,
// 0, 1, banker 0 and RF_BANKER_LOSES, chairs 1 and 3 win. Without a flag for a banker's win or
// loss, such as after a draw, nobody does.
int CBaseTable::IsWinner(const uint8_t* result, int size, int chair)
{
    if (!result || size < RESULT_BASE_SIZE || !ValidIndex(chair))
        return 0;
    const int flags = Get32(result + RESULT_FLAGS);
    const int banker = Get32(result + RESULT_BANKER);
    // The banker is used as an index into teams below, so a record without a valid one yields no
    // winner.
    if (banker < 0 || banker >= MAX_CHAIRS)
        return 0;
    int32_t teams[MAX_CHAIRS];
    ReadChairArray(result, size, RESULT_TEAMS, teams);
    const bool bankersTeam = teams[chair] == teams[banker];
    if (flags & RF_BANKER_WINS)
        return bankersTeam;
    if (flags & (RF_BANKER_LOSES | RF_BANKER_LOSES_MARKED))
        return !bankersTeam;
    return 0;
}

// Header, balances and stakes; deltas from the stakes and the game's hooks;
// with deposit play, limits and fees on the deposits; then the new levels.
int CBaseTable::FillGameResult(uint8_t* result, int size, int viewer)
{
    if (!result || size < RESULT_BASE_SIZE)
        return 0;
    CRecordWriter w(result, static_cast<size_t>(size));
    w.Put32(RESULT_FLAGS, m_resultFlags);
    // Cleared for now; the real flags are set at the end, once the record is complete.
    w.Put32(RESULT_EXTRA_FLAGS, 0);
    w.Put32(RESULT_CHAIR_COUNT, m_chairCount);
    w.Put32(RESULT_GAMES_STARTED, m_gamesStarted);
    w.Put32(RESULT_BANKER, m_banker);
    w.PutInts(RESULT_TEAMS, m_teams, MAX_CHAIRS);
    w.PutInts(RESULT_POINTS_WON, m_pointsWon, MAX_CHAIRS);
    w.PutInts(RESULT_UNITS, m_resultUnits, MAX_CHAIRS);
    w.Put32(RESULT_BASE_SCORE, m_baseScore);
    w.Put32(RESULT_BASE_DEPOSIT, m_baseDeposit);

    // Empty chairs enter the calculation with zero balances.
    int32_t scores[MAX_CHAIRS] = {};
    int32_t deposits[MAX_CHAIRS] = {};
    for (int c = 0; c < m_chairCount; ++c)
        if (m_seats[c])
        {
            scores[c] = m_seats[c]->score;
            deposits[c] = m_seats[c]->deposit;
        }
    w.PutInts(RESULT_SCORES, scores, MAX_CHAIRS);
    w.PutInts(RESULT_DEPOSITS, deposits, MAX_CHAIRS);
    int32_t scoreStakes[MAX_CHAIRS] = {};
    int32_t depositStakes[MAX_CHAIRS] = {};
    ComputeStakes(m_resultUnits, m_baseScore, scoreStakes, m_chairCount);
    ComputeStakes(m_resultUnits, m_baseDeposit, depositStakes, m_chairCount);
    w.PutInts(RESULT_SCORE_STAKES, scoreStakes, MAX_CHAIRS);
    w.PutInts(RESULT_DEPOSIT_STAKES, depositStakes, MAX_CHAIRS);

    int32_t scoreDeltas[MAX_CHAIRS] = {};
    int32_t depositDeltas[MAX_CHAIRS] = {};
    AddDeltas(scoreStakes, depositStakes, scoreDeltas, depositDeltas);
    int32_t extra[MAX_CHAIRS] = {};
    // The deltas, fees and levels of this round are not in the record yet, so a hook here cannot
    // read them from it.
    FillResultExtra(result, size, viewer, extra);
    w.PutInts(RESULT_EXTRA, extra, MAX_CHAIRS);
    w.Put32(RESULT_VIEWER_WON, IsWinner(result, size, viewer));
    // The deltas are passed as arrays because the record gets them only later; a change made to
    // the record's own delta fields would be overwritten below.
    AdjustScores(result, size, scoreDeltas, depositDeltas);
    // Comes after AdjustScores, so the loss being reduced already includes the game's own changes.
    ReduceLosses(result, size, scoreDeltas);

    int32_t fees[MAX_CHAIRS] = {};
    // When either condition fails, all fees stay zero and no limits are applied to the deposit
    // deltas.
    if (m_flagSummaries[SUM_DEPOSIT_PLAY] && m_baseDeposit != 0)
    {
        const int mode = m_startParams[SP_FEE_MODE];
        int64_t total = 0;
        if (mode == FEE_MODE_SERVICE_FIXED || mode == FEE_MODE_SERVICE_POOREST || mode == FEE_MODE_SERVICE_EACH)
        {
            // Fees first, so that each loss is limited by what is left.
            int32_t after[MAX_CHAIRS] = {};
            total = DeductServiceFees(deposits, after, fees);
            ClampLosses(after, depositDeltas);
            // The fee joins the delta only after the limit. With 100 on deposit and a fee of 10, a
            // loss limited to the remaining 90 ends as -100, the whole deposit.
            for (int c = 0; c < m_chairCount; ++c)
                depositDeltas[c] = SaturateToInt32(static_cast<int64_t>(depositDeltas[c]) - fees[c]);
        }
        else
        {
            // Here the limit comes first, so DeductFees works on the limited deltas and not on the
            // full stakes.
            ClampLosses(deposits, depositDeltas);
            total = DeductFees(depositDeltas, fees);
        }
        ValidateDepositBalance(depositDeltas, fees, total);
    }
    w.PutInts(RESULT_SCORE_DELTAS, scoreDeltas, MAX_CHAIRS);
    w.PutInts(RESULT_DEPOSIT_DELTAS, depositDeltas, MAX_CHAIRS);
    w.PutInts(RESULT_FEES, fees, MAX_CHAIRS);

    int32_t levels[MAX_CHAIRS] = {};
    // Levels follow the final score deltas, so this has to stay below AdjustScores and
    // ReduceLosses.
    ComputeLevels(scores, scoreDeltas, levels);
    w.PutInts(RESULT_LEVELS, levels, MAX_CHAIRS);
    // Both methods get the completed record. C++ does not fix which operand of | runs first, so
    // neither may depend on the other.
    w.Put32(RESULT_EXTRA_FLAGS, ComputeExtraResultFlagsA(result, size) | ComputeExtraResultFlagsB(result, size));
    return 1;
}

// Adds to what the delta arrays already hold, so the caller must zero them first. Without deposit
// play or with a zero base, the deposit deltas are left alone.
int CBaseTable::AddDeltas(const int32_t* scoreStakes, const int32_t* depositStakes,
                          int32_t* scoreDeltas, int32_t* depositDeltas)
{
    const bool deposits = m_flagSummaries[SUM_DEPOSIT_PLAY] && m_baseDeposit != 0;
    for (int c = 0; c < m_chairCount; ++c)
    {
        scoreDeltas[c] = SaturateToInt32(static_cast<int64_t>(scoreDeltas[c]) + scoreStakes[c]);
        if (deposits)
            depositDeltas[c] = SaturateToInt32(static_cast<int64_t>(depositDeltas[c]) + depositStakes[c]);
    }
    return 0;
}

int CBaseTable::AdjustScores(uint8_t*, int, int32_t*, int32_t*)
{
    return 0;
}

int CBaseTable::ReduceLosses(uint8_t* result, int size, int32_t* scoreDeltas)
{
    if (IsLossReductionEnabled())
        ApplyLossReduction(result, size, scoreDeltas);
    return 0;
}

// Renews the balances in the record from the users. Empty chairs keep their old entries, whereas
// FillGameResult writes 0 for them.
int CBaseTable::CopyBalances(uint8_t* result, int size)
{
    CRecordWriter w(result, size > 0 ? static_cast<size_t>(size) : 0);
    for (int c = 0; c < m_chairCount; ++c)
        if (m_seats[c])
        {
            w.Put32(RESULT_SCORES + 4 * c, m_seats[c]->score);
            w.Put32(RESULT_DEPOSITS + 4 * c, m_seats[c]->deposit);
        }
    return m_chairCount;
}

// The level belongs to the score after the round: 950 with a delta of 100 is looked up as 1050.
// Slots past m_chairCount are not written.
int CBaseTable::ComputeLevels(const int32_t* scores, const int32_t* deltas, int32_t* levels)
{
    for (int c = 0; c < m_chairCount; ++c)
        levels[c] = GetLevel(SaturateToInt32(static_cast<int64_t>(scores[c]) + deltas[c]), m_levelScale);
    return 1;
}

int64_t CBaseTable::SumChairs(const int32_t* values)
{
    return SumChairValues(values, m_chairCount);
}

int64_t CBaseTable::ClampLosses(const int32_t* balances, int32_t* deltas)
{
    return ::ClampLosses(balances, deltas, m_chairCount, (m_options & OPT_CLAMP_OWN_BALANCE) != 0);
}

namespace {

// The cap rate is a separate argument because it comes from the method GetFeeCapRate, which this
// free function has no table object to call on.
FeeTerms TermsOf(const int32_t* startParams, int capRate)
{
    FeeTerms terms;
    terms.mode = startParams[SP_FEE_MODE];
    terms.feeBase = startParams[SP_FEE_BASE];
    terms.capRate = capRate;
    terms.feeValue = startParams[SP_FEE_VALUE];
    terms.serviceRate = startParams[SP_SERVICE_FEE_RATE];
    terms.serviceThreshold = startParams[SP_SERVICE_FEE_THRESHOLD];
    return terms;
}

}

// Reads the deposits from the users, not from the record, so it has to run before ApplyResults
// changes them. The seated array tells an empty chair from a user whose deposit is 0.
int64_t CBaseTable::DeductFees(int32_t* deltas, int32_t* fees)
{
    int32_t deposits[MAX_CHAIRS] = {};
    bool seated[MAX_CHAIRS] = {};
    for (int c = 0; c < m_chairCount; ++c)
        if (m_seats[c])
        {
            deposits[c] = m_seats[c]->deposit;
            seated[c] = true;
        }
    return ::DeductFees(TermsOf(m_startParams, GetFeeCapRate()), deposits, seated, deltas, fees, m_chairCount);
}

// Works on the balances it is given, in FillGameResult the opening deposits, and hands back in
// after what ClampLosses then takes as the limit.
int64_t CBaseTable::DeductServiceFees(const int32_t* balances, int32_t* after, int32_t* fees)
{
    return ::DeductServiceFees(TermsOf(m_startParams, GetFeeCapRate()), balances, after, fees, m_chairCount);
}

int CBaseTable::GetFeeCapRate()
{
    return FEE_CAP_RATE;
}

int CBaseTable::ValidateDepositBalance(int32_t* deltas, int32_t* fees, int64_t totalFees)
{
    return ::ValidateDepositBalance(deltas, fees, totalFees, m_chairCount);
}
