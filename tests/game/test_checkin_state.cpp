/*
 * Follows the check-in state through query and claim answers. Each answer goes through the reply
 * parser first, so the state is tested with the same result records, failed ones included, that
 * parsing produces. A query fills the status, the joined days and the day list; a claim then marks
 * the claimable day and raises the count. A failed query leaves the state as it was, and a claim
 * that is not granted marks no day.
 */
#include <gtest/gtest.h>

#include "game/common/checkin_reply.h"
#include "game/common/checkin_state.h"

namespace
{
CheckInResult Answer(int kind, const std::string& text)
{
    CheckInResult result;
    ParseCheckInAnswer(kind, text, &result);
    return result;
}

// Day 1 received, day 2 can be claimed, days 3 to 5 not yet.
const char kPeriod[] =
    R"({"Status":0,"TotalJoinNum":1,"Reward":[)"
    R"({"ContinueJoinNum":1,"IsRewarded":true,"IsCheck":false,"SilverNum":10},)"
    R"({"ContinueJoinNum":2,"IsRewarded":false,"IsCheck":true,"SilverNum":20},)"
    R"({"ContinueJoinNum":3,"IsRewarded":false,"IsCheck":false,"SilverNum":30},)"
    R"({"ContinueJoinNum":4,"IsRewarded":false,"IsCheck":false,"SilverNum":40},)"
    R"({"ContinueJoinNum":5,"IsRewarded":false,"IsCheck":false,"SilverNum":50}]})";

CheckInState Queried()
{
    CheckInState state;
    ApplyCheckInQuery(&state, Answer(CHECKIN_REQ_QUERY, kPeriod));
    return state;
}
}  // namespace

TEST(CheckInState, OfferNeedsAPlayerAFullPeriodSomethingToOfferAndTheSwitch)
{
    const CheckInState full = Queried();
    EXPECT_TRUE(CanOfferCheckIn(full, false, 1));
    EXPECT_FALSE(CanOfferCheckIn(full, true, 1)) << "watching";
    EXPECT_FALSE(CanOfferCheckIn(full, false, 0)) << "switch off";

    CheckInState nothing = full;
    // This reply replaces the status but brings no list. The five old days remain, so it is status
    // 2 alone that stops the offer.
    ApplyCheckInQuery(&nothing, Answer(CHECKIN_REQ_QUERY, R"({"Status":2,"TotalJoinNum":1})"));
    EXPECT_EQ(nothing.days.size(), 5u) << "a reply without a list keeps the days";
    EXPECT_FALSE(CanOfferCheckIn(nothing, false, 1)) << "status 2";

    CheckInState four = full;
    // Four days are one short of a full period, so nothing is offered although day 2 is still
    // claimable.
    four.days.pop_back();
    EXPECT_FALSE(CanOfferCheckIn(four, false, 1));
}

TEST(CheckInState, FailedQueryChangesNothing)
{
    CheckInState state = Queried();
    // One reply has a status of the wrong type and the other is no JSON at all. Had the first been
    // applied, the status would now be 2.
    ApplyCheckInQuery(&state, Answer(CHECKIN_REQ_QUERY, R"({"Status":"2","TotalJoinNum":1})"));
    ApplyCheckInQuery(&state, Answer(CHECKIN_REQ_QUERY, "not json"));
    EXPECT_EQ(state.queryStatus, 0);
    EXPECT_EQ(state.days.size(), 5u);
}

TEST(CheckInState, GrantedClaimMarksTheClaimableDayAndCountsIt)
{
    CheckInState state = Queried();
    ASSERT_TRUE(ApplyCheckInClaim(&state, Answer(CHECKIN_REQ_CLAIM, R"({"Status":1,"SilverNum":50})")));
    EXPECT_EQ(state.claimStatus, 1);
    // The amount comes from the claim reply, 50, and not from the 20 listed for day 2.
    EXPECT_EQ(state.grantedSilver, 50);
    EXPECT_EQ(state.queryStatus, CHECKIN_STATUS_CLAIMED);
    // The count goes from 1 to 2, and the marked day is days[1], the one whose checkable flag was
    // set.
    EXPECT_EQ(state.joinedDays, 2);
    EXPECT_TRUE(state.days[1].rewarded);
    EXPECT_FALSE(state.days[1].checkable);
    EXPECT_FALSE(state.days[2].rewarded);
}

TEST(CheckInState, RefusedOrUnreadableClaimsFailAndMarkNothing)
{
    // A refusal, an empty reply and an amount of the wrong type must all end the same way.
    for (const char* text : {R"({"Status":0})", "", R"({"Status":1,"SilverNum":"50"})"})
    {
        CheckInState state = Queried();
        state.claimStatus = 1;  // an earlier claim's answer is not reused
        EXPECT_FALSE(ApplyCheckInClaim(&state, Answer(CHECKIN_REQ_CLAIM, text))) << text;
        EXPECT_NE(state.claimStatus, 1) << text;
        EXPECT_EQ(state.joinedDays, 1) << text;
        EXPECT_FALSE(state.days[1].rewarded) << text;
    }
}

TEST(CheckInState, JoinedDaysOutsideTheListMarkOnlyTheClaimableDay)
{
    CheckInState state = Queried();
    // 9 lies beyond the five listed days. The day to mark must therefore be found by its checkable
    // flag, because using the count as an index would read past the list.
    state.joinedDays = 9;
    ASSERT_TRUE(ApplyCheckInClaim(&state, Answer(CHECKIN_REQ_CLAIM, R"({"Status":1,"SilverNum":5})")));
    EXPECT_EQ(state.joinedDays, 10);
    EXPECT_TRUE(state.days[1].rewarded);

    // With no list there is no day to mark, yet the claim still succeeds and the count goes from 0
    // to 1.
    CheckInState empty;
    EXPECT_TRUE(ApplyCheckInClaim(&empty, Answer(CHECKIN_REQ_CLAIM, R"({"Status":1,"SilverNum":5})")));
    EXPECT_EQ(empty.joinedDays, 1);
}
