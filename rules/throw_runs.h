// Runs on value counts: consecutive values holding the same number of cards
// (the width). Value 14 never holds cards, so a run never joins the two to
// the jokers.
#pragma once

#include "rules/throw_rules.h"

// Every non-zero slot from 1 up holds exactly size cards, and exactly groups
// slots do.
int HasExactGroups(const ThrowRules& rules, const int* values, int groups, int size);
// The values form one run of length values and the width. low is 0 for an
// ordinary run; with the low-runs option -1 for a run that puts the two below
// the three and -2 for one that puts the ace and the two there.
int IsRun(const ThrowRules& rules, const int* values, int length, int width, int* low);
// The run rules of the options, then the run from start (0: anywhere).
int IsRunAllowed(const ThrowRules& rules, const int* values, int length, int width, int start);
// The first slot from start holding key cards begins length slots holding key.
int FindRun(const ThrowRules& rules, const int* values, int length, int key, int start);
// The lowest value of the run, or its low mark for a low run.
int GetRunRank(const ThrowRules& rules, const int* values, int width);
