/*
 * Checks two helpers for web pictures without a window or a decoder: the limit on width and
 * height, and the blending of premultiplied pixels onto an opaque background colour.
 */
#include "platform/html/common/web_image.h"

#include <gtest/gtest.h>

namespace
{
TEST(WebImage, SizesBeyondTheCapsAreRefused)
{
    struct SizeCase
    {
        unsigned width, height;
        bool allowed;
    };
    // 2048 x 512 is exactly 1024 * 1024 pixels and passes; 2048 x 513 fails on area though both
    // sides are allowed. In 32 bits the last product would wrap to 1.
    const SizeCase cases[] = {
        {1, 1, true},         {1024, 1024, true}, {2048, 512, true}, {0, 10, false},
        {10, 0, false},       {2049, 1, false},   {1, 2049, false},  {2048, 513, false},
        {60000, 60000, false}, {0xFFFFFFFFu, 0xFFFFFFFFu, false},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(WebImageSizeAllowed(c.width, c.height), c.allowed) << c.width << "x" << c.height;
}

TEST(WebImage, PixelsAreLaidOntoThePageColour)
{
    std::vector<std::uint32_t> pixels = {
        0xFFFF0000u,  // opaque red stays
        0x00000000u,  // transparent: the page
        0x80400000u,  // half-covered dark red
        0x10FFFFFFu,  // a bad premultiplied value is clamped
    };
    // Third pixel: alpha 0x80 leaves 127/255 of the blue page, so blue becomes 0x7F while red 0x40
    // is kept as it is.
    FlattenOnBackground(&pixels, 0x0000FF);
    EXPECT_EQ(pixels[0], 0xFFFF0000u);
    EXPECT_EQ(pixels[1], 0xFF0000FFu);
    EXPECT_EQ(pixels[2], 0xFF40007Fu);
    EXPECT_EQ(pixels[3], 0xFFFFFFFFu);
}
}  // namespace
