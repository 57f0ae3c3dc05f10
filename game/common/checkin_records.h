#pragma once
// Records of the daily check-in: request codes, day cards and the parsed
// replies the worker hands to the user-interface thread.
#include <cstddef>
#include <string>
#include <vector>

constexpr int CHECKIN_REQ_QUERY = 1;
constexpr int CHECKIN_REQ_CLAIM = 2;
constexpr int CHECKIN_ACT_ID = 124;

// Query status: nothing to offer; set after a successful claim.
constexpr int CHECKIN_STATUS_NOTHING = 2;
constexpr int CHECKIN_STATUS_CLAIMED = 4;
// Claim status of a granted claim.
constexpr int CHECKIN_CLAIM_OK = 1;

// Bounds on what a reply may carry; anything beyond is a failed reply.
constexpr int CHECKIN_MAX_DAYS = 31;
constexpr int CHECKIN_MAX_SILVER = 100000000;
constexpr int CHECKIN_MAX_JOIN = 100000;
constexpr size_t CHECKIN_MAX_MESSAGE = 256;

struct CheckInDay
{
    int continuousDays = 0;  // "ContinueJoinNum"
    bool rewarded = false;   // "IsRewarded"
    bool checkable = false;  // "IsCheck"
    int silver = 0;          // "SilverNum"
};

struct CheckInQueryReply
{
    int status = 0;       // "Status"
    int joinedDays = 0;   // "TotalJoinNum"
    std::string message;  // "Message", cut to CHECKIN_MAX_MESSAGE bytes
    bool hasDays = false; // "Reward" was an array: days replaces the list
    std::vector<CheckInDay> days;
};

struct CheckInClaimReply
{
    int status = 0;  // "Status"
    int silver = 0;  // "SilverNum", read only when status is CHECKIN_CLAIM_OK
    std::string message;  // "Message", cut to CHECKIN_MAX_MESSAGE bytes
};

// One served request, as posted by the worker. ok is false when the reply was
// missing, unreadable or out of range; error then says why.
struct CheckInResult
{
    int kind = 0;  // CHECKIN_REQ_QUERY or CHECKIN_REQ_CLAIM
    bool ok = false;
    std::string error;
    CheckInQueryReply query;
    CheckInClaimReply claim;
};
