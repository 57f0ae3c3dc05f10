/*
 * Turns geometry into blended pixels. Shapes with curved or slanted edges hand FillShape a
 * bounding box and an inside test, and it blends the colour in by the share of each pixel that
 * passes. FillRect works on whole pixels and carries VerticalGradient, while GlossRoundRect runs
 * FillShape once per row to change colour on the way down. AddGrain, KeyOut and Flatten rewrite a
 * whole image, and the last two settle its transparency, so they belong after the drawing.
 */
#include "tools/art/paint.h"

#include <algorithm>
#include <cmath>

uint32_t Mix(uint32_t a, uint32_t b, double t)
{
    // Adding 0.5 before the cast rounds to nearest: 10 to 20 at t 0.25 is 12.5, stored as 13. t is
    // not clamped, so callers keep it within 0 to 1.
    auto m = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return Argb(m(AlphaOf(a), AlphaOf(b)), m(RedOf(a), RedOf(b)), m(GreenOf(a), GreenOf(b)), m(BlueOf(a), BlueOf(b)));
}

uint32_t WithAlpha(uint32_t c, int alpha)
{
    return (c & 0xFFFFFFu) | (uint32_t(alpha & 255) << 24);
}

void FillShape(CRgbaImage& img, double x0, double y0, double x1, double y1, uint32_t colour,
               const std::function<bool(double, double)>& inside)
{
    int ix0 = std::max(0, int(std::floor(x0))), iy0 = std::max(0, int(std::floor(y0)));
    int ix1 = std::min(img.Width() - 1, int(std::ceil(x1))), iy1 = std::min(img.Height() - 1, int(std::ceil(y1)));
    for (int y = iy0; y <= iy1; y++)
        for (int x = ix0; x <= ix1; x++)
        {
            int hits = 0;
            // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel both ways; 8 hits of 16
            // blend at half strength.
            for (int sy = 0; sy < 4; sy++)
                for (int sx = 0; sx < 4; sx++)
                    hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
            if (hits)
                img.Blend(x, y, colour, hits / 16.0);
        }
}

void FillRect(CRgbaImage& img, int x, int y, int w, int h, uint32_t colour)
{
    for (int yy = std::max(0, y); yy < std::min(img.Height(), y + h); yy++)
        for (int xx = std::max(0, x); xx < std::min(img.Width(), x + w); xx++)
            img.Blend(xx, yy, colour);
}

namespace
{
bool InRoundRect(double px, double py, double x, double y, double w, double h, double r)
{
    if (px < x || py < y || px > x + w || py > y + h)
        return false;
    // The radius may not pass half the shorter side, or std::clamp below would get a low bound
    // above its high one. A 20 x 10 box with r 8 uses 5.
    r = std::min(r, std::min(w, h) / 2);
    double cx = std::clamp(px, x + r, x + w - r);
    double cy = std::clamp(py, y + r, y + h - r);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
}
}

void FillRoundRect(CRgbaImage& img, double x, double y, double w, double h, double r, uint32_t colour)
{
    FillShape(img, x, y, x + w, y + h, colour,
              [=](double px, double py) { return InRoundRect(px, py, x, y, w, h, r); });
}

void StrokeRoundRect(CRgbaImage& img, double x, double y, double w, double h, double r, double t, uint32_t colour)
{
    // The ring is the outer shape less the same shape shrunk by t, so it grows inwards. When 2 * t
    // exceeds w or h the inner box rejects every point and the result is solid.
    FillShape(img, x, y, x + w, y + h, colour, [=](double px, double py) {
        return InRoundRect(px, py, x, y, w, h, r) &&
               !InRoundRect(px, py, x + t, y + t, w - 2 * t, h - 2 * t, std::max(0.0, r - t));
    });
}

void FillEllipse(CRgbaImage& img, double cx, double cy, double rx, double ry, uint32_t colour)
{
    FillShape(img, cx - rx, cy - ry, cx + rx, cy + ry, colour, [=](double px, double py) {
        double dx = (px - cx) / rx, dy = (py - cy) / ry;
        return dx * dx + dy * dy <= 1;
    });
}

void StrokeEllipse(CRgbaImage& img, double cx, double cy, double rx, double ry, double t, uint32_t colour)
{
    FillShape(img, cx - rx, cy - ry, cx + rx, cy + ry, colour, [=](double px, double py) {
        double dx = (px - cx) / rx, dy = (py - cy) / ry;
        double ix = (px - cx) / (rx - t), iy = (py - cy) / (ry - t);
        return dx * dx + dy * dy <= 1 && ix * ix + iy * iy > 1;
    });
}

void FillPolygon(CRgbaImage& img, const std::vector<PointF>& points, uint32_t colour)
{
    if (points.size() < 3)
        return;
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const PointF& p : points)
    {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    FillShape(img, x0, y0, x1, y1, colour, [&](double px, double py) {
        bool in = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        {
            const PointF& a = points[i];
            const PointF& b = points[j];
            // Even-odd rule: each edge crossed to the right of the sample flips the result. The
            // unequal y test also skips level edges, which would divide by zero.
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x)
                in = !in;
        }
        return in;
    });
}

void DrawLine(CRgbaImage& img, double x0, double y0, double x1, double y1, double t, uint32_t colour)
{
    double r = t / 2;
    FillShape(img, std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r, colour,
              [=](double px, double py) {
                  double dx = x1 - x0, dy = y1 - y0;
                  double len2 = dx * dx + dy * dy;
                  // u is the nearest point along the segment, held to its ends, which gives round
                  // caps; a zero-length line becomes a dot of diameter t.
                  double u = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0) : 0;
                  double ex = x0 + u * dx - px, ey = y0 + u * dy - py;
                  return ex * ex + ey * ey <= r * r;
              });
}

void VerticalGradient(CRgbaImage& img, int x, int y, int w, int h, uint32_t top, uint32_t bottom)
{
    for (int yy = 0; yy < h; yy++)
        FillRect(img, x, y + yy, w, 1, Mix(top, bottom, h > 1 ? double(yy) / (h - 1) : 0));
}

void GlossRoundRect(CRgbaImage& img, double x, double y, double w, double h, double r, uint32_t top, uint32_t bottom)
{
    for (int yy = int(y); yy < int(std::ceil(y + h)); yy++)
    {
        uint32_t c = Mix(top, bottom, h > 1 ? (yy - y) / h : 0);
        FillShape(img, x, yy, x + w, yy + 1, c, [=](double px, double py) {
            // FillShape rounds its box outwards and also visits the next pixel row, so without the
            // py limits neighbouring rows would be blended twice.
            return py >= yy && py < yy + 1 && InRoundRect(px, py, x, y, w, h, r);
        });
    }
}

void AddGrain(CRgbaImage& img, int amount, unsigned seed)
{
    unsigned s = seed * 2654435761u + 1;
    for (int y = 0; y < img.Height(); y++)
        for (int x = 0; x < img.Width(); x++)
        {
            s = s * 1103515245u + 12345u;
            // An amount of 2 gives offsets from -2 to 2. One offset serves all three channels, so
            // the grain changes brightness and hardly hue.
            int d = int((s >> 16) % unsigned(2 * amount + 1)) - amount;
            uint32_t c = img.Get(x, y);
            auto clampByte = [](int v) { return std::clamp(v, 0, 255); };
            img.Set(x, y, Argb(AlphaOf(c), clampByte(RedOf(c) + d), clampByte(GreenOf(c) + d), clampByte(BlueOf(c) + d)));
        }
}

void KeyOut(CRgbaImage& img, uint32_t key)
{
    for (int y = 0; y < img.Height(); y++)
        for (int x = 0; x < img.Width(); x++)
        {
            uint32_t c = img.Get(x, y);
            // Alpha is cut to all or nothing at 128. Flipping the lowest green bit turns a drawn
            // FF00FF into FF01FF, too small a change to see.
            if (AlphaOf(c) < 128)
                img.Set(x, y, key | 0xFF000000u);
            else if ((c & 0xFFFFFFu) == (key & 0xFFFFFFu))
                img.Set(x, y, (c ^ 0x000100u) | 0xFF000000u);
            else
                img.Set(x, y, c | 0xFF000000u);
        }
}

void Flatten(CRgbaImage& img, uint32_t background)
{
    CRgbaImage base(img.Width(), img.Height(), background | 0xFF000000u);
    base.Draw(img, 0, 0);
    img = base;
}
