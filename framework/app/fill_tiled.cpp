/*
 * Covers the rectangle row by row with blits cut at its right and bottom edges; only the first row
 * and column can start inside a tile.
 */
#include "framework/app/fill_tiled.h"

#include <algorithm>

namespace
{
// Rectangles left of or above the origin tile on as well.
int PositiveMod(int value, int size)
{
    // The remainder keeps the sign of value: -3 % 8 is -3, which becomes 5.
    const int m = value % size;
    return m < 0 ? m + size : m;
}
}

void FillRectTiled(CDC* dc, const RECT& rect, CBitmap* bitmap, COLORREF colour)
{
    BITMAP info = {};
    if (!bitmap || !bitmap->GetSafeHandle() || !bitmap->GetBitmap(&info) || info.bmWidth <= 0 ||
        info.bmHeight <= 0)
    {
        dc->FillSolidRect(rect, colour);
        return;
    }
    CDC mem;
    if (!mem.CreateCompatibleDC(dc))
        return;
    HGDIOBJ old = mem.SelectObject(bitmap);
    const int w = info.bmWidth, h = info.bmHeight;
    for (int y = rect.top; y < rect.bottom;)
    {
        const int sy = y == rect.top ? PositiveMod(rect.top, h) : 0;
        const int th = std::min(h - sy, static_cast<int>(rect.bottom) - y);
        for (int x = rect.left; x < rect.right;)
        {
            const int sx = x == rect.left ? PositiveMod(rect.left, w) : 0;
            const int tw = std::min(w - sx, static_cast<int>(rect.right) - x);
            dc->BitBlt(x, y, tw, th, &mem, sx, sy, SRCCOPY);
            x += tw;
        }
        y += th;
    }
    // The caller's bitmap must leave the memory DC before that DC is destroyed.
    mem.SelectObject(old);
}
