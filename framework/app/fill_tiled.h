#pragma once
#include "platform/mfc/dc.h"

// Tiles rect with the bitmap, tile corners on multiples of its size from the
// DC's origin; without a bitmap, fills with colour.
void FillRectTiled(CDC* dc, const RECT& rect, CBitmap* bitmap, COLORREF colour);
