/*
 * Matches selections that need wildcards to become a unit. Each matcher has SplitWildcards part
 * the wildcards from the natural cards, then hands the split to the shared test for its type,
 * which fills unit on a match. When the split answers false, the matcher answers 0 and leaves unit
 * as it was.
 */
#include "rules/wild_matchers.h"

#include "rules/plain_steps.h"
#include "rules/wild_cards.h"

#include <algorithm>

bool SplitWildcards(const ThrowRules& rules, const int* faces, WildSplit* split)
{
    if (rules.wildcardCount == 0)
        return false;
    int copy[CARD_LIST_SIZE];
    std::copy(faces, faces + CARD_LIST_SIZE, copy);
    *split = WildSplit();
    // The total is taken before RemoveWildcards zeroes faces in the copy, so it includes the
    // wildcards: five cards, two of them wild, give cards 5 and wildcards 2.
    split->cards = SumInts(copy, CARD_LIST_SIZE);
    split->wildcards = RemoveWildcards(rules, copy);
    if (split->wildcards < 1)
        return false;
    // FoldFaceCounts adds to what is there, so it relies on the zeroes from WildSplit().
    FoldFaceCounts(rules, copy, split->values);
    return true;
}

int MatchWildPair(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    PlainSteps steps{rules};
    WildSplit s;
    return SplitWildcards(rules, faces, &s) ? TestWildPair(steps, s, unit) : 0;
}

int MatchWildTriple(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    PlainSteps steps{rules};
    WildSplit s;
    return SplitWildcards(rules, faces, &s) ? TestWildTriple(steps, s, unit) : 0;
}

int MatchWildBomb(const ThrowRules& rules, const int* faces, CardUnit* unit, int minCards)
{
    PlainSteps steps{rules};
    WildSplit s;
    return SplitWildcards(rules, faces, &s) ? TestWildBomb(steps, s, unit, minCards) : 0;
}

int MatchWildThreeWithTwo(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    PlainSteps steps{rules};
    WildSplit s;
    return SplitWildcards(rules, faces, &s) ? TestWildThreeWithTwo(steps, s, unit) : 0;
}

int MatchWildStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues)
{
    PlainSteps steps{rules};
    WildSplit s;
    // The last argument is the run width: 1 here, 2 and 3 in the matchers below.
    return SplitWildcards(rules, faces, &s) ? TestWildRun(steps, s, unit, minValues, 1) : 0;
}

int MatchWildPairStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues)
{
    PlainSteps steps{rules};
    WildSplit s;
    return SplitWildcards(rules, faces, &s) ? TestWildRun(steps, s, unit, minValues, 2) : 0;
}

int MatchWildTripleStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues)
{
    PlainSteps steps{rules};
    WildSplit s;
    return SplitWildcards(rules, faces, &s) ? TestWildRun(steps, s, unit, minValues, 3) : 0;
}
