// The check-in dialog's decisions: how each day card looks, which day
// buttons show and take clicks, which purchase button shows, where things go.
#pragma once

#include <vector>

#include "game/common/checkin_records.h"

constexpr int CHECKIN_DAY_CARDS = 5;
constexpr int CHECKIN_DIGIT_WIDTH = 18;
constexpr int CHECKIN_DIGIT_HEIGHT = 30;

struct CheckInBox
{
    int left;
    int top;
    int right;
    int bottom;
};

// Day i = 0..4 of the five cards.
CheckInBox CheckInCardBox(int day);
CheckInBox CheckInDayImageBox(int day);
CheckInBox CheckInSilverBox(int day);
// Digit k from the units leftwards.
CheckInBox CheckInDigitBox(int day, int k);
CheckInBox CheckInStampBox(int day);
CheckInBox CheckInDayButtonBox(int day);
CheckInBox CheckInBuyButtonBox(int clientWidth);
CheckInBox CheckInCloseButtonBox(int clientWidth);
CheckInBox CheckInFailCloseButtonBox(int clientWidth);

struct CheckInDayLook
{
    bool enabled;  // the enabled silver box and digits; else the disabled ones
    bool stamp;    // the received stamp
    // Digits from the units up; none below a full period or for 0 silver.
    std::vector<int> digits;
};
// A day without a record is neither checkable nor rewarded.
CheckInDayLook LookOfCheckInDay(const std::vector<CheckInDay>& days, int day);

struct CheckInButtonState
{
    bool shown;
    bool enabled;
};

struct CheckInButtons
{
    CheckInButtonState days[CHECKIN_DAY_CARDS];
    CheckInButtonState buyForNonMember;  // 1224
    CheckInButtonState buyForMember;     // 1229
};
CheckInButtons CheckInButtonsFor(const std::vector<CheckInDay>& days, bool member);
