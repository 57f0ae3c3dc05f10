#pragma once
#include <cstdint>

// A decimal number as the hall and the skin files write them: leading blanks
// skipped, an optional sign, digits up to the first other character; no
// digits give 0. Values beyond 32 bits are held at the nearest limit.
int32_t ParseDecimal(const char* text);
