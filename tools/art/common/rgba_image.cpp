/*
 * Holds the pixel work that is more than a single read or write: blending, rotating and scaling.
 * Blend and Draw clip at the edges, whereas Get and Set do not, so direct users must stay inside
 * the picture.
 */
#include "tools/art/common/rgba_image.h"

#include <algorithm>

CRgbaImage::CRgbaImage(int width, int height, uint32_t fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(size_t(m_width) * m_height, fill)
{
}

void CRgbaImage::Blend(int x, int y, uint32_t argb, double coverage)
{
    if (!Contains(x, y) || coverage <= 0)
        return;
    double sa = AlphaOf(argb) / 255.0 * std::min(coverage, 1.0);
    uint32_t dst = Get(x, y);
    double da = AlphaOf(dst) / 255.0;
    double oa = sa + da * (1 - sa);
    // Both sides are fully transparent here, and the mix below would divide by zero.
    if (oa <= 0)
    {
        Set(x, y, 0);
        return;
    }
    // Colours are stored without alpha multiplied in, hence the division. White at half coverage
    // over opaque black gives 127.5, rounded to 128.
    auto mix = [&](int s, int d) { return int((s * sa + d * da * (1 - sa)) / oa + 0.5); };
    Set(x, y, Argb(int(oa * 255 + 0.5), mix(RedOf(argb), RedOf(dst)), mix(GreenOf(argb), GreenOf(dst)),
                   mix(BlueOf(argb), BlueOf(dst))));
}

void CRgbaImage::Fill(uint32_t argb)
{
    std::fill(m_pixels.begin(), m_pixels.end(), argb);
}

void CRgbaImage::Draw(const CRgbaImage& src, int x, int y)
{
    for (int sy = 0; sy < src.Height(); sy++)
        for (int sx = 0; sx < src.Width(); sx++)
            Blend(x + sx, y + sy, src.Get(sx, sy));
}

CRgbaImage CRgbaImage::RotatedClockwise() const
{
    CRgbaImage out(m_height, m_width);
    // In a 3 x 2 picture the top left pixel moves to (1, 0), the new top right.
    for (int y = 0; y < m_height; y++)
        for (int x = 0; x < m_width; x++)
            out.Set(m_height - 1 - y, x, Get(x, y));
    return out;
}

CRgbaImage CRgbaImage::RotatedCounterClockwise() const
{
    CRgbaImage out(m_height, m_width);
    for (int y = 0; y < m_height; y++)
        for (int x = 0; x < m_width; x++)
            out.Set(y, m_width - 1 - x, Get(x, y));
    return out;
}

CRgbaImage CRgbaImage::Scaled(int width, int height) const
{
    CRgbaImage out(width, height);
    if (IsEmpty())
        return out;
    // The product is 64-bit before the division. From 100 to 25 wide, column 10 reads column 40.
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            out.Set(x, y, Get(int(int64_t(x) * m_width / width), int(int64_t(y) * m_height / height)));
    return out;
}
