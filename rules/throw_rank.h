// The rank value by which units of one type are ordered.
#pragma once

#include "rules/throw_rules.h"

// A value whose number is on the wildcard list ranks as the values-per-suit
// count (14).
int GetRankValue(const ThrowRules& rules, const int* values, int type);
