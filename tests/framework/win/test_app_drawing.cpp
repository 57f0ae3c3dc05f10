/*
 * These tests draw into memory bitmaps and compare the result pixel by pixel with colours worked
 * out in the test. CCanvas supplies both sides: Paint fills a source, the drawing function copies
 * it to a second canvas, and Pixels reads that back. A canvas starts in GROUND, so pixels the call
 * left alone can be recognised. Where a function takes the bitmap itself, Release must come before
 * the call. The last two tests compare scaling and text measuring with values taken from the
 * screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/app/common/dpi_scale.h"
#include "framework/app/fill_tiled.h"
#include "framework/app/screen_scale.h"
#include "framework/app/text_measure.h"
#include "framework/app/transparent_blit.h"

namespace
{
// Neither kSprite nor the tile pattern contains GROUND, so a GROUND pixel in a result was not
// copied from the source.
const COLORREF KEY = RGB(255, 0, 255);
const COLORREF GROUND = RGB(0, 128, 0);

// A memory DC holding a screen-compatible bitmap of the given pixels (row by row).
class CCanvas
{
public:
    CCanvas(int width, int height) : m_width(width), m_height(height)
    {
        CClientDC screen(nullptr);
        m_dc.CreateCompatibleDC(&screen);
        // The bitmap is made from the screen DC, because a new memory DC holds a 1x1 monochrome
        // bitmap and anything compatible with it would be monochrome too.
        m_bitmap.CreateCompatibleBitmap(&screen, width, height);
        m_old = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, width, height, GROUND);
    }
    // Members are destroyed in reverse order, m_bitmap before m_dc, and GDI does not delete a
    // bitmap that is still selected. After Release this selects the old bitmap a second time,
    // which changes nothing.
    ~CCanvas() { m_dc.SelectObject(m_old); }
    void Paint(const std::vector<COLORREF>& pixels)
    {
        // The exact comparisons need a screen format with eight bits per channel; at 16 bits a
        // value such as RGB(254, 0, 255) would come back rounded.
        for (int y = 0; y < m_height; y++)
            for (int x = 0; x < m_width; x++)
                m_dc.SetPixel(x, y, pixels[y * m_width + x]);
    }
    std::vector<COLORREF> Pixels() const
    {
        std::vector<COLORREF> out;
        for (int y = 0; y < m_height; y++)
            for (int x = 0; x < m_width; x++)
                out.push_back(m_dc.GetPixel(x, y));
        return out;
    }
    // Lets the bitmap go so that it can be selected elsewhere.
    void Release() { m_dc.SelectObject(m_old); }

    CDC m_dc;
    CBitmap m_bitmap;
    HGDIOBJ m_old;
    int m_width, m_height;
};

// Besides key pixels it has black, white and RGB(254, 0, 255), one step from the key, so a mask
// that matches loosely or spoils the extremes shows up.
const std::vector<COLORREF> kSprite = {
    KEY, RGB(255, 0, 0), RGB(0, 0, 255), KEY,
    RGB(1, 2, 3), KEY, KEY, RGB(255, 255, 255),
    RGB(0, 0, 0), RGB(10, 200, 30), KEY, RGB(254, 0, 255),
};

// What a transparent copy of kSprite onto GROUND must give.
std::vector<COLORREF> Expected()
{
    std::vector<COLORREF> out;
    for (COLORREF c : kSprite)
        out.push_back(c == KEY ? GROUND : c);
    return out;
}
}

TEST(TransparentBlit, KeyColourStaysOutAndTheSourceIsKept)
{
    CCanvas src(4, 3), dest(4, 3);
    src.Paint(kSprite);
    TransparentBlitDC(&dest.m_dc, 0, 0, 4, 3, &src.m_dc, 0, 0, KEY);
    EXPECT_EQ(dest.Pixels(), Expected());
    EXPECT_EQ(src.Pixels(), kSprite);
}

TEST(TransparentBlit, SourceOffsetAndDestinationOffset)
{
    CCanvas src(4, 3), dest(6, 5);
    src.Paint(kSprite);
    TransparentBlitDC(&dest.m_dc, 2, 1, 3, 2, &src.m_dc, 1, 1, KEY);
    const std::vector<COLORREF> got = dest.Pixels();
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 6; x++)
        {
            COLORREF want = GROUND;
            if (x >= 2 && x < 5 && y >= 1 && y < 3)
            {
                // The -1 and -2 undo the destination offset, the +1s add the source offset.
                // Destination (2,1) maps to index 1 * 4 + 1 = 5, a key pixel, so GROUND is
                // expected; (4,1) maps to index 7, white.
                const COLORREF s = kSprite[(y - 1 + 1) * 4 + (x - 2 + 1)];
                want = s == KEY ? GROUND : s;
            }
            EXPECT_EQ(got[y * 6 + x], want) << x << "," << y;
        }
}

// Drawn on every paint, the bitmap must keep its key colour.
TEST(TransparentBlit, BitmapCanBeDrawnAgain)
{
    CCanvas src(4, 3);
    src.Paint(kSprite);
    src.Release();
    for (int round = 0; round < 2; round++)
    {
        // The canvas is new in each round, so a failure in round 1 alone points to a source bitmap
        // changed by round 0.
        CCanvas dest(4, 3);
        TransparentBlitBitmap(&dest.m_dc, 0, 0, 4, 3, &src.m_bitmap, 0, 0, KEY);
        EXPECT_EQ(dest.Pixels(), Expected()) << "round " << round;
    }
}

TEST(TransparentBlit, MaskedCopyKeepsWhatTheMaskMarksOpaque)
{
    CCanvas src(4, 3), dest(4, 3);
    src.Paint(kSprite);
    CClientDC screen(nullptr);
    CDC mask;
    mask.CreateCompatibleDC(&screen);
    CBitmap maskBitmap;
    // One bit per pixel with no initial data leaves the contents undefined, so the loop below has
    // to set all twelve pixels.
    maskBitmap.CreateBitmap(4, 3, 1, 1, nullptr);
    HGDIOBJ old = mask.SelectObject(&maskBitmap);
    // White marks the pixels that must stay GROUND, black those to copy. Index 6 becomes x = 2, y
    // = 1.
    for (int i = 0; i < 12; i++)
        mask.SetPixel(i % 4, i / 4, kSprite[i] == KEY ? RGB(255, 255, 255) : RGB(0, 0, 0));
    MaskedBlit(&dest.m_dc, 0, 0, 4, 3, &src.m_dc, &mask, 0, 0, RGB(1, 1, 1));
    EXPECT_EQ(dest.Pixels(), Expected());
    EXPECT_EQ(src.Pixels(), kSprite);
    // maskBitmap is destroyed before mask, so it has to be deselected first.
    mask.SelectObject(old);
}

TEST(FillRectTiled, TilesAlignWithTheOrigin)
{
    const std::vector<COLORREF> tile = {RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0),
                                        RGB(0, 10, 0), RGB(0, 20, 0), RGB(0, 30, 0)};
    CCanvas pattern(3, 2);
    pattern.Paint(tile);
    pattern.Release();
    // The rectangles start off the tile grid, stick out past the top left, cover the whole canvas,
    // and cover a single pixel.
    for (const RECT& r : {RECT{4, 1, 11, 6}, RECT{-2, -1, 5, 3}, RECT{0, 0, 12, 8}, RECT{5, 5, 6, 6}})
    {
        SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
        CCanvas dest(12, 8);
        FillRectTiled(&dest.m_dc, r, &pattern.m_bitmap, RGB(9, 9, 9));
        const std::vector<COLORREF> got = dest.Pixels();
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 12; x++)
            {
                const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                // The pattern is anchored at the canvas origin, not at the corner of r. For the
                // first rectangle, pixel (4,1) wants index 1 * 3 + 1 = 4, RGB(0, 20, 0); anchored
                // at the corner it would be index 0.
                const COLORREF want = inside ? tile[(y % 2) * 3 + x % 3] : GROUND;
                // ASSERT ends the test at the first wrong pixel instead of reporting up to 96 of
                // them for one rectangle.
                ASSERT_EQ(got[y * 12 + x], want) << x << "," << y;
            }
    }
    CCanvas dest(4, 4);
    // A CBitmap without a GDI bitmap makes the fill use the plain colour. Right and bottom are
    // exclusive, so (3,3) stays GROUND.
    CBitmap none;
    FillRectTiled(&dest.m_dc, RECT{1, 1, 3, 3}, &none, RGB(9, 9, 9));
    EXPECT_EQ(dest.m_dc.GetPixel(1, 1), RGB(9, 9, 9));
    EXPECT_EQ(dest.m_dc.GetPixel(3, 3), GROUND);
}

TEST(ScreenScale, FollowsTheScreenResolution)
{
    CClientDC screen(nullptr);
    const int dx = screen.GetDeviceCaps(LOGPIXELSX), dy = screen.GetDeviceCaps(LOGPIXELSY);
    for (int n : {0, 1, 10, 96, 1000, -7})
    {
        EXPECT_EQ(ScaleX(n), ScaleByDpi(n, dx));
        EXPECT_EQ(ScaleY(n), ScaleByDpi(n, dy));
    }
    CWnd wnd;
    // A popup without a parent is placed in screen coordinates, so GetWindowRect can be compared
    // directly with the scaled arguments.
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "s", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_TRUE(MoveWindowScaled(&wnd, 10, 20, 100, 50, FALSE));
    CRect r;
    wnd.GetWindowRect(&r);
    EXPECT_EQ(r.left, ScaleByDpi(10, dx));
    EXPECT_EQ(r.top, ScaleByDpi(20, dy));
    EXPECT_EQ(r.Width(), ScaleByDpi(100, dx));
    EXPECT_EQ(r.Height(), ScaleByDpi(50, dy));
    wnd.DestroyWindow();
}

TEST(MeasureText, RestoresTheFont)
{
    CClientDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CFont big;
    // A negative height asks for a character height of 40 without internal leading, so the
    // measured line must be at least 40 high.
    ASSERT_TRUE(big.CreateFont(-40, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体"));
    const HGDIOBJ before = ::GetCurrentObject(dc, OBJ_FONT);
    CSize small = dc.GetTextExtent("银子");
    CSize size;
    MeasureText(&size, &dc, &big, "银子");
    EXPECT_GT(size.cy, small.cy);
    EXPECT_GE(size.cy, 40);
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), before);
}
