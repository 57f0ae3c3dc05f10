#pragma once
// The six colour bands of the wait dialog's bar (COLORREF values, red in the
// low byte): band 3 carries the first colour, its neighbours fade towards
// the second colour in thirds.
#include <cstdint>

constexpr int WAIT_BAR_BANDS = 6;
constexpr int WAIT_BAR_PEAK = 3;

void ComputeWaitBarBands(uint32_t first, uint32_t second, uint32_t bands[WAIT_BAR_BANDS]);
// One animation step: every colour moves one band towards the last, the last comes first.
void RotateWaitBarBands(uint32_t bands[WAIT_BAR_BANDS]);
// Left and right edge of band i in a bar from 0 to right; the last takes the remainder.
void WaitBarBandSpan(int band, int left, int right, int* bandLeft, int* bandRight);
