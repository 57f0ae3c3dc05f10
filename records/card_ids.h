// Card ids and the list sizes of the travelling records, shared by the
// rules engine and the framework.
#pragma once

// Card ids: three 54-card decks, 0..161; -1 marks an empty slot in a list.
//   0..155    suit = id / 39 (0..3), value = id % 13 + 1 (1 the three .. 13 the two)
//   156..161  suit 4, value (id & 1) + 1 (1 small joker, 2 big joker)
constexpr int NO_CARD = -1;
constexpr int NO_CHAIR = -1;
constexpr int TOTAL_CARDS = 162;

// Array sizes of the records.
constexpr int MAX_CHAIRS = 8;          // per-chair arrays
constexpr int CARD_LIST_SIZE = 64;     // a throw, a selection, a face-count array
constexpr int HAND_LIST_SIZE = 41;     // a hand in the client

inline bool IsValidCardId(int card)
{
    return card >= 0 && card < TOTAL_CARDS;
}

// Fills the list with NO_CARD; answers n.
inline int ClearCardList(int* list, int n)
{
    for (int i = 0; i < n; ++i)
        list[i] = NO_CARD;
    return n;
}
