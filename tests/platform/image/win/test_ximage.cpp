// Pictures from the drawn art and from GDI bitmaps, drawn with their alpha.
#include "platform/image/ximage.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A 24-bit memory picture filled with one colour.
struct Canvas
{
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bitmap;
    HGDIOBJ old;
    Canvas(int w, int h, COLORREF fill)
    {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
        bmi.bmiHeader.biWidth = w;
        // A negative height makes the bitmap top-down, so row 0 is the top one.
        bmi.bmiHeader.biHeight = -h;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
        // The DC's first bitmap is kept because the destructor must put it back: GDI does not
        // delete a bitmap that is still selected into a DC.
        old = ::SelectObject(dc, bitmap);
        RECT r = {0, 0, w, h};
        HBRUSH brush = ::CreateSolidBrush(fill);
        ::FillRect(dc, &r, brush);
        ::DeleteObject(brush);
    }
    // Order matters: deselect the bitmap, delete it, then delete the DC.
    ~Canvas()
    {
        ::SelectObject(dc, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(dc);
    }
};
}

TEST(XImage, ArtPngLoadsAtItsSizeAndMissingFilesDoNot)
{
    CxImage image;
    const std::string folder = std::string(VORN_ART_DIR) + "/skins/skin1/";
    ASSERT_TRUE(image.Load((folder + "Sign_Day1.png").c_str(), CXIMAGE_FORMAT_PNG));
    EXPECT_EQ(75, image.GetWidth());
    EXPECT_EQ(32, image.GetHeight());
    // The same object is loaded again, so a second load must replace the first picture and its
    // size.
    EXPECT_TRUE(image.Load((folder + "resultbk.bmp").c_str(), CXIMAGE_FORMAT_BMP));
    EXPECT_EQ(460, image.GetWidth());
    EXPECT_FALSE(image.Load((folder + "none.png").c_str(), CXIMAGE_FORMAT_PNG));
    // The failed load also drops the picture loaded before it; the old one does not linger.
    EXPECT_FALSE(image.IsValid());
    // A bitmap named as a PNG is no PNG.
    EXPECT_FALSE(image.Load((folder + "resultbk.bmp").c_str(), CXIMAGE_FORMAT_PNG));
    Canvas canvas(10, 10, RGB(1, 2, 3));
    // With no picture held, Draw reports failure and leaves the canvas in its fill colour.
    EXPECT_FALSE(image.Draw(canvas.dc, RECT{0, 0, 10, 10}));
    EXPECT_EQ(RGB(1, 2, 3), ::GetPixel(canvas.dc, 5, 5));
}

TEST(XImage, BitmapCopyDrawsOpaqueStretchedAndClipped)
{
    Canvas source(4, 4, RGB(200, 10, 20));
    // The bitmap must not stay selected while it is copied.
    ::SelectObject(source.dc, source.old);
    CxImage image;
    ASSERT_TRUE(image.CreateFromHBITMAP(source.bitmap));
    // Selecting it again returns the DC's first bitmap, which the Canvas destructor needs in old.
    source.old = ::SelectObject(source.dc, source.bitmap);
    EXPECT_EQ(4, image.GetWidth());

    Canvas canvas(40, 40, RGB(0, 0, 255));
    // The clip is the left half of the canvas. The 4x4 picture is stretched tenfold to 40x40, so
    // (10, 30) is covered only if stretching works, while (30, 10) is inside the target but right
    // of the clip.
    const RECT clip = {0, 0, 20, 40};
    ASSERT_TRUE(image.Draw(canvas.dc, RECT{0, 0, 40, 40}, &clip));
    EXPECT_EQ(RGB(200, 10, 20), ::GetPixel(canvas.dc, 10, 30));
    EXPECT_EQ(RGB(0, 0, 255), ::GetPixel(canvas.dc, 30, 10)) << "outside the clip";
    // The clip does not outlive the call.
    ASSERT_TRUE(image.Draw(canvas.dc, RECT{0, 0, 40, 40}));
    EXPECT_EQ(RGB(200, 10, 20), ::GetPixel(canvas.dc, 30, 10));
}

TEST(XImage, AlphaShowsTheBackgroundThrough)
{
    // The member badge has transparent corners.
    CxImage image;
    ASSERT_TRUE(image.Load((std::string(VORN_ART_DIR) + "/skins/skin1/加倍32.png").c_str(), CXIMAGE_FORMAT_PNG));
    // The canvas has the picture's target size and a green fill, so green left at a pixel means
    // that nothing of the picture was blended there.
    Canvas canvas(32, 32, RGB(0, 255, 0));
    ASSERT_TRUE(image.Draw(canvas.dc, RECT{0, 0, 32, 32}));
    EXPECT_EQ(RGB(0, 255, 0), ::GetPixel(canvas.dc, 0, 0)) << "a transparent corner";
    EXPECT_NE(RGB(0, 255, 0), ::GetPixel(canvas.dc, 16, 16)) << "the picture's middle";
}
