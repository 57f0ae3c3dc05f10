/*
 * Applies parsed check-in results to the state and decides whether the button is offered. A query
 * result supplies the status, the joined days and possibly a new day list; a granted claim then
 * updates those values locally, without another query.
 */
#include "game/common/checkin_state.h"

#include <algorithm>

namespace
{
constexpr size_t kPeriodDays = 5;
}

void ApplyCheckInQuery(CheckInState* state, const CheckInResult& result)
{
    if (!result.ok || result.kind != CHECKIN_REQ_QUERY)
        return;
    state->queryStatus = result.query.status;
    state->joinedDays = result.query.joinedDays;
    if (result.query.hasDays)
        state->days = result.query.days;
}

bool ApplyCheckInClaim(CheckInState* state, const CheckInResult& result)
{
    // Reset first, so that a failed reply cannot leave an earlier granted status behind.
    state->claimStatus = 0;
    if (!result.ok || result.kind != CHECKIN_REQ_CLAIM)
        return false;
    state->claimStatus = result.claim.status;
    if (state->claimStatus != CHECKIN_CLAIM_OK)
        return false;
    state->grantedSilver = result.claim.silver;
    // joinedDays counts from 1 and the list from 0. With joinedDays 2, days[1] is marked here; the
    // loop below then turns the first day still open for claiming, such as days[2], into a
    // received one, and joinedDays becomes 3.
    if (state->joinedDays >= 1 && static_cast<size_t>(state->joinedDays) <= state->days.size())
        state->days[state->joinedDays - 1].rewarded = true;
    state->queryStatus = CHECKIN_STATUS_CLAIMED;
    state->joinedDays += 1;
    // Taking the smaller value keeps the loop inside a list shorter than a full period.
    const size_t period = std::min(kPeriodDays, state->days.size());
    for (size_t i = 0; i < period; ++i)
    {
        CheckInDay& day = state->days[i];
        if (day.checkable && !day.rewarded)
        {
            day.checkable = false;
            day.rewarded = true;
            break;
        }
    }
    return true;
}

bool CanOfferCheckIn(const CheckInState& state, bool watching, int checkInSwitch)
{
    return !watching && state.queryStatus != CHECKIN_STATUS_NOTHING &&
           state.days.size() >= kPeriodDays && checkInSwitch != 0;
}
