// Window regions from a bitmap's pixels that are not the key colour.
#pragma once

#include <windows.h>

HRGN CreateKeyColorRegion(HBITMAP bitmap, COLORREF key);
