/*
 * Checks the PNG reader against files produced by the art tools' own encoder. One small sample
 * picture feeds both tests: the first encodes and decodes it and compares the channels, the second
 * damages copies of the encoded bytes and expects refusal. The damage is aimed at fixed byte
 * positions, so it relies on IHDR being the first chunk.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/image/common/png_decode.h"
#include "tools/art/common/png_file.h"

namespace
{
CRgbaImage Sample()
{
    CRgbaImage image(5, 3);
    // The values stay within a byte: at x = 4, y = 2 the arguments are 170, 40, 80 and 56.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.Set(x, y, Argb(40 * x + 10, 20 * y, 200 - 30 * x, x * y * 7));
    return image;
}
}

TEST(PngDecode, ReadsWhatTheArtWritesPixelForPixel)
{
    const CRgbaImage image = Sample();
    const std::vector<uint8_t> bytes = EncodePng(image);
    RgbaPicture picture;
    std::string error;
    ASSERT_TRUE(ReadPngPicture(bytes.data(), bytes.size(), &picture, &error)) << error;
    ASSERT_EQ(5u, picture.width);
    ASSERT_EQ(3u, picture.height);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
        {
            // Rows are tightly packed, four bytes a pixel: (2, 1) starts at (1 * 5 + 2) * 4 = 28.
            const uint8_t* p = &picture.pixels[(size_t(y) * 5 + x) * 4];
            const uint32_t c = image.Get(x, y);
            EXPECT_EQ(RedOf(c), p[0]);
            EXPECT_EQ(GreenOf(c), p[1]);
            EXPECT_EQ(BlueOf(c), p[2]);
            EXPECT_EQ(AlphaOf(c), p[3]);
        }
}

TEST(PngDecode, DamagedFilesAreRefusedWithoutReadingPastThem)
{
    const std::vector<uint8_t> good = EncodePng(Sample());
    std::vector<std::vector<uint8_t>> bad;
    bad.push_back({});
    // Just the eight signature bytes, with no chunk behind them.
    bad.push_back(std::vector<uint8_t>(good.begin(), good.begin() + 8));
    // Cut anywhere: the end chunk is missing or a chunk runs past the end.
    for (size_t cut = 9; cut < good.size(); cut += 7)
        bad.push_back(std::vector<uint8_t>(good.begin(), good.begin() + cut));
    std::vector<uint8_t> huge = good;
    huge[16] = 0x7F;  // width far beyond any picture
    bad.push_back(huge);
    std::vector<uint8_t> depth = good;
    // Byte 24 is the IHDR bit depth, after the four-byte width at 16 and height at 20.
    depth[24] = 16;
    bad.push_back(depth);
    std::vector<uint8_t> laced = good;
    // Byte 28 is the IHDR interlace method; 1 means Adam7.
    laced[28] = 1;
    bad.push_back(laced);
    std::vector<uint8_t> signature = good;
    signature[1] = 'Q';
    bad.push_back(signature);
    for (size_t i = 0; i < bad.size(); ++i)
    {
        RgbaPicture picture;
        std::string error;
        // The index printed on failure tells which damage got through: 0 is the empty file, 1 the
        // bare signature, then the cuts, and the last four are the edited copies.
        EXPECT_FALSE(ReadPngPicture(bad[i].data(), bad[i].size(), &picture, &error)) << i;
        EXPECT_FALSE(error.empty()) << i;
    }
}
