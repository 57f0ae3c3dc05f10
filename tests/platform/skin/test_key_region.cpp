#include "platform/skin/common/key_region.h"
#include "platform/skin/common/skin_file_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const uint32_t K = 0xFF00FF; // the key, magenta
const uint32_t I = 0x123456; // any other colour

// A picture from rows of '#' (opaque) and '.' (key).
std::vector<uint32_t> Picture(const std::vector<std::string>& rows)
{
    std::vector<uint32_t> px;
    for (const std::string& row : rows)
        for (char c : row)
            px.push_back(c == '#' ? I : K);
    return px;
}

// Every pixel is inside exactly one rectangle when it is not the key, in none otherwise.
void ExpectCoversExactly(const std::vector<RegionRect>& rects, const std::vector<std::string>& rows)
{
    for (int y = 0; y < int(rows.size()); y++)
        for (int x = 0; x < int(rows[y].size()); x++)
        {
            int hits = 0;
            for (const RegionRect& r : rects)
                hits += x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            EXPECT_EQ(hits, rows[y][x] == '#' ? 1 : 0) << "pixel " << x << "," << y;
        }
}
}

TEST(KeyRegion, ShapesAreCoveredPixelByPixel)
{
    const std::vector<std::vector<std::string>> shapes = {
        {"#"},
        {"."},
        {"#####", "#...#", "#.#.#", "#...#", "#####"},           // a ring around an island
        {"..###..", ".#####.", "#######", ".#####.", "..###.."}, // odd width, no key at the centre
        {"#.#.#.#.#", ".#.#.#.#.", "#.#.#.#.#"},                 // single-pixel runs
        {"...", "...", "###", "###", "..."},                     // all-key rows around a band
        {"##.##", "##.##", "##.##", "#####"},                    // a notch from the top
    };
    for (const auto& rows : shapes)
    {
        SCOPED_TRACE(rows[0]);
        std::vector<uint32_t> px = Picture(rows);
        int w = int(rows[0].size()), h = int(rows.size());
        ExpectCoversExactly(BuildKeyRegion(px.data(), w, h, w, K), rows);
    }
}

TEST(KeyRegion, RowsWithTheSameRunsMergeIntoOneRectangle)
{
    std::vector<std::string> rows(40, "..####....##.");
    std::vector<uint32_t> px = Picture(rows);
    std::vector<RegionRect> rects = BuildKeyRegion(px.data(), 13, 40, 13, K);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0], (RegionRect{2, 0, 6, 40}));
    EXPECT_EQ(rects[1], (RegionRect{10, 0, 12, 40}));
}

TEST(KeyRegion, StrideAndTopByteAreHonoured)
{
    // rows of 3 pixels stored 5 apart; the padding and the alpha byte must not count
    std::vector<uint32_t> px = {0xFFFF00FF, I, K, 7, 7, 0x00FF00FF, 0xAA123456, 0xFFFF00FF, 7, 7};
    std::vector<RegionRect> rects = BuildKeyRegion(px.data(), 3, 2, 5, K);
    ExpectCoversExactly(rects, {".#.", ".#."});
}

TEST(KeyRegion, BadInputGivesNoRectangles)
{
    std::vector<uint32_t> px(16, I);
    EXPECT_TRUE(BuildKeyRegion(nullptr, 4, 4, 4, K).empty());
    EXPECT_TRUE(BuildKeyRegion(px.data(), 0, 4, 4, K).empty());
    EXPECT_TRUE(BuildKeyRegion(px.data(), 4, -1, 4, K).empty());
    EXPECT_TRUE(BuildKeyRegion(px.data(), 4, 4, 3, K).empty());
}

TEST(KeyRegion, ColorRefBecomesPixelOrder)
{
    EXPECT_EQ(ColorRefToPixel(0xFF00FF), 0xFF00FFu);
    EXPECT_EQ(ColorRefToPixel(0x37532F), 0x2F5337u); // the member popup's key
    EXPECT_EQ(ColorRefToPixel(0x0000FF), 0xFF0000u); // red
}

TEST(SkinFileName, OnlyPlainNamesInsideTheSkinFolder)
{
    struct Case
    {
        const char* name;
        bool plain;
    } cases[] = {
        {"TableCloth.bmp", true}, {"\xBB\xE1\xD4\xB1" "20.png", true}, {"\xB1\x5C.bmp", true}, // GBK, trail 0x5C
        {"", false},  {"..", false}, {"..\\x.bmp", false}, {"a/b.bmp", false}, {"C:x.bmp", false},
        {"\\\\host\\share.bmp", false}, {"a\tb", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
}

TEST(SkinFileName, ColoursAreThreeNumbers)
{
    unsigned long c = 0;
    EXPECT_TRUE(ParseSkinColor("255 0 0", c));
    EXPECT_EQ(c, 255ul);
    EXPECT_TRUE(ParseSkinColor(" 0 64 0 ", c));
    EXPECT_EQ(c, 0x4000ul);
    for (const char* bad : {"", "1 2", "1 2 3 4", "256 0 0", "-1 0 0", "a b c"})
        EXPECT_FALSE(ParseSkinColor(bad, c)) << bad;
}
