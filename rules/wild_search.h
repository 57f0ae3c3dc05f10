// The placement search: where up to four wildcards can stand so that the
// natural cards become a run of a given width.
#pragma once

#include "rules/throw_rules.h"
#include "rules/wild_steps.h"

// Lists each plain value slot once for every card it lacks to reach width;
// the jokers' slots are never listed. Answers the list's length.
int ListMissingValues(const ThrowRules& rules, const int* values, int width, int* missing);

// Tries every placement of the wildcards on the missing list. values is
// changed during the search and restored. Answers 1 when some placement forms
// a run; rank then holds the best run rank found, when above its entry value.
int TryWildcards(const ThrowRules& rules, int wildcards, int width, int* values,
                 const int* missing, int length, int* rank);
int TryOneWildcard(const ThrowRules& rules, int width, int* values, const int* missing, int length, int* rank);
int TryTwoWildcards(const ThrowRules& rules, int width, int* values, const int* missing, int length, int* rank);
int TryThreeWildcards(const ThrowRules& rules, int width, int* values, const int* missing, int length, int* rank);
int TryFourWildcards(const ThrowRules& rules, int width, int* values, const int* missing, int length, int* rank);

// A run of the width with the minimum-run table's length; rank receives its rank.
int IsRunOfWidth(const ThrowRules& rules, int width, const int* values, int* rank);
