#include "skin_library_fixture.h"

namespace
{
// An odd-sized DIB with a magenta hole and a magenta notch.
HBITMAP MakeShape(int w, int h, std::vector<uint32_t>& pixels)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels.assign(size_t(w) * h, 0x00336699);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            bool hole = x >= w / 3 && x < 2 * w / 3 && y >= h / 3 && y < 2 * h / 3;
            bool notch = x >= w - 5 && y < 7;
            if (hole || notch)
                pixels[size_t(y) * w + x] = 0x00FF00FF;
        }
    memcpy(bits, pixels.data(), pixels.size() * 4);
    return bmp;
}
}

TEST_F(SkinLibraryTest, RegionLeavesOutTheKeyColourPixelByPixel)
{
    std::vector<uint32_t> pixels;
    const int w = 37, h = 23;
    HBITMAP bmp = MakeShape(w, h, pixels);
    HRGN region = m_api.region(bmp, RGB(255, 0, 255));
    ASSERT_NE(region, nullptr);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            ASSERT_EQ(PtInRegion(region, x, y) != 0, pixels[size_t(y) * w + x] != 0x00FF00FF) << x << "," << y;
    DeleteObject(region);
    DeleteObject(bmp);
    EXPECT_EQ(m_api.region(nullptr, RGB(255, 0, 255)), nullptr);
}

// The check-in window's shape: its rounded corners are not part of it.
TEST_F(SkinLibraryTest, SkinBitmapRegionDropsTheCorners)
{
    ASSERT_TRUE(m_api.load(SkinIni().c_str(), 1));
    HBITMAP bmp = m_api.bitmap("Sign_ScrollDlg");
    ASSERT_NE(bmp, nullptr);
    HRGN region = m_api.region(bmp, RGB(255, 0, 255));
    ASSERT_NE(region, nullptr);
    EXPECT_FALSE(PtInRegion(region, 0, 0));
    EXPECT_FALSE(PtInRegion(region, 579, 319));
    EXPECT_TRUE(PtInRegion(region, 290, 160));
    EXPECT_TRUE(PtInRegion(region, 20, 1));
    DeleteObject(region);
    DeleteObject(bmp);
}

// Applied to a window, the key colour shows what lies beneath it.
TEST_F(SkinLibraryTest, WindowRegionMakesTheKeyTransparentOnScreen)
{
    // far from where other programs' windows open, since the screen is shared
    const int x0 = 1000, y0 = 780;
    HWND below = MakeWindow(WS_POPUP, WS_EX_TOPMOST, x0 - 20, y0 - 20, 200, 150, RGB(0, 0, 255));
    std::vector<uint32_t> pixels;
    const int w = 121, h = 91;
    HBITMAP bmp = MakeShape(w, h, pixels);
    HWND shaped = MakeWindow(WS_POPUP, WS_EX_TOPMOST, x0, y0, w, h, RGB(255, 0, 0));
    HRGN region = m_api.region(bmp, RGB(255, 0, 255));
    ASSERT_NE(region, nullptr);
    ASSERT_TRUE(SetWindowRgn(shaped, region, TRUE)); // the window owns the region now
    // The screen is shared with other test programs and shows a window's
    // pixels only once the display has caught up: look again, with both
    // windows raised, until it shows them or a generous deadline passes.
    COLORREF shape = 0, hole = 0, notch = 0;
    const DWORD deadline = GetTickCount() + 20000;
    do
    {
        SetWindowPos(below, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SetWindowPos(shaped, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        RedrawWindow(below, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        RedrawWindow(shaped, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        Pump();
        shape = ScreenPixel(x0 + 5, y0 + 40);
        hole = ScreenPixel(x0 + w / 2, y0 + h / 2);
        notch = ScreenPixel(x0 + w - 2, y0 + 2);
    } while ((shape != RGB(255, 0, 0) || hole != RGB(0, 0, 255) || notch != RGB(0, 0, 255)) &&
             GetTickCount() < deadline);
    EXPECT_EQ(shape, RGB(255, 0, 0)) << "the shape";
    EXPECT_EQ(hole, RGB(0, 0, 255)) << "the hole";
    EXPECT_EQ(notch, RGB(0, 0, 255)) << "the notch";
    DeleteObject(bmp);
    (void)below;
}
