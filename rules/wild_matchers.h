// Wildcard matchers: complete a selection into a unit with the help of its
// cards on wildcard faces. Each answers the type with the wildcard flag set,
// or 0. Wildcards alone never match, nor does a table without wildcards.
#pragma once

#include "rules/throw_rules.h"

// A selection split into its number of cards, its wildcards and the value
// counts of its natural cards.
struct WildSplit
{
    int cards = 0;
    int wildcards = 0;
    int values[CARD_LIST_SIZE] = {};
};

// Splits by the rules' wildcard list; false when the list is empty or the
// selection holds no wildcard.
bool SplitWildcards(const ThrowRules& rules, const int* faces, WildSplit* split);

// The matchers' tests on a split selection, for layers that find the
// wildcards their own way.
int MatchWildPairSplit(const ThrowRules& rules, const WildSplit& s, CardUnit* unit);
int MatchWildTripleSplit(const ThrowRules& rules, const WildSplit& s, CardUnit* unit);
int MatchWildBombSplit(const ThrowRules& rules, const WildSplit& s, CardUnit* unit, int minCards);
int MatchWildThreeWithTwoSplit(const ThrowRules& rules, const WildSplit& s, CardUnit* unit);
// width 1, 2 or 3: straight, pair straight, triple straight.
int MatchWildRunSplit(const ThrowRules& rules, const WildSplit& s, CardUnit* unit, int minValues, int width);

int MatchWildPair(const ThrowRules& rules, const int* faces, CardUnit* unit);
int MatchWildTriple(const ThrowRules& rules, const int* faces, CardUnit* unit);
int MatchWildBomb(const ThrowRules& rules, const int* faces, CardUnit* unit, int minCards);
int MatchWildThreeWithTwo(const ThrowRules& rules, const int* faces, CardUnit* unit);
int MatchWildStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues);
int MatchWildPairStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues);
int MatchWildTripleStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues);
