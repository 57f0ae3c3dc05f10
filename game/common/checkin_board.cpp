/*
 * Computes the check-in dialog's rectangles and turns the day records into card looks and button
 * states, without drawing or keeping state. Positions repeat every kCardStep pixels per day, while
 * the purchase and close buttons are measured from the right edge of the client area. Both
 * decision functions read records through DayOrNone, so a short list still yields a result for the
 * missing days.
 */
#include "game/common/checkin_board.h"

namespace
{
const int kCardStep = 106;

int Centre(int day)
{
    // Day 0 gives 77, the middle of its card from 24 to 130.
    return 77 + kCardStep * day;
}

CheckInDay DayOrNone(const std::vector<CheckInDay>& days, int day)
{
    if (day < 0 || static_cast<size_t>(day) >= days.size())
        return CheckInDay();
    return days[static_cast<size_t>(day)];
}
}

CheckInBox CheckInCardBox(int day)
{
    return {24 + kCardStep * day, 112, 130 + kCardStep * day, 240};
}

CheckInBox CheckInDayImageBox(int day)
{
    return {Centre(day) - 37, 117, Centre(day) + 38, 149};
}

CheckInBox CheckInSilverBox(int day)
{
    return {Centre(day) - 6, 157, Centre(day) + 44, 189};
}

CheckInBox CheckInDigitBox(int day, int k)
{
    // Digits grow leftwards from the silver box's left edge. For day 0 that edge is 71, so the
    // units digit spans 53 to 71 and the tens digit 35 to 53.
    const int right = Centre(day) - CHECKIN_DIGIT_WIDTH * k - 6;
    return {right - CHECKIN_DIGIT_WIDTH, 157, right, 187};
}

CheckInBox CheckInStampBox(int day)
{
    return {Centre(day) - 37, 167, Centre(day) + 49, 227};
}

CheckInBox CheckInDayButtonBox(int day)
{
    return {48 + kCardStep * day, 205, 48 + kCardStep * day + 57, 230};
}

CheckInBox CheckInBuyButtonBox(int clientWidth)
{
    return {clientWidth - 160, 242, clientWidth - 160 + 123, 293};
}

CheckInBox CheckInCloseButtonBox(int clientWidth)
{
    return {clientWidth - 80, 50, clientWidth - 80 + 38, 88};
}

CheckInBox CheckInFailCloseButtonBox(int clientWidth)
{
    return {clientWidth - 122, 147, clientWidth - 122 + 74, 184};
}

CheckInDayLook LookOfCheckInDay(const std::vector<CheckInDay>& days, int day)
{
    const CheckInDay record = DayOrNone(days, day);
    CheckInDayLook look;
    // Only a day already received greys out; every other combination shows enabled.
    const bool received = record.rewarded && !record.checkable;
    look.enabled = !received;
    look.stamp = received;
    if (days.size() >= static_cast<size_t>(CHECKIN_DAY_CARDS))
    {
        // The lowest digit is taken first, so 120 gives 0, 2, 1.
        for (int value = record.silver; value > 0; value /= 10)
            look.digits.push_back(value % 10);
    }
    return look;
}

CheckInButtons CheckInButtonsFor(const std::vector<CheckInDay>& days, bool member)
{
    CheckInButtons buttons;
    for (int day = 0; day < CHECKIN_DAY_CARDS; ++day)
    {
        const CheckInDay record = DayOrNone(days, day);
        // Without membership the day buttons stay visible but take no clicks, whatever the records
        // say. For a member, a button is clickable only on a checkable day not yet rewarded, and
        // hidden on a rewarded day that is no longer checkable.
        if (!member)
            buttons.days[day] = {true, false};
        else if (record.checkable)
            buttons.days[day] = {true, !record.rewarded};
        else if (record.rewarded)
            buttons.days[day] = {false, false};
        else
            buttons.days[day] = {true, false};
    }
    // The two conditions are opposites, so exactly one purchase button shows.
    buttons.buyForNonMember = {!member, !member};
    buttons.buyForMember = {member, member};
    return buttons;
}
