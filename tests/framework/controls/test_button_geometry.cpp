/*
 * Checks the arithmetic behind drawing a button: shifting a colour, reducing it to grey, and
 * placing an image and a caption in a rectangle. No window is needed, since each check compares
 * returned numbers with literal ones. The placement tests build their input through one helper
 * that fixes the image size, the margins and the client width, so their cases differ only in item,
 * caption, alignment and pressed movement.
 */
#include <gtest/gtest.h>

#include "framework/controls/common/button_colors.h"
#include "framework/controls/common/button_layout.h"

namespace
{
// Red sits in the low byte, the order of a COLORREF. Components must lie in 0 to 255, as a larger
// one would spill into its neighbour.
uint32_t Rgb(int r, int g, int b)
{
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16);
}

// The offset is cut to what all three components can take, which keeps their differences: 250, 10,
// 10 shifted by 20 moves by only 5, and 30, 100, 200 shifted by -50 moves by only -30.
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

// An image of 16 x 16 with margins of 3 on a client 80 wide, as the button asks.
ButtonImageRequest Request(const CtlRect& item, bool hasCaption, int align, bool moved, int pressedX = 1,
                           int pressedY = 1)
{
    return {item, 80, hasCaption, 16, 16, align, 3, 3, moved, pressedX, pressedY};
}

TEST(ButtonLayout, IconLeftOfCaptionAndCaptionAfterIt)
{
    const CtlRect item = {0, 0, 80, 24};
    // The image stands at margin 3 and at (24 - 16) / 2 = 4 down. The caption begins at 3 + 16 =
    // 19, with no second margin between them.
    ButtonImagePlace p = PlaceButtonImage(Request(item, true, BUTTON_IMAGE_LEFT, false));
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(p.caption, (CtlRect{19, 0, 80, 24}));

    p = PlaceButtonImage(Request(item, true, BUTTON_IMAGE_LEFT, true));
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(p.y, 5);
    EXPECT_EQ(p.caption.left, 19); // the caption moves when it is drawn

    // With no caption the margin drops out and the image is centred: (80 - 16) / 2 = 32.
    p = PlaceButtonImage(Request(item, false, BUTTON_IMAGE_LEFT, false));
    EXPECT_EQ(p.x, 32);
    EXPECT_EQ(p.y, 4);
}

TEST(ButtonLayout, InsetItemKeepsItsOrigin)
{
    // A classic focused button draws one pixel further in.
    const CtlRect item = {1, 1, 79, 23};
    // Both offsets count from the item's corner: 1 + 3 = 4 across and 1 + (22 - 16) / 2 = 4 down.
    const ButtonImagePlace p = PlaceButtonImage(Request(item, true, BUTTON_IMAGE_LEFT, false));
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(p.caption.left, 20);
}

// On the right the image is placed from the client width, 80 - 3 - 16 = 61, even for the inset
// item, while the caption's right edge follows the item: 78 wide less 19 is 59.
TEST(ButtonLayout, ImageAboveAndRightOfTheCaption)
{
    struct Case
    {
        CtlRect item;
        bool hasCaption;
        int align;
        bool moved;
        int x, y;
        CtlRect caption;
    } cases[] = {
        // Above: centred across, margin y from the top, the caption below the image's height.
        {{0, 0, 80, 40}, true, BUTTON_IMAGE_ABOVE, false, 32, 3, {0, 16, 80, 40}},
        {{0, 0, 80, 40}, true, BUTTON_IMAGE_ABOVE, true, 33, 4, {0, 16, 80, 40}},
        {{0, 0, 80, 40}, false, BUTTON_IMAGE_ABOVE, false, 32, 12, {0, 0, 80, 40}},
        // Right: margin x from the client's right edge, the caption from margin x to short of the image.
        {{0, 0, 80, 24}, true, BUTTON_IMAGE_RIGHT, false, 61, 4, {3, 0, 61, 24}},
        {{0, 0, 80, 24}, true, BUTTON_IMAGE_RIGHT, true, 62, 5, {3, 0, 61, 24}},
        {{1, 1, 79, 23}, true, BUTTON_IMAGE_RIGHT, false, 61, 4, {3, 1, 59, 23}},
        {{0, 0, 80, 24}, false, BUTTON_IMAGE_RIGHT, false, 32, 4, {0, 0, 80, 24}},
    };
    for (const Case& c : cases)
    {
        const ButtonImagePlace p = PlaceButtonImage(Request(c.item, c.hasCaption, c.align, c.moved));
        EXPECT_EQ(p.x, c.x) << c.align << " " << c.hasCaption << " " << c.moved << " " << c.item.left;
        EXPECT_EQ(p.y, c.y) << c.align << " " << c.hasCaption << " " << c.moved << " " << c.item.left;
        EXPECT_EQ(p.caption, c.caption) << c.align << " " << c.hasCaption << " " << c.moved << " " << c.item.left;
    }
}

TEST(ButtonLayout, PressedStyleMovesTheImageDown)
{
    // A step of 0, 2 replaces the default 1, 1, so x stays centred at 32 and y becomes 3 + 2 = 5.
    const ButtonImagePlace p = PlaceButtonImage(Request({0, 0, 80, 24}, true, BUTTON_IMAGE_ABOVE, true, 0, 2));
    EXPECT_EQ(p.x, 32);
    EXPECT_EQ(p.y, 5);
}

TEST(ButtonLayout, CentreRect)
{
    // Only the size of the first rectangle matters: 19 + (60 - 20) / 2 = 39 and (24 - 10) / 2 = 7.
    EXPECT_EQ(CentreRect({0, 0, 20, 10}, {19, 0, 79, 24}), (CtlRect{39, 7, 59, 17}));
    EXPECT_EQ(CentreRect({5, 5, 15, 15}, {0, 0, 10, 10}), (CtlRect{0, 0, 10, 10}));
}
}
