/*
 * Checks an image's size against the caps and blends its pixels in place onto a background colour,
 * so that no transparency is left.
 */
#include "platform/html/common/web_image.h"

bool WebImageSizeAllowed(unsigned width, unsigned height)
{
    return width > 0 && height > 0 && width <= kMaxWebImageSide && height <= kMaxWebImageSide &&
           static_cast<unsigned long long>(width) * height <= kMaxWebImagePixels;
}

void FlattenOnBackground(std::vector<std::uint32_t>* pixels, std::uint32_t background)
{
    for (std::uint32_t& pixel : *pixels)
    {
        const std::uint32_t alpha = pixel >> 24;
        std::uint32_t out = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8)
        {
            // With alpha 128, a colour byte of 64 over a background byte of 255 gives 64 + 255 *
            // 127 / 255 = 191.
            const std::uint32_t over = (pixel >> shift) & 0xFF;
            const std::uint32_t under = (background >> shift) & 0xFF;
            // Premultiplied: the colour already carries its alpha; clamp what a bad image claims.
            std::uint32_t value = over + under * (255 - alpha) / 255;
            if (value > 255)
                value = 255;
            out |= value << shift;
        }
        pixel = out;
    }
}
