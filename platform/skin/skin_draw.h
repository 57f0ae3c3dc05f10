// Small GDI drawing steps shared by the skinned windows.
#pragma once

#include <windows.h>

// Copies (or stretches, whole rows at a time) part of a bitmap into dc.
void DrawBitmap(HDC dc, HBITMAP bmp, int x, int y, int w, int h, int sx, int sy, int sw, int sh);
SIZE SizeOf(HBITMAP bmp);
// Tiles a picture across a rectangle, stretched to the rectangle's height.
void TileAcross(HDC dc, HBITMAP bmp, const RECT& r);
