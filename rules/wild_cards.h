// Cards on wildcard faces in a face-count array.
#pragma once

#include "rules/throw_rules.h"

int CountWildcards(const ThrowRules& rules, const int* faces);
// Zeroes the wildcard faces and answers how many cards went.
int RemoveWildcards(const ThrowRules& rules, int* faces);
