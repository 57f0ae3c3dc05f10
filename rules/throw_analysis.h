// The generic analysis of a selection into a unit, and the comparison of
// two units.
#pragma once

#include "rules/throw_rules.h"

// Tries every unit type in a fixed order, each plain match before its
// wildcard twin; the first that holds wins. The unit is zeroed first and
// stays zero when nothing matches. Bomb runs are not tried.
int AnalyseFaceCounts(const ThrowRules& rules, const int* faces, CardUnit* unit);
// The same for the first n entries of a card list.
int AnalyseCards(const ThrowRules& rules, int n, const int* list, CardUnit* unit);

int CompareValues(int a, int b);

constexpr int UNIT_BEATS = 1;
constexpr int UNIT_LOSES = -1;
constexpr int UNIT_EQUAL = 0;
constexpr int UNIT_NOT_COMPARABLE = -2;

// Does unit a (the cards of listA) beat unit b? n entries of each list count.
int CompareUnits(int n, const int* listA, const CardUnit& a, const int* listB, const CardUnit& b);
