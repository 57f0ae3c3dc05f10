// Matchers: fold a selection's face counts, apply one recogniser and, when
// it holds, fill the unit's type and rank. The wildcard flag is left as the
// caller set it.
#pragma once

#include "rules/throw_rules.h"

// Fills the unit's type and rank when a recogniser answered a type.
int AcceptUnit(const ThrowRules& rules, const int* values, CardUnit* unit, int type);

int MatchSingle(const ThrowRules& rules, const int* faces, CardUnit* unit);
int MatchPair(const ThrowRules& rules, const int* faces, CardUnit* unit);
int MatchTriple(const ThrowRules& rules, const int* faces, CardUnit* unit);
int MatchStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues);
int MatchPairStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues);
int MatchTripleStraight(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues);
int MatchBomb(const ThrowRules& rules, const int* faces, CardUnit* unit, int minCards);
int MatchBombRun(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues, int width);
int MatchAllJokers(const ThrowRules& rules, const int* faces, CardUnit* unit);
int MatchThreeWithTwo(const ThrowRules& rules, const int* faces, CardUnit* unit);
int MatchTriplesWithPairs(const ThrowRules& rules, const int* faces, CardUnit* unit, int minValues);
