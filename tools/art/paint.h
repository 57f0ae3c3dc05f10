// Drawing on a CRgbaImage: antialiased shapes (4 x 4 samples per pixel),
// gradients and the finishing steps for keyed bitmaps.
#pragma once

#include "tools/art/common/rgba_image.h"

#include <functional>
#include <vector>

struct PointF
{
    double x, y;
};

// Key colour of shaped skin bitmaps (COLORREF 0xFF00FF, magenta).
constexpr uint32_t kKeyMagenta = Rgb(255, 0, 255);

uint32_t Mix(uint32_t a, uint32_t b, double t);
uint32_t WithAlpha(uint32_t c, int alpha);

void FillShape(CRgbaImage& img, double x0, double y0, double x1, double y1, uint32_t colour,
               const std::function<bool(double, double)>& inside);
void FillRect(CRgbaImage& img, int x, int y, int w, int h, uint32_t colour);
void FillRoundRect(CRgbaImage& img, double x, double y, double w, double h, double r, uint32_t colour);
void StrokeRoundRect(CRgbaImage& img, double x, double y, double w, double h, double r, double t, uint32_t colour);
void FillEllipse(CRgbaImage& img, double cx, double cy, double rx, double ry, uint32_t colour);
void StrokeEllipse(CRgbaImage& img, double cx, double cy, double rx, double ry, double t, uint32_t colour);
void FillPolygon(CRgbaImage& img, const std::vector<PointF>& points, uint32_t colour);
void DrawLine(CRgbaImage& img, double x0, double y0, double x1, double y1, double t, uint32_t colour);
void VerticalGradient(CRgbaImage& img, int x, int y, int w, int h, uint32_t top, uint32_t bottom);
// A soft top-to-bottom sheen inside a rounded rectangle.
void GlossRoundRect(CRgbaImage& img, double x, double y, double w, double h, double r, uint32_t top,
                    uint32_t bottom);
// Deterministic fine grain, as in cloth; no regular pattern, so that
// stretching the picture makes no moire.
void AddGrain(CRgbaImage& img, int amount, unsigned seed);
// Pixels left transparent become the key colour; drawn pixels that would
// equal it by chance are nudged off it so the key marks only the holes.
void KeyOut(CRgbaImage& img, uint32_t key);
// Composites on a solid colour and drops alpha.
void Flatten(CRgbaImage& img, uint32_t background);
