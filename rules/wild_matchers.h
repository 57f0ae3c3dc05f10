// Wildcard matchers: complete a selection into a unit with the help of its
// cards on wildcard faces. Each answers the type with the wildcard flag set,
// or 0. Wildcards alone never match, nor does a table without wildcards.
#pragma once

#include "rules/throw_rules.h"
#include "rules/wild_steps.h"

// Splits by the rules' wildcard list; false when the list is empty or the
// selection holds no wildcard.
bool SplitWildcards(const ThrowRules& rules, const int* faces, WildSplit* split);

int MatchWildPair(const ThrowRules& rules, const int* faces, CardUnit* unit);
int MatchWildTriple(const ThrowRules& rules, const int* faces, CardUnit* unit);
int MatchWildBomb(const ThrowRules& rules, const int* faces, CardUnit* unit, int minCards);
int MatchWildThreeWithTwo(const ThrowRules& rules, const int* faces, CardUnit* unit);
int MatchWildStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues);
int MatchWildPairStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues);
int MatchWildTripleStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues);
