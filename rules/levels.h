// Levels: 20 steps of score thresholds, each with its level value.
#pragma once

constexpr int LEVEL_COUNT = 20;

extern const int LEVEL_THRESHOLDS[LEVEL_COUNT];
extern const int LEVEL_VALUES[LEVEL_COUNT];

// The highest level whose threshold (times the scale) the value reaches; 0 for value <= 0.
int ComputeLevel(int value, int scale);
