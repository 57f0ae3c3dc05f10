#pragma once
#include <cstdint>

// "r g b" as the skin files write colours, to a COLORREF (red in the low
// byte). Missing parts repeat the last one; each keeps its low 8 bits; an
// empty text gives the default.
uint32_t ParseColor(const char* text, uint32_t defaultColour);
