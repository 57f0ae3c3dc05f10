/*
 * Tests whether value counts form consecutive groups of equal size, and ranks such runs. IsRun
 * checks the group sizes on a copy, takes out a low two and ace when the option is set, and passes
 * the rest through IsRunAllowed to FindRun. GetRunRank uses the low mark that IsRun leaves.
 */
#include "rules/throw_runs.h"

#include "rules/throw_values.h"

#include <algorithm>

int HasExactGroups(const ThrowRules& rules, const int* values, int groups, int size)
{
    int found = 0;
    for (int slot = 1; slot < rules.valueSlots; ++slot)
    {
        if (values[slot] == 0)
            continue;
        if (values[slot] != size)
            return 0;
        ++found;
    }
    return found == groups ? 1 : 0;
}

int IsRun(const ThrowRules& rules, const int* values, int length, int width, int* low)
{
    int copy[CARD_LIST_SIZE];
    std::copy(values, values + CARD_LIST_SIZE, copy);
    if (!HasExactGroups(rules, copy, length, width))
        return 0;
    *low = 0;
    int start = 0;
    // Two, three, four and five become a length of 3 from the three, with low -1; an ace as well
    // gives -2. Removing the two also hides it from the OPT_NO_TWO_IN_RUNS test.
    if ((rules.options & OPT_LOW_RUNS) && copy[VALUE_TWO] != 0)
    {
        // The two, and with it the ace, stand below the three.
        copy[VALUE_TWO] = 0;
        --length;
        *low = -1;
        if (copy[VALUE_ACE] != 0)
        {
            copy[VALUE_ACE] = 0;
            --length;
            *low = -2;
        }
        start = VALUE_THREE;
    }
    return IsRunAllowed(rules, copy, length, width, start);
}

int IsRunAllowed(const ThrowRules& rules, const int* values, int length, int width, int start)
{
    if ((rules.options & OPT_NO_TWO_IN_RUNS) && values[VALUE_TWO] != 0)
        return 0;
    if (start != 0 && values[start] != width)
        return 0;
    return FindRun(rules, values, length, width, start);
}

int FindRun(const ThrowRules& rules, const int* values, int length, int key, int start)
{
    if (length < 1 || start < 0)
        return 0;
    for (int slot = start; slot < rules.valueSlots; ++slot)
    {
        if (values[slot] != key)
            continue;
        // This bound keeps the loop below inside the scanned slots.
        if (slot + length > rules.valueSlots)
            return 0;
        for (int next = slot + 1; next < slot + length; ++next)
            if (values[next] != key)
                return 0;
        return 1;
    }
    return 0;
}

int GetRunRank(const ThrowRules& rules, const int* values, int width)
{
    if (width <= 0)
        return 0;
    int low = 0;
    // The answer of IsRun is not read, so the rank has meaning only for counts already known to be
    // a run.
    IsRun(rules, values, SumValueCounts(rules, values) / width, width, &low);
    return low != 0 ? low : GetLowestValue(rules, values);
}
