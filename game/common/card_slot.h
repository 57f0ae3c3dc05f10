// One card place of the card area, and the two numbers derived from a card
// that the selection rules work with.
#pragma once

#include "game/common/game_state_seats.h"
#include "rules/card_model.h"

constexpr int SEAT_COUNT = 4;

// A hidden card of another player's hand.
constexpr int HIDDEN_CARD = 0;

// Selected cards of seats 1 and 3 stand this far out of their row.
constexpr int SELECT_OFFSET = 14;

struct CardSlot
{
    int card = NO_CARD;
    int x = 0;
    int y = 0;
    int present = 0;
    int faceUp = 0;
    int hitTestable = 0;
    int selected = 0;
};

inline bool IsSmallJoker(int card)
{
    return card >= FIRST_JOKER && card < TOTAL_CARDS && (card & 1) == 0;
}

inline bool IsBigJoker(int card)
{
    return card >= FIRST_JOKER && card < TOTAL_CARDS && (card & 1) == 1;
}

inline bool IsJokerCard(int card)
{
    return card >= FIRST_JOKER && card < TOTAL_CARDS;
}

// The value, 15 for a small joker and 16 for a big one; 0 outside the deck.
inline int CardKeyOf(int card)
{
    if (!IsValidCardId(card))
        return 0;
    return IsJokerCard(card) ? CardValueOf(card) + VALUES_PER_SUIT : CardValueOf(card);
}

// An id that a card list from outside may hold: a card or an empty entry.
inline bool IsCardListEntry(int card)
{
    return card == NO_CARD || IsValidCardId(card);
}
