// Colour arithmetic of the skin button (colours as 0x00BBGGRR).
#pragma once
#include <cstdint>

// Shifts red, green and blue by one common amount so that none leaves
// 0..255: a positive offset is cut to the room left by the lightest
// component, a negative one to the darkest. The offset is not range-checked.
uint32_t ShiftColor(uint32_t colour, int offset);

// The grey level trunc(0.299 R + 0.587 G + 0.114 B).
int GreyLevel(int red, int green, int blue);
