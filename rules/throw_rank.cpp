/*
 * Gives a recognised selection the number by which units of its type are ranked. The type selects
 * which part of the value counts decides, so it must be one the recognisers answered for the same
 * counts. Unknown types rank 0.
 */
#include "rules/throw_rank.h"

#include "rules/throw_recognisers.h"
#include "rules/throw_runs.h"
#include "rules/throw_values.h"

namespace {

// Lifts a wildcard's value to valuesPerSuit: with 13 values, a wildcard of value 5 ranks 13 while
// a plain 6 stays 6.
int WildcardRanked(const ThrowRules& rules, int value)
{
    return rules.IsWildcardValue(value) ? rules.valuesPerSuit : value;
}

}

int GetRankValue(const ThrowRules& rules, const int* values, int type)
{
    switch (type)
    {
    case UNIT_ALL_JOKERS:
        return rules.valueSlots;
    case UNIT_THREE_WITH_TWO:
        // Only the triple decides: three 7s with two 9s rank by the 7.
        return WildcardRanked(rules, GetHighestValueWithCount(rules, values, 3));
    case UNIT_TRIPLES_WITH_PAIRS:
        return GetHighestValueWithCount(rules, values, 3);
    case UNIT_STRAIGHT:
        return GetRunRank(rules, values, 1);
    case UNIT_PAIR_STRAIGHT:
        return GetRunRank(rules, values, 2);
    case UNIT_TRIPLE_STRAIGHT:
        return GetRunRank(rules, values, 3);
    case UNIT_BOMB_RUN:
        return GetRunRank(rules, values, GetLowestValueCount(rules, values));
    case UNIT_SINGLE:
    case UNIT_PAIR:
    case UNIT_TRIPLE:
        return WildcardRanked(rules, GetLowestValue(rules, values));
    case UNIT_BOMB:
    {
        int value = 0;
        // Passing the group's own size as the minimum lets a bomb of any size through.
        IsBomb(rules, values, &value, GetGroupSize(rules, values));
        return WildcardRanked(rules, value);
    }
    default:
        return 0;
    }
}
