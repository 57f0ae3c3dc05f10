/*
 * Decides whether value counts form one particular card type, answering its code or 0. The checks
 * first compare the total number of cards, which rules out stray extras, and then look at how the
 * cards spread over the slots. Straights of one, two or three cards per value share IsRunShape,
 * which leaves the test for consecutive values to IsRun; bomb runs call IsRun directly once their
 * group size is known.
 */
#include "rules/throw_recognisers.h"

#include "rules/throw_runs.h"
#include "rules/throw_values.h"

#include <algorithm>

namespace {

// A run of width cards per value with at least minValues values.
int IsRunShape(const ThrowRules& rules, const int* values, int minValues, int width)
{
    const int n = SumValueCounts(rules, values);
    // With width 2 and minValues 3, six cards give a length of 3, five are too few and seven leave
    // a remainder.
    if (n < width * minValues || n % width != 0)
        return 0;
    int low = 0;
    return IsRun(rules, values, n / width, width, &low);
}

// Copies the slots holding exactly count cards, all others empty.
void KeepSlotsWithCount(const ThrowRules& rules, const int* values, int count, int* out)
{
    // The whole array is cleared, not just the scanned slots, because IsRun later copies all
    // CARD_LIST_SIZE entries.
    std::fill(out, out + CARD_LIST_SIZE, 0);
    for (int slot = 0; slot < rules.valueSlots; ++slot)
        if (values[slot] == count)
            out[slot] = count;
}

// Every slot holding cards holds two or three.
bool OnlyPairsAndTriples(const ThrowRules& rules, const int* values)
{
    for (int slot = 0; slot < rules.valueSlots; ++slot)
        if (values[slot] != 0 && values[slot] != 2 && values[slot] != 3)
            return false;
    return true;
}

int CountSlotsWith(const ThrowRules& rules, const int* values, int count)
{
    int slots = 0;
    for (int slot = 0; slot < rules.valueSlots; ++slot)
        if (values[slot] == count)
            ++slots;
    return slots;
}

}

int IsSingle(const ThrowRules& rules, const int* values)
{
    return SumValueCounts(rules, values) == 1 ? UNIT_SINGLE : 0;
}

int IsPair(const ThrowRules& rules, const int* values)
{
    // Two cards of different values also total 2, so one slot must hold both.
    if (SumValueCounts(rules, values) != 2 || CountSlotsWith(rules, values, 2) != 1)
        return 0;
    return UNIT_PAIR;
}

int IsTriple(const ThrowRules& rules, const int* values)
{
    if (SumValueCounts(rules, values) != 3 || CountSlotsWith(rules, values, 3) != 1)
        return 0;
    return UNIT_TRIPLE;
}

int IsStraight(const ThrowRules& rules, const int* values, int minValues)
{
    return IsRunShape(rules, values, minValues, 1) ? UNIT_STRAIGHT : 0;
}

int IsPairStraight(const ThrowRules& rules, const int* values, int minValues)
{
    return IsRunShape(rules, values, minValues, 2) ? UNIT_PAIR_STRAIGHT : 0;
}

int IsTripleStraight(const ThrowRules& rules, const int* values, int minValues)
{
    return IsRunShape(rules, values, minValues, 3) ? UNIT_TRIPLE_STRAIGHT : 0;
}

int IsBomb(const ThrowRules& rules, const int* values, int* value, int minCards)
{
    const int n = SumValueCounts(rules, values);
    // A minCards below 1 would let an empty slot qualify as the bomb.
    if (n < minCards || minCards < 1)
        return 0;
    // Only the lowest qualifying slot is tried.
    for (int slot = 0; slot < rules.valueSlots; ++slot)
    {
        if (values[slot] < minCards)
            continue;
        *value = slot;
        // With minCards 4, four fives and a nine leave a rest of 1, which passes only under
        // OPT_BOMB_PLUS_ONE. By now value is written, even if the answer is 0.
        const int rest = n - values[slot];
        if (rest == 0 || (rest == 1 && (rules.options & OPT_BOMB_PLUS_ONE)))
            return UNIT_BOMB;
        return 0;
    }
    return 0;
}

int IsBombRun(const ThrowRules& rules, const int* values, int minValues, int width)
{
    const int n = SumValueCounts(rules, values);
    if (width < 1 || n < minValues * width)
        return 0;
    int group = 0;
    for (int slot = 0; slot < rules.valueSlots; ++slot)
    {
        if (values[slot] == 0)
            continue;
        // The first occupied slot sets the group size and later ones must match it: with width 4,
        // two slots of five cards pass this loop, but five and four do not.
        if (values[slot] < width || (group != 0 && values[slot] != group))
            return 0;
        group = values[slot];
    }
    // Empty counts leave group at 0, which must not reach the division below.
    if (group == 0)
        return 0;
    int low = 0;
    return IsRun(rules, values, n / group, group, &low) ? UNIT_BOMB_RUN : 0;
}

int IsAllJokers(const ThrowRules& rules, const int* values)
{
    // The total leaves no room for other cards: two decks need exactly two small and two big
    // jokers.
    if (SumValueCounts(rules, values) != 2 * rules.decks)
        return 0;
    if (values[SMALL_JOKER_SLOT] != rules.decks || values[BIG_JOKER_SLOT] != rules.decks)
        return 0;
    return UNIT_ALL_JOKERS;
}

int IsThreeWithTwo(const ThrowRules& rules, const int* values)
{
    if (SumValueCounts(rules, values) != 5 || !OnlyPairsAndTriples(rules, values))
        return 0;
    if (CountSlotsWith(rules, values, 2) != 1 || CountSlotsWith(rules, values, 3) != 1)
        return 0;
    return UNIT_THREE_WITH_TWO;
}

int IsTriplesWithPairs(const ThrowRules& rules, const int* values, int minValues)
{
    const int n = SumValueCounts(rules, values);
    if (n < 5 * minValues || n % 5 != 0 || !OnlyPairsAndTriples(rules, values))
        return 0;
    // The pair run and the triple run cover the same number of values.
    if (CountSlotsWith(rules, values, 2) != CountSlotsWith(rules, values, 3))
        return 0;
    int pairs[CARD_LIST_SIZE];
    int triples[CARD_LIST_SIZE];
    KeepSlotsWithCount(rules, values, 2, pairs);
    KeepSlotsWithCount(rules, values, 3, triples);
    // The two runs are tested apart and need not touch: with minValues 2, triples of 3 and 4 with
    // pairs of 8 and 9 pass.
    if (!IsPairStraight(rules, pairs, minValues) || !IsTripleStraight(rules, triples, minValues))
        return 0;
    return UNIT_TRIPLES_WITH_PAIRS;
}
