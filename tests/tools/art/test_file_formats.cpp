/*
 * Checks the art tools' encoders and decoders against each other in memory, without touching the
 * disk. Generated pictures go through the bitmap, PNG and icon formats and must come back pixel
 * for pixel, damaged or mismatched data must be refused, and a wave file's header must agree with
 * the samples it was made from.
 */
#include "tools/art/common/bmp_file.h"
#include "tools/art/common/ico_file.h"
#include "tools/art/common/png_file.h"
#include "tools/art/common/wave_file.h"

#include <gtest/gtest.h>

namespace
{
// Odd widths exercise the bitmap's row padding.
CRgbaImage Pattern(int w, int h)
{
    CRgbaImage img(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            img.Set(x, y, Argb((x * 37 + y) & 255, x * 11, y * 7, (x ^ y) * 5));
    return img;
}

void ExpectSameRgb(const CRgbaImage& a, const CRgbaImage& b, bool alpha)
{
    // Sizes are asserted first, so the loops below never read outside the second picture.
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    for (int y = 0; y < a.Height(); y++)
        for (int x = 0; x < a.Width(); x++)
        {
            // The bitmap comparison leaves out the top byte, alpha; PNG and icon must keep it.
            uint32_t mask = alpha ? 0xFFFFFFFFu : 0xFFFFFFu;
            ASSERT_EQ(a.Get(x, y) & mask, b.Get(x, y) & mask) << x << "," << y;
        }
}
}

TEST(ArtFileFormats, PicturesRoundTripAtOddAndEvenSizes)
{
    for (auto [w, h] : {std::pair{1, 1}, {3, 5}, {71, 96}, {68, 50}, {229, 24}})
    {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        CRgbaImage src = Pattern(w, h), back;
        ASSERT_TRUE(DecodeBmp(EncodeBmp(src), back));
        ExpectSameRgb(src, back, false);
        ASSERT_TRUE(DecodePng(EncodePng(src), back));
        ExpectSameRgb(src, back, true);
        if (w <= 256 && h <= 256)
        {
            ASSERT_TRUE(DecodeIco(EncodeIco({src}), back));
            ExpectSameRgb(src, back, true);
        }
    }
}

TEST(ArtFileFormats, TruncatedOrForeignDataIsRefused)
{
    std::vector<uint8_t> bmp = EncodeBmp(Pattern(9, 9)), png = EncodePng(Pattern(9, 9));
    std::vector<uint8_t> ico = EncodeIco({Pattern(9, 9)});
    CRgbaImage out;
    // Each cut must stay below the encoded size, since the iterators aren't checked. For the
    // bitmap, 10 ends inside the 14-byte file header and 40 inside the info header after it.
    for (size_t cut : {size_t(0), size_t(10), size_t(40)})
    {
        EXPECT_FALSE(DecodeBmp({bmp.begin(), bmp.begin() + cut}, out));
        EXPECT_FALSE(DecodePng({png.begin(), png.begin() + cut}, out));
        EXPECT_FALSE(DecodeIco({ico.begin(), ico.begin() + cut}, out));
    }
    EXPECT_FALSE(DecodeBmp(png, out));
    EXPECT_FALSE(DecodePng(bmp, out));
    std::vector<uint8_t> wide = bmp;
    // Bytes 18 to 21 hold the width, lowest byte first, so 9 becomes 0x3FFF, or 16383.
    wide[18] = 0xFF; // width far beyond the data
    wide[19] = 0x3F;
    EXPECT_FALSE(DecodeBmp(wide, out));
}

TEST(ArtFileFormats, WaveHeaderDescribesItsSamples)
{
    std::vector<int16_t> samples(1234, 100);
    WaveInfo info;
    ASSERT_TRUE(DecodeWaveInfo(EncodeWave(samples, 22050), info));
    EXPECT_EQ(info.sampleRate, 22050u);
    EXPECT_EQ(info.channels, 1u);
    EXPECT_EQ(info.bitsPerSample, 16u);
    // Samples are counted, not bytes: 1234 samples of 16 bits fill 2468 bytes.
    EXPECT_EQ(info.sampleCount, 1234u);
}
