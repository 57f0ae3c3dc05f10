#include "rules/wild_matchers.h"

#include "rules/throw_recognisers.h"
#include "rules/throw_values.h"
#include "rules/wild_cards.h"
#include "rules/wild_search.h"

#include <algorithm>
#include <climits>

namespace {

// A selection split into its wildcards and its natural cards' value counts.
struct Split
{
    int cards = 0;
    int wildcards = 0;
    int values[CARD_LIST_SIZE] = {};
};

bool SplitSelection(const ThrowRules& rules, const int* faces, Split* split)
{
    if (rules.wildcardCount == 0)
        return false;
    int copy[CARD_LIST_SIZE];
    std::copy(faces, faces + CARD_LIST_SIZE, copy);
    split->cards = SumInts(copy, CARD_LIST_SIZE);
    split->wildcards = CountWildcards(rules, copy);
    if (split->wildcards < 1)
        return false;
    RemoveWildcards(rules, copy);
    FoldFaceCounts(rules, copy, split->values);
    return true;
}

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

// The size rules of the three run matchers.
bool RunSizeFits(int cards, int width, int minValues)
{
    return cards >= width * minValues && cards % width == 0;
}

int MatchWildRun(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues,
                 int width, int type)
{
    Split s;
    if (!RunSizeFits(SumInts(faces, CARD_LIST_SIZE), width, minValues))
        return 0;
    if (!SplitSelection(rules, faces, &s) || MaxCount(rules, s.values) > width)
        return 0;
    int missing[MAX_MISSING];
    const int length = ListMissingValues(rules, s.values, width, missing);
    if (length < s.wildcards)
        return 0;
    // Low runs rank below 0, so the best rank starts below every rank.
    int rank = INT_MIN;
    if (!TryWildcards(rules, s.wildcards, width, s.values, missing, length, &rank))
        return 0;
    return Accept(unit, type, rank);
}

}

int MatchWildPair(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    Split s;
    if (!SplitSelection(rules, faces, &s) || s.cards != 2)
        return 0;
    if (!IsSingle(rules, s.values))
        return 0;
    return Accept(unit, UNIT_PAIR, GetLowestValue(rules, s.values));
}

int MatchWildTriple(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    Split s;
    if (!SplitSelection(rules, faces, &s) || s.cards != 3)
        return 0;
    if (!IsPair(rules, s.values) && !IsSingle(rules, s.values))
        return 0;
    return Accept(unit, UNIT_TRIPLE, GetLowestValue(rules, s.values));
}

int MatchWildBomb(const ThrowRules& rules, const int* faces, CardUnit* unit, int minCards)
{
    Split s;
    if (!SplitSelection(rules, faces, &s) || s.cards < minCards)
        return 0;
    int value = 0;
    if (!IsBomb(rules, s.values, &value, minCards) && !IsTriple(rules, s.values)
        && !IsPair(rules, s.values) && !IsSingle(rules, s.values))
        return 0;
    return Accept(unit, UNIT_BOMB, GetLowestValue(rules, s.values));
}

int MatchWildThreeWithTwo(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    Split s;
    if (!SplitSelection(rules, faces, &s) || s.cards != 5)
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

int MatchWildStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues)
{
    return MatchWildRun(rules, faces, unit, minValues, 1, UNIT_STRAIGHT);
}

int MatchWildPairStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues)
{
    return MatchWildRun(rules, faces, unit, minValues, 2, UNIT_PAIR_STRAIGHT);
}

int MatchWildTripleStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues)
{
    return MatchWildRun(rules, faces, unit, minValues, 3, UNIT_TRIPLE_STRAIGHT);
}
