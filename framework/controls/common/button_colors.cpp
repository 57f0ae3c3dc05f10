/*
 * Shifts colours and computes grey levels in integer arithmetic.
 */
#include "framework/controls/common/button_colors.h"

#include <algorithm>

uint32_t ShiftColor(uint32_t colour, int offset)
{
    const int r = static_cast<int>(colour & 0xFF);
    const int g = static_cast<int>((colour >> 8) & 0xFF);
    const int b = static_cast<int>((colour >> 16) & 0xFF);
    int shift;
    // For components 200, 100 and 50 an offset of 80 is cut to 55, giving 255, 155 and 105; an
    // offset of -80 is cut to -50, giving 150, 50 and 0.
    if (offset > 0)
        shift = std::min({offset, 255 - r, 255 - g, 255 - b});
    else
        shift = std::max({offset, -r, -g, -b});
    return static_cast<uint32_t>(r + shift) | (static_cast<uint32_t>(g + shift) << 8) |
           (static_cast<uint32_t>(b + shift) << 16);
}

int GreyLevel(int red, int green, int blue)
{
    // Exact in integers, so no rounding of the weights can tip a level.
    return (299 * red + 587 * green + 114 * blue) / 1000;
}
