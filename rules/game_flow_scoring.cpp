// Team scoring at the end of a game and the member bonus.
#include "rules/card_game_rules.h"

#include "rules/game_result_info.h"
#include "rules/settlement.h"

namespace {

// Adds in 64 bits so that two large int32 values cannot wrap before the clamp: 2000000000 plus
// 2000000000 reaches SaturateToInt32 as 4000000000.
int32_t AddSaturated(int32_t a, int64_t b)
{
    return SaturateToInt32(static_cast<int64_t>(a) + b);
}

} // namespace

// Adds the game's score to the deltas the caller passes in, so their starting values count too.
// Without RF_GAME_OVER, or with either array null, nothing changes.
int CCardGameRules::AdjustScores(uint8_t* result, int size, int32_t* scoreDeltas, int32_t* depositDeltas)
{
    if (!(m_resultFlags & RF_GAME_OVER) || !scoreDeltas || !depositDeltas)
        return 0;
    const int t0 = GetTeamTotal(0);
    const int t1 = GetTeamTotal(1);
    // Chairs 0 and 2 are team 0, chairs 1 and 3 team 1. The first finisher's team wins unless the
    // totals below decide otherwise.
    const int firstTeam = InGame(m_finishOrder[0]) ? (m_finishOrder[0] & 1) : 0;
    int winner = firstTeam;
    int multiplier = SET_MULTIPLIER;
    if (IsRoundGame())
    {
        if (m_resultFlags & RF_PARTNERS_FIRST_TWO)
            multiplier = 4;
        else if (t0 == t1)
            multiplier = 1;
        else
        {
            winner = t0 > t1 ? 0 : 1;
            const int top = t0 > t1 ? t0 : t1;
            // Totals of 210 and 90 give team 0 the win at 2, and a top total of 300 or more gives
            // 4. Equal totals stay at 1 with the first finisher's team.
            multiplier = top >= 300 ? 4 : (top >= 200 ? 2 : 1);
        }
    }
    else if (t0 != t1)
        winner = t0 > t1 ? 0 : 1;

    CRecordWriter w(result, result && size > 0 ? static_cast<size_t>(size) : 0);
    w.Put32(GRI_MULTIPLIER, multiplier);
    w.Put32(GRI_WINNING_TEAM, winner);
    const int64_t score = static_cast<int64_t>(m_baseScore) * multiplier;
    const bool deposits = AllChairsHave(CF_DEPOSIT_PLAY) && m_baseDeposit != 0;
    const int64_t deposit = static_cast<int64_t>(m_baseDeposit) * multiplier;
    for (int c = 0; c < GAME_CHAIRS && c < m_chairCount; ++c)
    {
        const int sign = (c & 1) == winner ? 1 : -1;
        scoreDeltas[c] = AddSaturated(scoreDeltas[c], sign * score);
        if (deposits)
            depositDeltas[c] = AddSaturated(depositDeltas[c], sign * deposit);
    }
    for (int c = 0; c < GAME_CHAIRS && c < m_chairCount; ++c)
    {
        m_lastScoreDeltas[c] = scoreDeltas[c];
        m_scoreTotals[c] = AddSaturated(m_scoreTotals[c], scoreDeltas[c]);
        // Get32 reads the buffer directly, so each chair's slot must fit first: chair 0 needs 1104
        // bytes, chair 3 needs 1116.
        if (result && size >= GRI_TEAM_TRANSFER + 4 * (c + 1))
        {
            const size_t at = GRI_TEAM_TRANSFER + 4 * static_cast<size_t>(c);
            w.Put32(at, AddSaturated(Get32(result + at), scoreDeltas[c]));
        }
    }
    return 0;
}

int CCardGameRules::ReduceLosses(uint8_t* result, int size, int32_t* scoreDeltas)
{
    if (IsLossReductionEnabled())
        ApplyLossReduction(result, size, scoreDeltas);
    return 0;
}

// Draws come from the table's own random source, so a seeded table replays.
int CCardGameRules::ApplyLossReduction(uint8_t*, int, int32_t* scoreDeltas)
{
    std::fill(std::begin(m_memberBonus), std::end(m_memberBonus), 0);
    if (!scoreDeltas)
        return 0;
    for (int c = 0; c < GAME_CHAIRS && c < m_chairCount; ++c)
    {
        CTableUser* user = m_seats[c].get();
        if (!user || !(user->flags & USER_FLAG_MEMBER))
            continue;
        const int32_t d = scoreDeltas[c];
        if (d < 0 && IsWaiveLossOn())
        {
            // A draw is taken only for a member's loss or win whose switch is on, so reordering
            // these tests shifts the draws of a seeded table.
            if (Random().RandomInt(100) < GetWaiveLossChance())
            {
                // The totals must already hold the loss from AdjustScores, which is why it is paid
                // back here. A delta of -50 becomes 0 and the bonus is -50.
                m_scoreTotals[c] = AddSaturated(m_scoreTotals[c], -static_cast<int64_t>(d));
                scoreDeltas[c] = 0;
                m_lastScoreDeltas[c] = 0;
            }
            m_memberBonus[c] = d - scoreDeltas[c];
        }
        else if (d > 0 && IsDoubleScoreOn())
        {
            if (Random().RandomInt(100) < GetDoubleScoreChance())
            {
                m_scoreTotals[c] = AddSaturated(m_scoreTotals[c], d);
                scoreDeltas[c] = AddSaturated(d, d);
                m_lastScoreDeltas[c] = scoreDeltas[c];
            }
            m_memberBonus[c] = scoreDeltas[c] - d;
        }
    }
    return 1;
}

// Slots are indexed by chair and only those with a bonus are written, so the caller must preset
// the rest. A waived loss is a negative amount.
int CCardGameRules::GetLossReductions(int32_t* userIds, int32_t* amounts)
{
    if (!IsLossReductionEnabled())
        return 0;
    int given = 0;
    for (int c = 0; c < GAME_CHAIRS && c < m_chairCount; ++c)
    {
        CTableUser* user = m_seats[c].get();
        if (!user || !(user->flags & USER_FLAG_MEMBER) || m_memberBonus[c] == 0)
            continue;
        if (userIds)
            userIds[c] = user->userId;
        if (amounts)
            amounts[c] = m_memberBonus[c];
        given = 1;
    }
    return given;
}
