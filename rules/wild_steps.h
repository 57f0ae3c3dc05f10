// The wildcard matchers' tests and the placement search, written once over
// the steps they call. The throw layer passes itself, so that what a game
// overrides (a recogniser, the run test, the search) is what its matchers
// use; the portable functions pass the plain steps over a ThrowRules.
#pragma once

#include "rules/throw_rules.h"

#include <algorithm>
#include <climits>

constexpr int MAX_PLACED_WILDCARDS = 4;
// 13 plain values, each short of at most 15 cards (the widest run).
constexpr int MAX_MISSING = 128;

// A selection split into its number of cards, its wildcards and the value
// counts of its natural cards.
struct WildSplit
{
    int cards = 0;
    int wildcards = 0;
    int values[CARD_LIST_SIZE] = {};
};

namespace wild_detail {

inline int Accept(CardUnit* unit, int type, int rank)
{
    unit->type = type;
    unit->wildcard = 1;
    unit->rank = rank;
    return type;
}

inline int MaxCount(const ThrowRules& rules, const int* values)
{
    int most = 0;
    for (int slot = 0; slot < rules.valueSlots; ++slot)
        most = std::max(most, values[slot]);
    return most;
}

inline int CountValues(const ThrowRules& rules, const int* values)
{
    int distinct = 0;
    for (int slot = 0; slot < rules.valueSlots; ++slot)
        if (values[slot] != 0)
            ++distinct;
    return distinct;
}

inline int RunType(int width)
{
    switch (width)
    {
    case 1: return UNIT_STRAIGHT;
    case 2: return UNIT_PAIR_STRAIGHT;
    case 3: return UNIT_TRIPLE_STRAIGHT;
    default: return 0;
    }
}

} // namespace wild_detail

template <class Steps>
int TestWildPair(Steps& steps, const WildSplit& s, CardUnit* unit)
{
    if (s.wildcards < 1 || s.cards != 2 || !steps.IsSingle(s.values))
        return 0;
    return wild_detail::Accept(unit, UNIT_PAIR, steps.GetLowestValue(s.values));
}

template <class Steps>
int TestWildTriple(Steps& steps, const WildSplit& s, CardUnit* unit)
{
    if (s.wildcards < 1 || s.cards != 3 || !(steps.IsPair(s.values) || steps.IsSingle(s.values)))
        return 0;
    return wild_detail::Accept(unit, UNIT_TRIPLE, steps.GetLowestValue(s.values));
}

template <class Steps>
int TestWildBomb(Steps& steps, const WildSplit& s, CardUnit* unit, int minCards)
{
    if (s.wildcards < 1 || s.cards < minCards)
        return 0;
    int value = 0;
    if (!steps.IsBomb(s.values, &value, minCards) && !steps.IsTriple(s.values) && !steps.IsPair(s.values)
        && !steps.IsSingle(s.values))
        return 0;
    return wild_detail::Accept(unit, UNIT_BOMB, steps.GetLowestValue(s.values));
}

template <class Steps>
int TestWildThreeWithTwo(Steps& steps, const WildSplit& s, CardUnit* unit)
{
    const ThrowRules& rules = steps.GetThrowRules();
    if (s.wildcards < 1 || s.cards != 5)
        return 0;
    if (wild_detail::MaxCount(rules, s.values) >= 4 || wild_detail::CountValues(rules, s.values) > 2)
        return 0;
    if (s.wildcards == 1)
    {
        if (int triple = steps.GetHighestValueWithCount(s.values, 3))
            return wild_detail::Accept(unit, UNIT_THREE_WITH_TWO, triple);
        if (int pair = steps.GetLowestValueWithCount(s.values, 2))
            return wild_detail::Accept(unit, UNIT_THREE_WITH_TWO, pair);
        return 0;
    }
    if (s.wildcards == 2 && steps.GetHighestValueWithCount(s.values, 3) == 0
        && steps.GetHighestValueWithCount(s.values, 2) != 0)
        return wild_detail::Accept(unit, UNIT_THREE_WITH_TWO, steps.GetHighestValue(s.values));
    return 0;
}

// width 1, 2 or 3: straight, pair straight, triple straight.
template <class Steps>
int TestWildRun(Steps& steps, const WildSplit& s, CardUnit* unit, int minValues, int width)
{
    const int type = wild_detail::RunType(width);
    if (type == 0 || s.wildcards < 1 || s.cards < width * minValues || s.cards % width != 0)
        return 0;
    if (wild_detail::MaxCount(steps.GetThrowRules(), s.values) > width)
        return 0;
    int values[CARD_LIST_SIZE];
    std::copy(s.values, s.values + CARD_LIST_SIZE, values);
    int missing[MAX_MISSING];
    const int length = steps.ListMissingValues(values, width, missing);
    if (length < s.wildcards)
        return 0;
    // Low runs rank below 0, so the best rank starts below every rank.
    int rank = INT_MIN;
    if (!steps.TryWildcards(s.wildcards, width, values, missing, length, &rank))
        return 0;
    return wild_detail::Accept(unit, type, rank);
}

template <class Steps>
int DispatchWildcards(Steps& steps, int wildcards, int width, int* values, const int* missing, int length, int* rank)
{
    switch (wildcards)
    {
    case 1: return steps.TryOneWildcard(width, values, missing, length, rank);
    case 2: return steps.TryTwoWildcards(width, values, missing, length, rank);
    case 3: return steps.TryThreeWildcards(width, values, missing, length, rank);
    case 4: return steps.TryFourWildcards(width, values, missing, length, rank);
    default: return 0;
    }
}

// Placing k more wildcards from position from on. Positions that name the same
// slot as an earlier sibling give the same counts, so each distinct placement
// is tested once; the answer equals that of trying every set of positions.
template <class Steps>
int PlaceWildcards(Steps& steps, int k, int width, int* values, const int* missing, int length, int from, int* rank)
{
    if (k == 0)
    {
        int r = 0;
        if (!steps.IsRunOfWidth(width, values, &r))
            return 0;
        if (r > *rank)
            *rank = r;
        return 1;
    }
    int found = 0;
    for (int i = from; i <= length - k; ++i)
    {
        if (i > from && missing[i] == missing[i - 1])
            continue;
        ++values[missing[i]];
        found |= PlaceWildcards(steps, k - 1, width, values, missing, length, i + 1, rank);
        --values[missing[i]];
    }
    return found;
}

template <class Steps>
int RunOfWidth(Steps& steps, int width, const int* values, int* rank)
{
    if (width <= 0 || width >= MIN_RUN_TABLE_SIZE)
        return 0;
    const int32_t* minRun = steps.GetThrowRules().minRun;
    int type = 0;
    switch (width)
    {
    case 1: type = steps.IsStraight(values, minRun[1]); break;
    case 2: type = steps.IsPairStraight(values, minRun[2]); break;
    case 3: type = steps.IsTripleStraight(values, minRun[3]); break;
    default: type = steps.IsBombRun(values, minRun[width], width); break;
    }
    if (type == 0)
        return 0;
    *rank = steps.GetRankValue(values, type);
    return 1;
}
