#include "rules/wild_matchers.h"

#include "rules/throw_recognisers.h"
#include "rules/throw_values.h"
#include "rules/wild_cards.h"
#include "rules/wild_search.h"

#include <algorithm>
#include <climits>

namespace {

int Accept(CardUnit* unit, int type, int rank)
{
    unit->type = type;
    unit->wildcard = 1;
    unit->rank = rank;
    return type;
}

int MaxCount(const ThrowRules& rules, const int* values)
{
    int most = 0;
    for (int slot = 0; slot < rules.valueSlots; ++slot)
        most = std::max(most, values[slot]);
    return most;
}

int CountValues(const ThrowRules& rules, const int* values)
{
    int distinct = 0;
    for (int slot = 0; slot < rules.valueSlots; ++slot)
        if (values[slot] != 0)
            ++distinct;
    return distinct;
}

int RunType(int width)
{
    switch (width)
    {
    case 1: return UNIT_STRAIGHT;
    case 2: return UNIT_PAIR_STRAIGHT;
    case 3: return UNIT_TRIPLE_STRAIGHT;
    default: return 0;
    }
}

}

bool SplitWildcards(const ThrowRules& rules, const int* faces, WildSplit* split)
{
    if (rules.wildcardCount == 0)
        return false;
    int copy[CARD_LIST_SIZE];
    std::copy(faces, faces + CARD_LIST_SIZE, copy);
    *split = WildSplit();
    split->cards = SumInts(copy, CARD_LIST_SIZE);
    split->wildcards = RemoveWildcards(rules, copy);
    if (split->wildcards < 1)
        return false;
    FoldFaceCounts(rules, copy, split->values);
    return true;
}

int MatchWildPairSplit(const ThrowRules& rules, const WildSplit& s, CardUnit* unit)
{
    if (s.wildcards < 1 || s.cards != 2 || !IsSingle(rules, s.values))
        return 0;
    return Accept(unit, UNIT_PAIR, GetLowestValue(rules, s.values));
}

int MatchWildTripleSplit(const ThrowRules& rules, const WildSplit& s, CardUnit* unit)
{
    if (s.wildcards < 1 || s.cards != 3)
        return 0;
    if (!IsPair(rules, s.values) && !IsSingle(rules, s.values))
        return 0;
    return Accept(unit, UNIT_TRIPLE, GetLowestValue(rules, s.values));
}

int MatchWildBombSplit(const ThrowRules& rules, const WildSplit& s, CardUnit* unit, int minCards)
{
    if (s.wildcards < 1 || s.cards < minCards)
        return 0;
    int value = 0;
    if (!IsBomb(rules, s.values, &value, minCards) && !IsTriple(rules, s.values)
        && !IsPair(rules, s.values) && !IsSingle(rules, s.values))
        return 0;
    return Accept(unit, UNIT_BOMB, GetLowestValue(rules, s.values));
}

int MatchWildThreeWithTwoSplit(const ThrowRules& rules, const WildSplit& s, CardUnit* unit)
{
    if (s.wildcards < 1 || s.cards != 5)
        return 0;
    if (MaxCount(rules, s.values) >= 4 || CountValues(rules, s.values) > 2)
        return 0;
    if (s.wildcards == 1)
    {
        if (int triple = GetHighestValueWithCount(rules, s.values, 3))
            return Accept(unit, UNIT_THREE_WITH_TWO, triple);
        if (int pair = GetLowestValueWithCount(rules, s.values, 2))
            return Accept(unit, UNIT_THREE_WITH_TWO, pair);
        return 0;
    }
    if (s.wildcards == 2)
    {
        if (GetHighestValueWithCount(rules, s.values, 3) != 0)
            return 0;
        if (GetHighestValueWithCount(rules, s.values, 2) != 0)
            return Accept(unit, UNIT_THREE_WITH_TWO, GetHighestValue(rules, s.values));
    }
    return 0;
}

int MatchWildRunSplit(const ThrowRules& rules, const WildSplit& s, CardUnit* unit, int minValues, int width)
{
    const int type = RunType(width);
    if (type == 0 || s.wildcards < 1 || s.cards < width * minValues || s.cards % width != 0)
        return 0;
    if (MaxCount(rules, s.values) > width)
        return 0;
    int values[CARD_LIST_SIZE];
    std::copy(s.values, s.values + CARD_LIST_SIZE, values);
    int missing[MAX_MISSING];
    const int length = ListMissingValues(rules, values, width, missing);
    if (length < s.wildcards)
        return 0;
    // Low runs rank below 0, so the best rank starts below every rank.
    int rank = INT_MIN;
    if (!TryWildcards(rules, s.wildcards, width, values, missing, length, &rank))
        return 0;
    return Accept(unit, type, rank);
}

int MatchWildPair(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    WildSplit s;
    return SplitWildcards(rules, faces, &s) ? MatchWildPairSplit(rules, s, unit) : 0;
}

int MatchWildTriple(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    WildSplit s;
    return SplitWildcards(rules, faces, &s) ? MatchWildTripleSplit(rules, s, unit) : 0;
}

int MatchWildBomb(const ThrowRules& rules, const int* faces, CardUnit* unit, int minCards)
{
    WildSplit s;
    return SplitWildcards(rules, faces, &s) ? MatchWildBombSplit(rules, s, unit, minCards) : 0;
}

int MatchWildThreeWithTwo(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    WildSplit s;
    return SplitWildcards(rules, faces, &s) ? MatchWildThreeWithTwoSplit(rules, s, unit) : 0;
}

int MatchWildStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues)
{
    WildSplit s;
    return SplitWildcards(rules, faces, &s) ? MatchWildRunSplit(rules, s, unit, minValues, 1) : 0;
}

int MatchWildPairStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues)
{
    WildSplit s;
    return SplitWildcards(rules, faces, &s) ? MatchWildRunSplit(rules, s, unit, minValues, 2) : 0;
}

int MatchWildTripleStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues)
{
    WildSplit s;
    return SplitWildcards(rules, faces, &s) ? MatchWildRunSplit(rules, s, unit, minValues, 3) : 0;
}
