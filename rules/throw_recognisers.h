// Recognisers: each tells whether value counts form one card type and
// answers the type (UNIT_*) or 0.
#pragma once

#include "rules/throw_rules.h"

int IsSingle(const ThrowRules& rules, const int* values);
int IsPair(const ThrowRules& rules, const int* values);
int IsTriple(const ThrowRules& rules, const int* values);
int IsStraight(const ThrowRules& rules, const int* values, int minValues);
int IsPairStraight(const ThrowRules& rules, const int* values, int minValues);
int IsTripleStraight(const ThrowRules& rules, const int* values, int minValues);
// value receives the bomb's value: the lowest slot holding minCards or more.
int IsBomb(const ThrowRules& rules, const int* values, int* value, int minCards);
int IsBombRun(const ThrowRules& rules, const int* values, int minValues, int width);
int IsAllJokers(const ThrowRules& rules, const int* values);
int IsThreeWithTwo(const ThrowRules& rules, const int* values);
int IsTriplesWithPairs(const ThrowRules& rules, const int* values, int minValues);
