/*
 * Checks the check-in rules and geometry as plain functions, with no window involved. The tests
 * build day records by hand and pass them to CheckInButtonsFor, which also takes the membership,
 * or to LookOfCheckInDay, which takes the list and an index. The last test pins pixel boxes that
 * the functions compute from a day number or a dialog width. No state is shared between tests, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include "game/common/checkin_board.h"

namespace
{
CheckInDay Day(bool checkable, bool rewarded, int silver = 0)
{
    CheckInDay day;
    day.checkable = checkable;
    day.rewarded = rewarded;
    day.silver = silver;
    return day;
}
}

// For a member the two flags decide: checkable gives a live button, rewarded alone hides it, and
// neither flag leaves it shown but greyed.
TEST(CheckInBoard, MemberSeesTheDayToClaimAndNotTheReceivedOnes)
{
    const std::vector<CheckInDay> days = {Day(true, false), Day(false, true), Day(false, false), Day(false, false),
                                          Day(false, false)};
    const CheckInButtons member = CheckInButtonsFor(days, true);
    EXPECT_TRUE(member.days[0].shown && member.days[0].enabled);
    EXPECT_FALSE(member.days[1].shown || member.days[1].enabled);
    for (int day = 2; day < 5; ++day)
        EXPECT_TRUE(member.days[day].shown && !member.days[day].enabled) << day;
    EXPECT_TRUE(member.buyForMember.shown && member.buyForMember.enabled);
    EXPECT_FALSE(member.buyForNonMember.shown || member.buyForNonMember.enabled);

    // The same records for a non-member: the flags no longer count, so even the claimable day 0 is
    // greyed and the received day 1 is back in view.
    const CheckInButtons other = CheckInButtonsFor(days, false);
    for (int day = 0; day < 5; ++day)
        EXPECT_TRUE(other.days[day].shown && !other.days[day].enabled) << day;
    EXPECT_TRUE(other.buyForNonMember.shown && other.buyForNonMember.enabled);
    EXPECT_FALSE(other.buyForMember.shown || other.buyForMember.enabled);
}

TEST(CheckInBoard, CheckableAndRewardedShowsButStaysDisabledAndMissingDaysCountAsNeither)
{
    // One record stands for a list that is too short; days 1 to 4 lie past its end and must come
    // out as if both flags were false.
    const CheckInButtons buttons = CheckInButtonsFor({Day(true, true)}, true);
    EXPECT_TRUE(buttons.days[0].shown);
    EXPECT_FALSE(buttons.days[0].enabled);
    for (int day = 1; day < 5; ++day)
        EXPECT_TRUE(buttons.days[day].shown && !buttons.days[day].enabled) << day;
}

TEST(CheckInBoard, DayCardsGreyOnlyWhenReceived)
{
    // The list has five entries because digits need a full period; the silver values cover three
    // digits, two, one, none and a run of zeros.
    const std::vector<CheckInDay> days = {Day(true, false, 120), Day(false, true, 80), Day(true, true, 5),
                                          Day(false, false, 0), Day(false, false, 1000)};
    const CheckInDayLook claimable = LookOfCheckInDay(days, 0);
    EXPECT_TRUE(claimable.enabled);
    EXPECT_FALSE(claimable.stamp);
    EXPECT_EQ((std::vector<int>{0, 2, 1}), claimable.digits) << "units first: drawn 1, 2, 0 from the left";
    const CheckInDayLook received = LookOfCheckInDay(days, 1);
    EXPECT_FALSE(received.enabled);
    EXPECT_TRUE(received.stamp);
    EXPECT_EQ((std::vector<int>{0, 8}), received.digits);
    // Checkable outweighs rewarded here: day 2 has both flags and its card is not greyed.
    EXPECT_TRUE(LookOfCheckInDay(days, 2).enabled);
    EXPECT_TRUE(LookOfCheckInDay(days, 3).digits.empty()) << "0 silver shows no digit";
    EXPECT_EQ((std::vector<int>{0, 0, 0, 1}), LookOfCheckInDay(days, 4).digits);
    // Indexes outside the list, 9 and -1, must be accepted and give a plain enabled card without
    // digits.
    EXPECT_TRUE(LookOfCheckInDay(days, 9).digits.empty());
    EXPECT_TRUE(LookOfCheckInDay(days, -1).enabled);
}

TEST(CheckInBoard, NoDigitsBelowAFullPeriod)
{
    // Four records are one short of the five-day period, so the 50 silver yields no digits, while
    // the enabled look still comes out.
    const std::vector<CheckInDay> four(4, Day(true, false, 50));
    EXPECT_TRUE(LookOfCheckInDay(four, 0).digits.empty());
    EXPECT_TRUE(LookOfCheckInDay(four, 0).enabled);
}

TEST(CheckInBoard, PlacesFollowTheCardCentres)
{
    const CheckInBox card = CheckInCardBox(4);
    EXPECT_EQ(448, card.left);
    EXPECT_EQ(554, card.right);
    // Place 0 is the units box and higher places go left: tens end at 53, exactly where units
    // begin, both 18 wide.
    const CheckInBox units = CheckInDigitBox(0, 0);
    EXPECT_EQ(53, units.left);
    EXPECT_EQ(71, units.right);
    const CheckInBox tens = CheckInDigitBox(0, 1);
    EXPECT_EQ(35, tens.left);
    EXPECT_EQ(53, tens.right);
    const CheckInBox stamp = CheckInStampBox(1);
    EXPECT_EQ(146, stamp.left);
    EXPECT_EQ(232, stamp.right);
    const CheckInBox button = CheckInDayButtonBox(2);
    EXPECT_EQ(260, button.left);
    EXPECT_EQ(205, button.top);
    EXPECT_EQ(317, button.right);
    EXPECT_EQ(230, button.bottom);
    // The argument is the width of the dialog: 580 for the check-in board here, 320 for the
    // failure notice below.
    const CheckInBox buy = CheckInBuyButtonBox(580);
    EXPECT_EQ(420, buy.left);
    EXPECT_EQ(293, buy.bottom);
    const CheckInBox close = CheckInCloseButtonBox(580);
    EXPECT_EQ(500, close.left);
    EXPECT_EQ(88, close.bottom);
    const CheckInBox failClose = CheckInFailCloseButtonBox(320);
    EXPECT_EQ(198, failClose.left);
    EXPECT_EQ(184, failClose.bottom);
}
