/*
 * Checks how face pictures get their numbers from file names and how their cells are laid out in
 * the picker window. A number of 0 stands for no face.
 */
#include "framework/views/common/face_grid.h"

#include <gtest/gtest.h>

TEST(FaceGridTest, FaceNumbersFromFileNames)
{
    // Only leading digits count, and a number too large for an int gives 0. 300 is read as it
    // stands, though IsPickableFace stops at 256.
    const struct
    {
        const char* name;
        int number;
    } cases[] = {
        {"1.bmp", 1},       {"12smile.bmp", 12}, {"0.bmp", 0},      {"07.bmp", 7},
        {"smile.bmp", 0},   {"", 0},             {"300.bmp", 300}, {"99999999999.bmp", 0},
        {"-3.bmp", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.number, FaceNumberFromFileName(c.name)) << c.name;
    EXPECT_EQ(0, FaceNumberFromFileName(nullptr));
    EXPECT_TRUE(IsPickableFace(1));
    EXPECT_TRUE(IsPickableFace(256));
    EXPECT_FALSE(IsPickableFace(257));
    EXPECT_FALSE(IsPickableFace(0));
}

TEST(FaceGridTest, TenColumnsOfTwentyFourPixelCells)
{
    EXPECT_EQ(0, FaceCellAt(0).left);
    EXPECT_EQ(216, FaceCellAt(9).left);
    EXPECT_EQ(0, FaceCellAt(10).left);
    EXPECT_EQ(24, FaceCellAt(10).top);
    // Cell 255 is column 5 of row 25: 5 * 24 = 120 and 25 * 24 = 600.
    EXPECT_EQ(120, FaceCellAt(255).left);
    EXPECT_EQ(600, FaceCellAt(255).top);
    const struct
    {
        int count;
        int height;
    } sizes[] = {{0, 0}, {1, 24}, {10, 24}, {11, 48}, {20, 48}, {256, 624}};
    for (const auto& s : sizes)
    {
        int width = 0;
        int height = -1;
        FaceWindowSize(s.count, &width, &height);
        EXPECT_EQ(240, width);
        EXPECT_EQ(s.height, height) << s.count;
    }
    EXPECT_EQ("C:\\Hall\\Share\\Image\\face\\", FaceFolderIn("C:\\Hall\\"));
}
