// The rank value by which units of one type are ordered.
#pragma once

#include "rules/throw_rules.h"

// A wildcard value ranks as the values-per-suit count (14), above the plain
// values and below the jokers.
int GetRankValue(const ThrowRules& rules, const int* values, int type);
