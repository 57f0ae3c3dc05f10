#include <gtest/gtest.h>

#include "framework/controls/common/button_colors.h"
#include "framework/controls/common/button_layout.h"

namespace
{
uint32_t Rgb(int r, int g, int b)
{
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16);
}

TEST(ButtonColors, ShiftMovesAllThreeTogetherWithinRange)
{
    struct Case
    {
        uint32_t colour;
        int offset;
        uint32_t expected;
    } cases[] = {
        {Rgb(255, 255, 255), -255, Rgb(0, 0, 0)},
        {Rgb(250, 10, 10), 20, Rgb(255, 15, 15)},
        {Rgb(255, 0, 0), 40, Rgb(255, 0, 0)},     // one component at 255: no lightening
        {Rgb(30, 100, 200), -50, Rgb(0, 70, 170)}, // cut to the darkest
        {Rgb(30, 100, 200), 0, Rgb(30, 100, 200)},
        {Rgb(0, 0, 0), 255, Rgb(255, 255, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShiftColor(c.colour, c.offset), c.expected) << std::hex << c.colour << " " << std::dec << c.offset;
}

TEST(ButtonColors, GreyLevelTruncates)
{
    EXPECT_EQ(GreyLevel(255, 0, 0), 76);   // 76.245
    EXPECT_EQ(GreyLevel(0, 255, 0), 149);  // 149.685
    EXPECT_EQ(GreyLevel(0, 0, 255), 29);   // 29.07
    EXPECT_EQ(GreyLevel(255, 255, 255), 255);
    EXPECT_EQ(GreyLevel(10, 200, 30), 123); // 2.99 + 117.4 + 3.42
}

TEST(ButtonLayout, IconLeftOfCaptionAndCaptionAfterIt)
{
    const CtlRect item = {0, 0, 80, 24};
    ButtonImagePlace p = PlaceButtonImage(item, true, 16, 16, 3, false, 1, 1);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(p.caption, (CtlRect{19, 0, 80, 24}));

    p = PlaceButtonImage(item, true, 16, 16, 3, true, 1, 1);
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(p.y, 5);
    EXPECT_EQ(p.caption.left, 19); // the caption moves when it is drawn

    p = PlaceButtonImage(item, false, 16, 16, 3, false, 1, 1);
    EXPECT_EQ(p.x, 32);
    EXPECT_EQ(p.y, 4);
}

TEST(ButtonLayout, InsetItemKeepsItsOrigin)
{
    // A classic focused button draws one pixel further in.
    const CtlRect item = {1, 1, 79, 23};
    const ButtonImagePlace p = PlaceButtonImage(item, true, 16, 16, 3, false, 1, 1);
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(p.caption.left, 20);
}

TEST(ButtonLayout, CentreRect)
{
    EXPECT_EQ(CentreRect({0, 0, 20, 10}, {19, 0, 79, 24}), (CtlRect{39, 7, 59, 17}));
    EXPECT_EQ(CentreRect({5, 5, 15, 15}, {0, 0, 10, 10}), (CtlRect{0, 0, 10, 10}));
}
}
