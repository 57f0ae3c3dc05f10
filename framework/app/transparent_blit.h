#pragma once
// Copies that leave out one key colour (or what a mask marks transparent).
#include "platform/mfc/dc.h"

// The source rectangle onto dest at (x, y), without its key-coloured pixels.
// The source is not changed.
void TransparentBlitDC(CDC* dest, int x, int y, int width, int height, CDC* src, int srcX, int srcY,
                       COLORREF key);
// The same from the bitmap's top-left corner. The bitmap stays as it is, so
// it can be drawn again on the next paint.
void TransparentBlitBitmap(CDC* dest, int x, int y, int width, int height, CBitmap* bitmap, int unused1,
                           int unused2, COLORREF key);
// With a separate monochrome mask at the same source position: white is
// transparent, black opaque. colour has no effect.
void MaskedBlit(CDC* dest, int x, int y, int width, int height, CDC* src, CDC* mask, int srcX, int srcY,
                COLORREF colour);
