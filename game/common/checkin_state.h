#pragma once
// The check-in state of the table view, kept on the user-interface thread,
// and what each parsed result does to it.
#include <vector>

#include "game/common/checkin_records.h"

struct CheckInState
{
    int offered = 0;       // 1 once the button was offered: no further query
    int queryStatus = 0;   // "Status" of the query reply
    int claimStatus = 0;   // "Status" of the claim reply
    int joinedDays = 0;    // "TotalJoinNum"
    int grantedSilver = 0; // "SilverNum" of a granted claim
    std::vector<CheckInDay> days;
};

// A query reply into the state; a failed result changes nothing.
void ApplyCheckInQuery(CheckInState* state, const CheckInResult& result);

// A claim reply into the state. True when the claim was granted: the day is
// marked and the caller sends the bonus of grantedSilver. False (the claim
// failed, including an unreadable reply) leaves claimStatus not 1.
bool ApplyCheckInClaim(CheckInState* state, const CheckInResult& result);

// Whether the check-in button is offered: a playing user, something to offer,
// a full period of days and the table's check-in switch on.
bool CanOfferCheckIn(const CheckInState& state, bool watching, int checkInSwitch);
