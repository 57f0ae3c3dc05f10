/*
 * Computes the bar's colours, turns them by one band and places each band on screen. The colours
 * grow outwards from the peak, each from its inner neighbour, so the peak is written first;
 * rotation then only moves finished values.
 */
#include "framework/app/common/wait_bar_bands.h"

namespace
{
int Channel(uint32_t colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFF);
}

// One step of each channel towards the second colour, never past it.
uint32_t StepTowards(uint32_t colour, uint32_t second, const int steps[3])
{
    uint32_t result = 0;
    for (int c = 0; c < 3; ++c)
    {
        const int shift = 8 * c;
        const int target = Channel(second, shift);
        int value = Channel(colour, shift) - steps[c];
        // The sign of the step tells the direction of the fade, so the clamp tests the matching
        // side; a zero step leaves the channel alone.
        if ((steps[c] > 0 && value < target) || (steps[c] < 0 && value > target))
            value = target;
        result |= static_cast<uint32_t>(value) << shift;
    }
    return result;
}
}  // namespace

void ComputeWaitBarBands(uint32_t first, uint32_t second, uint32_t bands[WAIT_BAR_BANDS])
{
    int steps[3];
    // Division drops the remainder: a channel going from 200 to 100 has step 33 and gives 101,
    // 134, 167, 200, 167, 134 for bands 0 to 5.
    for (int c = 0; c < 3; ++c)
        steps[c] = (Channel(first, 8 * c) - Channel(second, 8 * c)) / 3;
    bands[WAIT_BAR_PEAK] = first & 0xFFFFFF;
    for (int i = WAIT_BAR_PEAK - 1; i >= 0; --i)
        bands[i] = StepTowards(bands[i + 1], second, steps);
    for (int i = WAIT_BAR_PEAK + 1; i < WAIT_BAR_BANDS; ++i)
        bands[i] = StepTowards(bands[i - 1], second, steps);
}

void RotateWaitBarBands(uint32_t bands[WAIT_BAR_BANDS])
{
    const uint32_t last = bands[WAIT_BAR_BANDS - 1];
    // Runs downwards so that each colour is read before it is overwritten.
    for (int i = WAIT_BAR_BANDS - 1; i > 0; --i)
        bands[i] = bands[i - 1];
    bands[0] = last;
}

void WaitBarBandSpan(int band, int left, int right, int* bandLeft, int* bandRight)
{
    // With left 0 and right 100 the width is 16: band 4 spans 64 to 80, band 5 80 to 100.
    const int width = right / WAIT_BAR_BANDS;
    *bandLeft = left + width * band;
    *bandRight = band == WAIT_BAR_BANDS - 1 ? right : *bandLeft + width;
}
