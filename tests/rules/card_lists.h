// Building card lists for the analysis tests: cards by value, with distinct
// ids for every copy, padded to a 64-entry list.
#pragma once

#include "rules/card_model.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

// The i-th distinct card of a plain value: suits first, then decks.
inline int NthCardOfValue(int value, int i)
{
    return (i % 4) * 39 + (i / 4) * 13 + (value - 1);
}

inline int SmallJoker(int copy) { return FIRST_JOKER + 2 * copy; }
inline int BigJoker(int copy) { return FIRST_JOKER + 2 * copy + 1; }

// A selection written as groups {value, count}; value 15 and 16 are the
// small and the big joker.
struct Group
{
    int value;
    int count;
};

class CardList
{
public:
    CardList(std::initializer_list<Group> groups)
    {
        for (const Group& g : groups)
            Add(g.value, g.count);
    }

    CardList& Add(int value, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            const int copy = Used(value);
            if (value == SMALL_JOKER_SLOT)
                m_cards.push_back(SmallJoker(copy));
            else if (value == BIG_JOKER_SLOT)
                m_cards.push_back(BigJoker(copy));
            else
                m_cards.push_back(NthCardOfValue(value, copy));
        }
        return *this;
    }

    // The 64-entry list, -1 padded.
    std::vector<int> List() const
    {
        std::vector<int> list(CARD_LIST_SIZE, NO_CARD);
        for (std::size_t i = 0; i < m_cards.size() && i < list.size(); ++i)
            list[i] = m_cards[i];
        return list;
    }

private:
    int Used(int value) const
    {
        int used = 0;
        for (int card : m_cards)
            if (CardValueOf(card) == (value > VALUE_TWO ? value - VALUES_PER_SUIT : value)
                && (value > VALUE_TWO) == (card >= FIRST_JOKER))
                ++used;
        return used;
    }

    std::vector<int> m_cards;
};

constexpr int SMALL_JOKER_FACE = JOKER_SUIT * VALUES_PER_SUIT + SMALL_JOKER;
constexpr int BIG_JOKER_FACE = JOKER_SUIT * VALUES_PER_SUIT + BIG_JOKER;
