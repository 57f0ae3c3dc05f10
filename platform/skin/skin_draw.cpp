/*
 * Copies bitmaps into a device context through a short-lived memory DC, plainly when both sizes
 * match and stretched otherwise.
 */
#include "platform/skin/skin_draw.h"

#include <algorithm>

void DrawBitmap(HDC dc, HBITMAP bmp, int x, int y, int w, int h, int sx, int sy, int sw, int sh)
{
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, bmp);
    if (w == sw && h == sh)
        BitBlt(dc, x, y, w, h, mem, sx, sy, SRCCOPY);
    else
    {
        int oldMode = SetStretchBltMode(dc, COLORONCOLOR); // whole rows, not ANDed ones
        StretchBlt(dc, x, y, w, h, mem, sx, sy, sw, sh, SRCCOPY);
        SetStretchBltMode(dc, oldMode);
    }
    // The caller's bitmap has to leave the memory DC, or it could not be selected elsewhere or
    // deleted.
    SelectObject(mem, old);
    DeleteDC(mem);
}

SIZE SizeOf(HBITMAP bmp)
{
    BITMAP info = {};
    if (!bmp || !GetObjectA(bmp, sizeof info, &info))
        return {0, 0};
    return {info.bmWidth, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight};
}

void TileAcross(HDC dc, HBITMAP bmp, const RECT& r)
{
    SIZE s = SizeOf(bmp);
    // A null picture has width 0, with which the loop would never advance.
    if (s.cx <= 0)
        return;
    for (int x = r.left; x < r.right; x += s.cx)
    {
        // The last tile is cut: 100 pixels with a 30-pixel picture give 30, 30, 30 and 10.
        int w = (int)std::min<LONG>(s.cx, r.right - x);
        DrawBitmap(dc, bmp, x, r.top, w, r.bottom - r.top, 0, 0, w, s.cy);
    }
}
