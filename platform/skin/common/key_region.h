// The part of a picture that is not the key colour, as rectangles for a
// window region: one run per stretch of a row, rows with the same runs
// merged into taller rectangles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct RegionRect
{
    int left, top, right, bottom; // right and bottom exclusive

    bool operator==(const RegionRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// COLORREF 0x00BBGGRR to the pixel order 0x00RRGGBB of 32-bit DIBs.
constexpr uint32_t ColorRefToPixel(uint32_t colorref)
{
    return ((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}

// pixels: height rows of stride pixels, top row first, 0x??RRGGBB (the top
// byte is ignored). An empty result means every pixel is the key.
std::vector<RegionRect> BuildKeyRegion(const uint32_t* pixels, int width, int height, int stride, uint32_t keyPixel);
