/*
 * Turns a selection's face counts into a typed, ranked unit using nothing but the rules passed in.
 * Each matcher folds the faces into counts per value, asks one recogniser for a type and hands
 * both to AcceptUnit, which adds the rank. There is no shared state, and a failed match leaves the
 * unit untouched, so a caller can try several matchers in turn on the same unit. These functions
 * do not pass through a table's virtual operations.
 */
#include "rules/throw_matchers.h"

#include "rules/throw_rank.h"
#include "rules/throw_recognisers.h"
#include "rules/throw_values.h"

namespace {

// Holds the folded counts for the length of one match, so each matcher gets a fresh array on its
// own stack.
struct Folded
{
    Folded(const ThrowRules& rules, const int* faces)
    {
        FoldFaceCounts(rules, faces, values);
    }
    // The initialiser runs before the constructor body, so folding starts from all zeros.
    int values[CARD_LIST_SIZE] = {};
};

}

// Takes the recogniser's answer directly, with 0 meaning no match, and passes it on as the
// matcher's own result.
int AcceptUnit(const ThrowRules& rules, const int* values, CardUnit* unit, int type)
{
    if (type == 0)
        return 0;
    unit->type = type;
    unit->rank = GetRankValue(rules, values, type);
    return type;
}

int MatchSingle(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    Folded f(rules, faces);
    return AcceptUnit(rules, f.values, unit, IsSingle(rules, f.values));
}

int MatchPair(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    Folded f(rules, faces);
    return AcceptUnit(rules, f.values, unit, IsPair(rules, f.values));
}

int MatchTriple(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    Folded f(rules, faces);
    return AcceptUnit(rules, f.values, unit, IsTriple(rules, f.values));
}

int MatchStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues)
{
    Folded f(rules, faces);
    return AcceptUnit(rules, f.values, unit, IsStraight(rules, f.values, minValues));
}

int MatchPairStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues)
{
    Folded f(rules, faces);
    return AcceptUnit(rules, f.values, unit, IsPairStraight(rules, f.values, minValues));
}

int MatchTripleStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues)
{
    Folded f(rules, faces);
    return AcceptUnit(rules, f.values, unit, IsTripleStraight(rules, f.values, minValues));
}

int MatchBomb(const ThrowRules& rules, const int* faces, CardUnit* unit, int minCards)
{
    Folded f(rules, faces);
    // Needed only as IsBomb's output; GetRankValue works out the bomb's value again for the rank.
    int value = 0;
    return AcceptUnit(rules, f.values, unit, IsBomb(rules, f.values, &value, minCards));
}

// The width is not kept in the unit; ranking recovers it from the counts.
int MatchBombRun(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues, int width)
{
    Folded f(rules, faces);
    return AcceptUnit(rules, f.values, unit, IsBombRun(rules, f.values, minValues, width));
}

int MatchAllJokers(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    Folded f(rules, faces);
    return AcceptUnit(rules, f.values, unit, IsAllJokers(rules, f.values));
}

int MatchThreeWithTwo(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    Folded f(rules, faces);
    return AcceptUnit(rules, f.values, unit, IsThreeWithTwo(rules, f.values));
}

int MatchTriplesWithPairs(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues)
{
    Folded f(rules, faces);
    return AcceptUnit(rules, f.values, unit, IsTriplesWithPairs(rules, f.values, minValues));
}
