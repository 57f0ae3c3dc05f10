/*
 * Checks small helpers that turn plain values into display or lookup text: wealth titles, colours,
 * web prefixes, scaled sizes and machine ids. Each test calls its helper directly, mostly from a
 * table of inputs and expected results, and no state is shared between tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/app/common/color_text.h"
#include "framework/app/common/dpi_scale.h"
#include "framework/app/common/machine_id_text.h"
#include "framework/app/common/wealth_title.h"
#include "framework/app/common/web_prefix.h"

namespace
{
// Builds the expected colour with red in the lowest byte: 255, 0, 0 becomes 0x0000FF.
uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return r | (g << 8) | (b << 16);
}

// A title holds from its threshold up to one below the next: 99 and 100 differ, 100 and 199 agree.
// From 100 on every threshold doubles the one before.
TEST(WealthTitle, EachThresholdAndBetween)
{
    const struct
    {
        int32_t silver;
        const char* title;
    } cases[] = {
        {-2147483647 - 1, "负债"}, {-1, "负债"}, {0, "待业"}, {99, "待业"}, {100, "临时工"}, {199, "临时工"},
        {200, "合同工"}, {400, "正式工"}, {800, "副主管"}, {1600, "主管"}, {3200, "副经理"}, {6400, "经理"},
        {12800, "副总经理"}, {25600, "总经理"}, {51200, "副总裁"}, {102400, "总裁"}, {204800, "董事"},
        {409600, "副董事长"}, {819200, "董事长"}, {1638400, "富豪"}, {3276800, "大富豪"},
        {6553600, "超级富豪"}, {13107199, "超级富豪"}, {13107200, "超级大富豪"}, {26214399, "超级大富豪"},
        {26214400, "世界首富"}, {2147483647, "世界首富"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(GetWealthTitle(c.silver), c.title) << c.silver;
}

// A missing component repeats the last one given, so "10 20" is 10, 20, 20. Numbers keep their low
// eight bits: 300 becomes 44 and -1 becomes 255. Empty or null text yields the default.
TEST(ParseColor, Texts)
{
    const uint32_t def = 0x123456;
    const struct
    {
        const char* text;
        uint32_t colour;
    } cases[] = {
        {"255 0 0", Rgb(255, 0, 0)}, {"10 20", Rgb(10, 20, 20)}, {"7", Rgb(7, 7, 7)},
        {"300 1 2", Rgb(44, 1, 2)},  {"", def},                  {"1   2    3", Rgb(1, 2, 3)},
        {"-1 0 0", Rgb(255, 0, 0)},  {"x y z", Rgb(0, 0, 0)},    {"0 128 255 9", Rgb(0, 128, 255)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseColor(c.text, def), c.colour) << '[' << c.text << ']';
    EXPECT_EQ(ParseColor(nullptr, def), def);
}

TEST(EnsureWebPrefix, Addresses)
{
    const char* const cases[][2] = {
        {"www.a.cn/x", "http://www.a.cn/x"},
        {"HTTP://A.CN", "HTTP://A.CN"},
        {"http://a", "http://a"},
        {"https://a", "http://https://a"},
        {"", "http://"},
        {"http:/", "http://http:/"},
    };
    for (const auto& c : cases)
    {
        std::string s = c[0];
        EnsureWebPrefix(s);
        EXPECT_EQ(s, c[1]);
    }
}

// The factor is dpi / 96 and fractions are dropped towards zero: 10 * 120 / 96 is 12.5 and gives
// 12, and -10 gives -12.
TEST(ScaleByDpi, Resolutions)
{
    EXPECT_EQ(ScaleByDpi(10, 96), 10);
    EXPECT_EQ(ScaleByDpi(10, 120), 12);
    EXPECT_EQ(ScaleByDpi(10, 144), 15);
    EXPECT_EQ(ScaleByDpi(-10, 120), -12);
}

TEST(MachineId, FromAdaptersAndDerived)
{
    unsigned char buffer[MAC_BUFFER_SIZE] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
    char id[MACHINE_ID_SIZE];
    MachineIdFromMacBuffer(buffer, id);
    EXPECT_STREQ(id, "001a2b3c4d5e0000000000000000000");

    // Equal source texts must give equal ids, and one changed character a different one.
    char a[MACHINE_ID_SIZE], b[MACHINE_ID_SIZE], c[MACHINE_ID_SIZE];
    DeriveMachineId("HOST|1234", a);
    DeriveMachineId("HOST|1234", b);
    DeriveMachineId("HOST|1235", c);
    EXPECT_EQ(std::string(a).size(), 30u);
    EXPECT_STREQ(a, b);
    EXPECT_STRNE(a, c);
    EXPECT_EQ(std::string(a).find_first_not_of("0123456789abcdef"), std::string::npos);
}
}
