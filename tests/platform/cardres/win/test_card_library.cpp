/*
 * Loads the card library as a module and checks its bitmaps against the art inventory. SetUp loads
 * both for each test, and the inventory's "card" items supply the ids and sizes that the bitmaps
 * are compared with.
 */
#include "tools/art/common/art_inventory.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace
{
class CardLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_module = LoadLibraryExA(VORN_CARD_LIBRARY, nullptr, 0);
        ASSERT_NE(m_module, nullptr) << GetLastError();
        std::string error;
        ASSERT_TRUE(LoadArtInventory(VORN_INVENTORY, m_items, error)) << error;
    }
    // This runs even when SetUp failed, so the module may be null here.
    void TearDown() override
    {
        if (m_module)
            FreeLibrary(m_module);
    }

    // The pixel at (x, y) of a bitmap as 0x00RRGGBB.
    static uint32_t PixelOf(HBITMAP bmp, int width, int height, int x, int y)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        // A negative height asks for rows from the top down, so that y * width + x finds the
        // pixel; 32-bit rows need no padding.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        std::vector<uint32_t> pixels(size_t(width) * height);
        HDC dc = GetDC(nullptr);
        int rows = GetDIBits(dc, bmp, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
        ReleaseDC(nullptr, dc);
        // Failure gives 0xFFFFFFFF, which no masked pixel can equal.
        return rows == height ? pixels[size_t(y) * width + x] & 0xFFFFFFu : 0xFFFFFFFFu;
    }

    HMODULE m_module = nullptr;
    std::vector<ArtItem> m_items;
};
}

// The card area loads each bitmap by its numeric id; every one is there at
// its size, and the faces carry their id in the code pixel.
TEST_F(CardLibrary, EveryIdGivesABitmapOfItsSize)
{
    int cards = 0;
    for (const ArtItem& item : m_items)
    {
        if (item.group != "card")
            continue;
        cards++;
        const int id = std::stoi(item.name);
        SCOPED_TRACE(id);
        HBITMAP bmp = LoadBitmapA(m_module, MAKEINTRESOURCEA(id));
        ASSERT_NE(bmp, nullptr);
        BITMAP info = {};
        ASSERT_EQ(GetObjectA(bmp, sizeof info, &info), int(sizeof info));
        EXPECT_EQ(info.bmWidth, item.width);
        EXPECT_EQ(info.bmHeight, item.height);
        if (id < 28597 || id > 28599)
        {
            // The id fills the low 16 bits: 28600 is 0x6FB8, so its pixel would be 0x5A6FB8.
            EXPECT_EQ(PixelOf(bmp, item.width, item.height, 3, 3), uint32_t(0x5A0000 | id));
        }
        DeleteObject(bmp);
    }
    // The count keeps the loop from passing on an inventory without cards.
    EXPECT_EQ(cards, 176);
}

TEST_F(CardLibrary, UnknownIdGivesNothing)
{
    EXPECT_EQ(LoadBitmapA(m_module, MAKEINTRESOURCEA(28654)), nullptr);
    EXPECT_EQ(LoadBitmapA(m_module, MAKEINTRESOURCEA(1)), nullptr);
}
