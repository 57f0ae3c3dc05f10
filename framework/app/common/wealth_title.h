#pragma once
#include <cstdint>

// The title of a silver amount: 21 steps whose bounds double from 100.
const char* GetWealthTitle(int32_t silver);
