/*
 * Lays out a static splitter with plain windows as panes and checks pane rectangles, dragging and
 * the bars painted in several styles. Layout tests create the splitter and its panes first, then
 * drag a bar with mouse messages and read the panes back. Painting tests draw on a canvas and
 * compare pixels with the same colour functions that made the bar bitmaps. RGB(1, 2, 3) stands for
 * a canvas pixel that nothing has painted.
 */
#include <gtest/gtest.h>

#include "framework/controls/skin_splitter_wnd.h"
#include "tests/framework/controls/win/canvas.h"

namespace
{
const COLORREF V0 = RGB(10, 20, 30);
const COLORREF V1 = RGB(200, 100, 50);
const COLORREF H0 = RGB(0, 150, 0);
const COLORREF H1 = RGB(150, 0, 150);

// Upright bars: 5 x 2, rows V0 and V1 with a marked first pixel; flat bars: 2 x 1.
HBITMAP MakeBitmap(int w, int h, COLORREF (*pixel)(int, int))
{
    CClientDC screen(nullptr);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, w, h);
    CDC mem;
    mem.CreateCompatibleDC(&screen);
    HGDIOBJ old = mem.SelectObject(bitmap);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            mem.SetPixel(x, y, pixel(x, y));
    mem.SelectObject(old);
    return bitmap;
}
COLORREF Upright(int x, int y)
{
    // The white first column shows where a tile begins across, and the two row colours show it
    // downwards.
    return x == 0 ? RGB(255, 255, 255) : (y == 0 ? V0 : V1);
}
COLORREF Flat(int x, int)
{
    return x == 0 ? H0 : H1;
}
COLORREF ExpectedUpright(int x, int y)
{
    // Tiles count from the window's origin and not from the bar's corner. For a bar at x = 151 the
    // first column is 151 % 5 = 1, and the white one comes at 155.
    return Upright(x % 5, y % 2);
}

class SkinSplitterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_vertical = MakeBitmap(5, 2, Upright);
        m_horizontal = MakeBitmap(2, 1, Flat);
        ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "splitter", WS_POPUP, CRect(40, 420, 440, 720), nullptr, 0));
    }
    void TearDown() override
    {
        // The window goes before the bitmaps, because the splitter uses the bitmaps without owning
        // them.
        m_splitter.DestroyWindow();
        ::DeleteObject(m_vertical);
        ::DeleteObject(m_horizontal);
    }
    // Gives the pane's outer rectangle, frame included, in the splitter's client coordinates.
    CRect PaneRect(int row, int col)
    {
        CRect r;
        m_splitter.GetPane(row, col)->GetWindowRect(&r);
        m_splitter.ScreenToClient(&r);
        return r;
    }

    HBITMAP m_vertical = nullptr;
    HBITMAP m_horizontal = nullptr;
    CWnd m_frame;
    CSkinSplitterWnd m_splitter;
    CWnd m_panes[4];
};

TEST_F(SkinSplitterTest, TwoColumnsLaidOutThenDragged)
{
    ASSERT_TRUE(m_splitter.CreateStatic(&m_frame, 1, 2));
    ASSERT_TRUE(m_splitter.CreateView(0, 0, &m_panes[0], CSize(100, 300)));
    ASSERT_TRUE(m_splitter.CreateView(0, 1, &m_panes[1], CSize(0, 0)));
    m_splitter.SetDrawStyle(2);
    m_splitter.SetBarBitmaps(m_vertical, m_horizontal);
    m_splitter.MoveWindow(0, 0, 400, 300);

    // Across the 400 pixels: 1 border, 100 for the first pane, 5 for the bar, 293 for the second
    // and 1 border. The last pane takes what is left, whatever size it was created with.
    EXPECT_EQ(PaneRect(0, 0), CRect(1, 1, 101, 299));
    EXPECT_EQ(PaneRect(0, 1), CRect(106, 1, 399, 299));

    // The press is 2 pixels inside the bar, which begins at 101. That distance is kept, so a
    // release at 153 puts the bar at 151 and leaves 399 - 156 = 243 for the second pane.
    m_splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(103, 50));
    m_splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(130, 60));
    m_splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(153, 70));
    EXPECT_EQ(PaneRect(0, 0), CRect(1, 1, 151, 299));
    EXPECT_EQ(PaneRect(0, 1), CRect(156, 1, 399, 299));
    int current = 0, min = -1;
    m_splitter.GetColumnInfo(1, current, min);
    EXPECT_EQ(current, 243);

    // The bar is painted at its new place, tiled from the window's origin;
    // borders are not drawn in this style.
    CCanvas c(400, 300);
    // Paints into the given DC without waiting for a real paint of the window.
    m_splitter.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(c.m_dc.m_hDC), PRF_CLIENT);
    for (int y : {0, 1, 150, 299})
        for (int x = 151; x < 156; x++)
            EXPECT_EQ(c.At(x, y), ExpectedUpright(x, y)) << x << "," << y;
    // The old place of the bar and the border corner must stay untouched.
    EXPECT_EQ(c.At(101, 150), RGB(1, 2, 3));
    EXPECT_EQ(c.At(0, 0), RGB(1, 2, 3));

    // A later mouse move without a press drags nothing.
    m_splitter.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(300, 60));
    EXPECT_EQ(PaneRect(0, 0), CRect(1, 1, 151, 299));
}

TEST_F(SkinSplitterTest, RowsAndFramedPanes)
{
    ASSERT_TRUE(m_splitter.CreateStatic(&m_frame, 2, 1));
    ASSERT_TRUE(m_splitter.CreateView(0, 0, &m_panes[0], CSize(400, 80)));
    ASSERT_TRUE(m_splitter.CreateView(1, 0, &m_panes[1], CSize(400, 0)));
    ::SetWindowLongPtrA(m_panes[1].m_hWnd, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
    m_splitter.RecalcLayout();
    EXPECT_EQ(PaneRect(0, 0), CRect(1, 1, 399, 81));
    // The place inside the borders is (1, 86) to (399, 299). A pane with its own edge is made one
    // pixel larger on each side, so that it covers the splitter's border.
    EXPECT_EQ(PaneRect(1, 0), CRect(0, 85, 400, 300)); // one border larger

    m_splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 81));
    // The move is 41 - 81 = -40, so the lower edge of the first pane goes from 81 to 41.
    m_splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(200, 41));
    EXPECT_EQ(PaneRect(0, 0), CRect(1, 1, 399, 41));
}

TEST_F(SkinSplitterTest, BarsByStyle)
{
    ASSERT_TRUE(m_splitter.CreateStatic(&m_frame, 1, 2));
    m_splitter.SetBarBitmaps(m_vertical, m_horizontal);

    m_splitter.SetDrawStyle(2);
    CCanvas flat(40, 20);
    // A bar that is wider than high gets the flat bitmap, repeated every 2 pixels.
    m_splitter.OnDrawSplitter(&flat.m_dc, CSplitterWnd::splitBar, CRect(0, 10, 40, 15));
    for (int y = 10; y < 15; y++)
        for (int x = 0; x < 40; x++)
            ASSERT_EQ(flat.At(x, y), Flat(x % 2, 0)) << x << "," << y;
    EXPECT_EQ(flat.At(0, 9), RGB(1, 2, 3));

    CCanvas square(10, 10);
    // A square bar counts as upright. Its pixel (5, 4) is white because 5 % 5 = 0, and (6, 5) is
    // the second row's colour.
    m_splitter.OnDrawSplitter(&square.m_dc, CSplitterWnd::splitBar, CRect(3, 3, 8, 8));
    EXPECT_EQ(square.At(5, 4), ExpectedUpright(5, 4));
    EXPECT_EQ(square.At(6, 5), ExpectedUpright(6, 5));

    CCanvas border(10, 10);
    m_splitter.OnDrawSplitter(&border.m_dc, CSplitterWnd::splitBorder, CRect(0, 0, 10, 10));
    EXPECT_EQ(border.At(0, 0), RGB(1, 2, 3));

    m_splitter.SetBarBitmaps(nullptr, nullptr);
    CCanvas bare(10, 10);
    m_splitter.OnDrawSplitter(&bare.m_dc, CSplitterWnd::splitBar, CRect(0, 0, 5, 10));
    EXPECT_EQ(bare.At(2, 2), GetSysColor(COLOR_BTNFACE)); // the standard bar only

    // This style uses the shadow colour alone: a border of one pixel that leaves (2, 2) untouched,
    // and a filled bar.
    m_splitter.SetDrawStyle(4);
    CCanvas coloured(10, 10);
    m_splitter.OnDrawSplitter(&coloured.m_dc, CSplitterWnd::splitBorder, CRect(0, 0, 10, 10));
    m_splitter.OnDrawSplitter(&coloured.m_dc, CSplitterWnd::splitBar, CRect(3, 3, 6, 6));
    EXPECT_EQ(coloured.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(coloured.At(9, 9), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(coloured.At(4, 4), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(coloured.At(2, 2), RGB(1, 2, 3));

    m_splitter.SetDrawStyle(0);
    CCanvas classic(10, 10);
    m_splitter.OnDrawSplitter(&classic.m_dc, CSplitterWnd::splitBorder, CRect(0, 0, 10, 10));
    // The standard border looks sunken, dark at the upper left and light at the lower right, so
    // the two corners differ.
    EXPECT_EQ(classic.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(classic.At(9, 9), GetSysColor(COLOR_BTNHIGHLIGHT));

    // Style 3: the tiled bar, then the corner bitmap at the bar's top-left.
    HBITMAP corner = MakeBitmap(2, 2, [](int, int) { return RGB(9, 8, 7); });
    m_splitter.SetBarBitmaps(m_vertical, m_horizontal);
    m_splitter.SetCornerBitmap(corner);
    // The corner bitmap is set for both styles, but style 2 must ignore it. In style 3 it covers x
    // 4 to 5 and y 10 to 11, and the tiles show again from (6, 10) and (4, 12).
    for (int style : {2, 3})
    {
        m_splitter.SetDrawStyle(style);
        CCanvas cornered(40, 20);
        m_splitter.OnDrawSplitter(&cornered.m_dc, CSplitterWnd::splitBar, CRect(4, 10, 40, 15));
        EXPECT_EQ(cornered.At(4, 10) == RGB(9, 8, 7), style == 3);
        EXPECT_EQ(cornered.At(5, 11) == RGB(9, 8, 7), style == 3);
        EXPECT_EQ(cornered.At(6, 10), Flat(0, 0));
        EXPECT_EQ(cornered.At(4, 12), Flat(0, 0));
    }
    // Taken away from the splitter before it is deleted, so that later drawing can't use a dead
    // handle.
    m_splitter.SetCornerBitmap(nullptr);
    ::DeleteObject(corner);

    // In this style bars and crossings are left unpainted.
    m_splitter.SetDrawStyle(5);
    CCanvas none(10, 10);
    m_splitter.OnDrawSplitter(&none.m_dc, CSplitterWnd::splitBar, CRect(0, 0, 5, 10));
    m_splitter.OnDrawSplitter(&none.m_dc, CSplitterWnd::splitIntersection, CRect(0, 0, 5, 10));
    EXPECT_EQ(none.At(2, 2), RGB(1, 2, 3));
}
}
