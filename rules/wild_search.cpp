/*
 * Lists the slots where wildcards could stand and starts the placement search with the plain
 * steps. The list from ListMissingValues and its length feed the Try functions, which differ in
 * how many wildcards they place. The search only ever raises rank, so the caller must set it below
 * every possible rank first.
 */
#include "rules/wild_search.h"

#include "rules/plain_steps.h"

int ListMissingValues(const ThrowRules& rules, const int* values, int width, int* missing)
{
    int length = 0;
    // At width 2 a slot with one card is listed once and an empty one twice. Equal entries stay
    // adjacent, which PlaceWildcards needs to skip repeated placements.
    for (int slot = VALUE_THREE; slot <= VALUE_TWO && slot < rules.valueSlots; ++slot)
        for (int have = values[slot]; have < width && length < MAX_MISSING; ++have)
            missing[length++] = slot;
    return length;
}

int TryWildcards(const ThrowRules& rules, int wildcards, int width, int* values,
                 const int* missing, int length, int* rank)
{
    PlainSteps steps{rules};
    // Wildcard counts other than 1 to 4 answer 0.
    return DispatchWildcards(steps, wildcards, width, values, missing, length, rank);
}

int TryOneWildcard(const ThrowRules& rules, int width, int* values, const int* missing, int length, int* rank)
{
    PlainSteps steps{rules};
    return PlaceWildcards(steps, 1, width, values, missing, length, 0, rank);
}

int TryTwoWildcards(const ThrowRules& rules, int width, int* values, const int* missing, int length, int* rank)
{
    PlainSteps steps{rules};
    return PlaceWildcards(steps, 2, width, values, missing, length, 0, rank);
}

int TryThreeWildcards(const ThrowRules& rules, int width, int* values, const int* missing, int length, int* rank)
{
    PlainSteps steps{rules};
    return PlaceWildcards(steps, 3, width, values, missing, length, 0, rank);
}

int TryFourWildcards(const ThrowRules& rules, int width, int* values, const int* missing, int length, int* rank)
{
    PlainSteps steps{rules};
    return PlaceWildcards(steps, 4, width, values, missing, length, 0, rank);
}

int IsRunOfWidth(const ThrowRules& rules, int width, const int* values, int* rank)
{
    PlainSteps steps{rules};
    // rank is written only when a run is found.
    return RunOfWidth(steps, width, values, rank);
}
