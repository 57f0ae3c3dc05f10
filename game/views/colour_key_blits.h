#pragma once
// The table's picture copies: stretched, leaving out one key colour or
// opaque. Each answers 1.
#include "platform/mfc/dc.h"

// The source rectangle stretched onto (x, y, width, height) of dest, its
// pixels of the key colour left transparent. The source is not changed.
int TransparentStretchBlt(CDC* dest, int x, int y, int width, int height, CDC* src, int srcX, int srcY, int srcWidth,
                          int srcHeight, COLORREF key);
// The same from a bitmap; nothing for a null bitmap.
int TransparentBltBitmap(CDC* dest, int x, int y, int width, int height, CBitmap* bitmap, int srcX, int srcY,
                         int srcWidth, int srcHeight, COLORREF key);
// An opaque stretched copy of part of a bitmap.
int StretchBltBitmap(CDC* dest, int x, int y, int width, int height, CBitmap* bitmap, int srcX, int srcY,
                     int srcWidth, int srcHeight);
