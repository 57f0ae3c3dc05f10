// A picture in memory: 32-bit pixels 0xAARRGGBB, rows top to bottom.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CRgbaImage
{
public:
    CRgbaImage() = default;
    CRgbaImage(int width, int height, uint32_t fill = 0);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    uint32_t Get(int x, int y) const { return m_pixels[size_t(y) * m_width + x]; }
    void Set(int x, int y, uint32_t argb) { m_pixels[size_t(y) * m_width + x] = argb; }
    // Source-over blend of a colour whose alpha is scaled by coverage (0..1).
    void Blend(int x, int y, uint32_t argb, double coverage = 1.0);
    void Fill(uint32_t argb);

    const uint32_t* Pixels() const { return m_pixels.data(); }
    uint32_t* Pixels() { return m_pixels.data(); }

    // Copy (src-over) another image with its top-left corner at (x, y).
    void Draw(const CRgbaImage& src, int x, int y);
    CRgbaImage RotatedClockwise() const;
    CRgbaImage RotatedCounterClockwise() const;
    // Nearest-neighbour scale, used for thumbnails.
    CRgbaImage Scaled(int width, int height) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
};

constexpr uint32_t Argb(int a, int r, int g, int b)
{
    return (uint32_t(a & 255) << 24) | (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}
constexpr uint32_t Rgb(int r, int g, int b) { return Argb(255, r, g, b); }
constexpr int AlphaOf(uint32_t c) { return int(c >> 24); }
constexpr int RedOf(uint32_t c) { return int((c >> 16) & 255); }
constexpr int GreenOf(uint32_t c) { return int((c >> 8) & 255); }
constexpr int BlueOf(uint32_t c) { return int(c & 255); }
