// Random reduction of the members' losses; off at the table layer.
#include "rules/base_table.h"

#include "rules/settlement.h"

#include <algorithm>

// Reduces the negative score deltas of seated members and keeps the difference per chair in
// m_lossReductions. ReduceLosses runs ApplyLossReduction only when IsLossReductionEnabled answers
// nonzero, and GetLossReductions checks the same switch. It reports the amounts of the latest
// ApplyLossReduction call, so it has to come after it.
int CBaseTable::IsLossReductionEnabled()
{
    return 0;
}

int CBaseTable::ApplyLossReduction(uint8_t*, int, int32_t* scoreDeltas)
{
    // Cleared for all chairs, so those skipped below keep no amount from an earlier call.
    std::fill(std::begin(m_lossReductions), std::end(m_lossReductions), 0);
    for (int c = 0; c < m_chairCount; ++c)
    {
        const CTableUser* user = m_seats[c].get();
        if (!user || !(user->flags & USER_FLAG_MEMBER) || scoreDeltas[c] >= 0)
            continue;
        const int reduced = ReduceLoss(scoreDeltas[c]);
        // A loss of -100 reduced to -70 is kept as 30.
        m_lossReductions[c] = SaturateToInt32(static_cast<int64_t>(reduced) - scoreDeltas[c]);
        scoreDeltas[c] = reduced;
    }
    return 1;
}

int CBaseTable::ReduceLoss(int loss)
{
    return ::ReduceLoss(loss, Random());
}

void CBaseTable::GetLossReductionTable(int* chance, int* weights, int* reductions, int n)
{
    if (chance)
        *chance = LOSS_REDUCTION_CHANCE;
    // Both tables are copied whole or not at all; the chance is given either way.
    if (n <= LOSS_REDUCTION_STEPS - 1 || !weights || !reductions)
        return;
    std::copy(LOSS_REDUCTION_WEIGHTS, LOSS_REDUCTION_WEIGHTS + LOSS_REDUCTION_STEPS, weights);
    std::copy(LOSS_REDUCTION_PERCENTS, LOSS_REDUCTION_PERCENTS + LOSS_REDUCTION_STEPS, reductions);
}

int CBaseTable::GetLossReductions(int32_t* userIds, int32_t* amounts)
{
    if (!IsLossReductionEnabled() || !userIds || !amounts)
        return 0;
    int given = 0;
    for (int c = 0; c < m_chairCount; ++c)
    {
        const CTableUser* user = m_seats[c].get();
        if (!user || !(user->flags & USER_FLAG_MEMBER) || m_lossReductions[c] <= 0)
            continue;
        // The arrays are indexed by chair, not packed, and skipped chairs are not written, so the
        // caller should clear both beforehand.
        userIds[c] = user->userId;
        amounts[c] = m_lossReductions[c];
        ++given;
    }
    return given > 0;
}
