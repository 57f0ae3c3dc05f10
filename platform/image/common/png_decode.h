// PNG pictures read into 8-bit RGBA rows: bit depth 8, grey, grey with
// alpha, RGB or RGBA, not interlaced. Anything else, or a damaged file, is
// refused with a reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t PNG_MAX_SIDE = 4096;

struct RgbaPicture
{
    uint32_t width = 0;
    uint32_t height = 0;
    // Rows from the top, 4 bytes a pixel: R, G, B, A (not premultiplied).
    std::vector<uint8_t> pixels;
};

bool ReadPngPicture(const uint8_t* bytes, size_t size, RgbaPicture* out, std::string* error);
