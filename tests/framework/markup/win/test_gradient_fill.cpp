/*
 * Paints gradients with CGradientFill into a memory bitmap and reads single pixels back.
 * PaintTarget supplies a device context whose pixels start in a marker colour, so an untouched
 * pixel can be told from a painted one. A fill gets its stops and direction first, then Draw takes
 * a rectangle and a range along the gradient, where an end of -1 means up to the far edge. The
 * last test follows the palette handle through BuildPalette and SetColors.
 */
#include <gtest/gtest.h>

#include "framework/controls/gradient_fill.h"

namespace
{
// A 32-bit memory bitmap to paint into, filled with a marker colour.
class PaintTarget
{
public:
    PaintTarget(int width, int height) : m_width(width), m_height(height)
    {
        CClientDC screen(nullptr);
        m_dc.CreateCompatibleDC(&screen);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        // A negative height stores the rows from the top down.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // The previous bitmap is kept because the destructor has to select it again: GDI does not
        // delete a bitmap that is still selected into a device context.
        m_old = m_dc.SelectObject(m_bitmap);
        m_dc.FillSolidRect(0, 0, width, height, MARKER);
    }
    // The order matters: first the old bitmap back in, then the delete. The device context goes
    // last, as a member.
    ~PaintTarget()
    {
        m_dc.SelectObject(m_old);
        DeleteObject(m_bitmap);
    }
    CDC* Dc() { return &m_dc; }
    COLORREF At(int x, int y) const { return m_dc.GetPixel(x, y); }

    static constexpr COLORREF MARKER = RGB(1, 2, 3);

private:
    int m_width;
    int m_height;
    CDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

int Red(COLORREF c) { return GetRValue(c); }
}

TEST(GradientFill, PopupBackgroundTopHalfThenRamp)
{
    const COLORREF A = RGB(0, 80, 160), B = RGB(255, 255, 255);
    // Three stops make two equal halves. The first runs from A to A, so rows 0 to 59 are one solid
    // colour and the ramp fills rows 60 to 119.
    const COLORREF stops[] = {A, A, B};
    CGradientFill fill;
    fill.SetColors(3, stops);
    fill.SetDirection(CGradientFill::TOP_TO_BOTTOM);
    PaintTarget t(40, 120);
    fill.Draw(t.Dc(), 0, 0, 40, 120, 0, -1, 0);
    for (int y = 0; y < 60; y++)
        EXPECT_EQ(t.At(20, y), A) << y;
    int previousBlue = GetBValue(A);
    for (int y = 60; y < 120; y++)
    {
        const COLORREF c = t.At(0, y);
        // Equal colours at both side edges show that a band spans the full width.
        EXPECT_EQ(c, t.At(39, y)) << y;
        EXPECT_GE(GetBValue(c), previousBlue) << y;
        previousBlue = GetBValue(c);
    }
    // The last row stays just short of white: 59 of 60 steps give a red of about 255 * 59 / 60 =
    // 250.
    EXPECT_GT(Red(t.At(0, 119)), 240);
}

TEST(GradientFill, DirectionsAndSpans)
{
    const COLORREF stops[] = {RGB(0, 0, 0), RGB(255, 255, 255)};
    struct Case
    {
        int direction;
        int darkX, darkY, lightX, lightY;
    };
    // Each row names the pixel where the gradient begins, which must be exactly black, and the one
    // at its far end. That one may fall a little short of white, so it is tested against 250.
    const Case cases[] = {
        {CGradientFill::LEFT_TO_RIGHT, 0, 5, 255, 5},
        {CGradientFill::RIGHT_TO_LEFT, 255, 5, 0, 5},
        {CGradientFill::TOP_TO_BOTTOM, 5, 0, 5, 255},
        {CGradientFill::BOTTOM_TO_TOP, 5, 255, 5, 0},
    };
    for (const Case& c : cases)
    {
        CGradientFill fill;
        fill.SetColors(2, stops);
        fill.SetDirection(c.direction);
        PaintTarget t(256, 256);
        fill.Draw(t.Dc(), 0, 0, 256, 256, 0, -1, 0);
        EXPECT_EQ(t.At(c.darkX, c.darkY), RGB(0, 0, 0)) << c.direction;
        EXPECT_GT(Red(t.At(c.lightX, c.lightY)), 250) << c.direction;
    }

    // [20, 50) only, from its own place in the whole gradient
    CGradientFill fill;
    fill.SetColors(2, stops);
    // No direction is set here, and the range still cuts along x, so a new fill runs horizontally.
    // The range is half open: 19 and 50 keep the marker.
    PaintTarget whole(100, 4), part(100, 4);
    fill.Draw(whole.Dc(), 0, 0, 100, 4, 0, -1, 0);
    fill.Draw(part.Dc(), 0, 0, 100, 4, 20, 50, 0);
    EXPECT_EQ(part.At(19, 1), PaintTarget::MARKER);
    EXPECT_EQ(part.At(50, 1), PaintTarget::MARKER);
    for (int x = 20; x < 50; x++)
        EXPECT_EQ(part.At(x, 1), whole.At(x, 1)) << x;

    // no stops: nothing painted
    CGradientFill empty;
    PaintTarget none(10, 10);
    empty.Draw(none.Dc(), 0, 0, 10, 10, 0, -1, 0);
    EXPECT_EQ(none.At(5, 5), PaintTarget::MARKER);
}

TEST(GradientFill, ThePaletteHoldsTheStopsBandsAndGoesWithThem)
{
    CGradientFill fill;
    const COLORREF stops[] = {RGB(0, 0, 0), RGB(255, 255, 255)};
    fill.SetColors(2, stops);
    fill.BuildPalette();
    // Without the flag BuildPalette does nothing, so the handle stays null.
    EXPECT_EQ(fill.GetPalette(), nullptr);  // only with the palette flag
    fill.SetUsePalette(true);
    fill.BuildPalette();
    HPALETTE palette = fill.GetPalette();
    ASSERT_NE(palette, nullptr);
    // With a null buffer GetPaletteEntries returns the number of entries.
    const UINT count = GetPaletteEntries(palette, 0, 0, nullptr);
    EXPECT_GT(count, 1u);
    EXPECT_LE(count, 236u);
    PALETTEENTRY first = {};
    PALETTEENTRY last = {};
    GetPaletteEntries(palette, 0, 1, &first);
    GetPaletteEntries(palette, count - 1, 1, &last);
    EXPECT_EQ(RGB(first.peRed, first.peGreen, first.peBlue), RGB(0, 0, 0));
    // As with the painted ramps, the last band lies below the end colour, so white is not
    // expected.
    EXPECT_GT(last.peRed, 200);
    // Built once; new stops drop it.
    fill.BuildPalette();
    EXPECT_EQ(fill.GetPalette(), palette);
    // Even setting the same two stops drops the palette; it has to be built again before the next
    // use.
    fill.SetColors(2, stops);
    EXPECT_EQ(fill.GetPalette(), nullptr);
}
