// Face counts and value counts. A face-count array holds 64 counts indexed
// by face (suit * 14 + value); folding it over the suits gives a value-count
// array: slots 1..13 the plain values, 15 small jokers, 16 big jokers.
#pragma once

#include "rules/throw_rules.h"

// Adds every face's count to its value slot; the caller zeroes the values.
// Returns the number of cards added.
int FoldFaceCounts(const ThrowRules& rules, const int* faces, int* values);
// Counts the faces of the cards in a list; entries below 0 or outside the
// deck are skipped. The array is added to. Returns the cards counted.
int CountCardFaces(const int* list, int n, int* faces);

int SumValueCounts(const ThrowRules& rules, const int* values);
// The first / last slot holding cards, 0 when empty.
int GetLowestValue(const ThrowRules& rules, const int* values);
int GetHighestValue(const ThrowRules& rules, const int* values);
// The highest / lowest slot holding exactly k cards, 0 when none.
int GetHighestValueWithCount(const ThrowRules& rules, const int* values, int k);
int GetLowestValueWithCount(const ThrowRules& rules, const int* values, int k);
// The number of cards held at the lowest value present.
int GetLowestValueCount(const ThrowRules& rules, const int* values);
// The count of the first slot holding more than one card; 4 when none does.
int GetGroupSize(const ThrowRules& rules, const int* values);
