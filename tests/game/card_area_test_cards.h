// Card ids for the card area's tests.
#pragma once

#include "game/common/card_area_model.h"

#include <vector>

// suit 0..3, value 1..13, deck 0..2
inline int Card(int suit, int value, int deck = 0)
{
    // Card(2, 5, 1) is 78 + 13 + 4 = 95. The ranges above give ids 0 to 155, directly below the
    // jokers.
    return suit * 39 + deck * 13 + value - 1;
}

constexpr int SMALL_JOKER_ID = 156;
constexpr int BIG_JOKER_ID = 157;

inline bool SetOwnHand(CCardAreaModel& model, const std::vector<int>& cards)
{
    return model.SetHandCards(SEAT_BOTTOM, static_cast<int>(cards.size()), cards.data(),
                              static_cast<int>(cards.size()));
}

// Lists the selected cards in the order the model returns them, which the sorting tests compare
// directly.
inline std::vector<int> Selected(const CCardAreaModel& model, int seat = SEAT_BOTTOM)
{
    int list[HAND_LIST_SIZE];
    const int n = model.GetSelectedCards(seat, list);
    return std::vector<int>(list, list + n);
}
