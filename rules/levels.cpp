/*
 * Turns a score into a level by searching the thresholds from the top down, so the first one
 * reached is the answer.
 */
#include "rules/levels.h"

#include <cstdint>

const int LEVEL_THRESHOLDS[LEVEL_COUNT] = {
    0, 10, 30, 60, 100, 200, 400, 640, 920, 1240,
    2140, 4640, 7390, 10390, 13640, 20640, 35640, 51640, 68640, 86640};

const int LEVEL_VALUES[LEVEL_COUNT] = {
    1, 2, 3, 4, 5, 10, 12, 14, 16, 18, 50, 55, 60, 65, 70, 150, 160, 170, 180, 190};

int ComputeLevel(int value, int scale)
{
    if (value <= 0)
        return 0;
    // At scale 2, a value of 25 misses 60, reaches 20 and gives level 1.
    for (int i = LEVEL_COUNT - 1; i > 0; --i)
        if (static_cast<int64_t>(value) >= static_cast<int64_t>(scale) * LEVEL_THRESHOLDS[i])
            return i;
    return 0;
}
