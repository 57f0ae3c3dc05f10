#pragma once
// The pixels of an image of a page, as the view keeps them: decoded,
// checked against the caps that keep a hostile image small, and laid onto
// the page's colour so that they draw as they stand.
#include <cstddef>
#include <cstdint>
#include <vector>

struct WebImagePixels
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> bgra;  // rows top-down, 0xAARRGGBB words
};

// An image file is fetched only up to this size.
constexpr std::size_t kMaxWebImageBytes = 1024 * 1024;
constexpr unsigned kMaxWebImageSide = 2048;
constexpr unsigned long long kMaxWebImagePixels = 1024ull * 1024ull;

// False for an empty image, a side over the cap or too many pixels.
bool WebImageSizeAllowed(unsigned width, unsigned height);

// Premultiplied pixels over an opaque background colour (0xRRGGBB): every
// pixel comes out opaque.
void FlattenOnBackground(std::vector<std::uint32_t>* pixels, std::uint32_t background);
