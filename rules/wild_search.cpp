#include "rules/wild_search.h"

#include "rules/throw_rank.h"
#include "rules/throw_recognisers.h"

namespace {

// Placing k more wildcards from position from on. Positions that name the same
// slot as an earlier sibling give the same counts, so each distinct placement
// is tested once; the answer equals that of trying every set of positions.
int Place(const ThrowRules& rules, int k, int width, int* values, const int* missing,
          int length, int from, int* rank)
{
    if (k == 0)
    {
        int r = 0;
        if (!IsRunOfWidth(rules, width, values, &r))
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
        found |= Place(rules, k - 1, width, values, missing, length, i + 1, rank);
        --values[missing[i]];
    }
    return found;
}

}

int ListMissingValues(const ThrowRules& rules, const int* values, int width, int* missing)
{
    int length = 0;
    for (int slot = VALUE_THREE; slot <= VALUE_TWO && slot < rules.valueSlots; ++slot)
        for (int have = values[slot]; have < width && length < MAX_MISSING; ++have)
            missing[length++] = slot;
    return length;
}

int TryWildcards(const ThrowRules& rules, int wildcards, int width, int* values,
                 const int* missing, int length, int* rank)
{
    switch (wildcards)
    {
    case 1: return TryOneWildcard(rules, width, values, missing, length, rank);
    case 2: return TryTwoWildcards(rules, width, values, missing, length, rank);
    case 3: return TryThreeWildcards(rules, width, values, missing, length, rank);
    case 4: return TryFourWildcards(rules, width, values, missing, length, rank);
    default: return 0;
    }
}

int TryOneWildcard(const ThrowRules& rules, int width, int* values, const int* missing, int length, int* rank)
{
    return Place(rules, 1, width, values, missing, length, 0, rank);
}

int TryTwoWildcards(const ThrowRules& rules, int width, int* values, const int* missing, int length, int* rank)
{
    return Place(rules, 2, width, values, missing, length, 0, rank);
}

int TryThreeWildcards(const ThrowRules& rules, int width, int* values, const int* missing, int length, int* rank)
{
    return Place(rules, 3, width, values, missing, length, 0, rank);
}

int TryFourWildcards(const ThrowRules& rules, int width, int* values, const int* missing, int length, int* rank)
{
    return Place(rules, 4, width, values, missing, length, 0, rank);
}

int IsRunOfWidth(const ThrowRules& rules, int width, const int* values, int* rank)
{
    if (width <= 0 || width >= MIN_RUN_TABLE_SIZE)
        return 0;
    int type = 0;
    switch (width)
    {
    case 1: type = IsStraight(rules, values, rules.minRun[1]); break;
    case 2: type = IsPairStraight(rules, values, rules.minRun[2]); break;
    case 3: type = IsTripleStraight(rules, values, rules.minRun[3]); break;
    default: type = IsBombRun(rules, values, rules.minRun[width], width); break;
    }
    if (type == 0)
        return 0;
    *rank = GetRankValue(rules, values, type);
    return 1;
}
