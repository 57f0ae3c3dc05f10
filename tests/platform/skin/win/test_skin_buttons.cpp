#include "skin_library_fixture.h"

namespace
{
COLORREF BitmapPixel(HBITMAP bmp, int x, int y)
{
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mem, bmp);
    COLORREF c = GetPixel(mem, x, y);
    SelectObject(mem, old);
    DeleteDC(mem);
    return c;
}

COLORREF WindowPixel(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return c;
}

HWND MakeButton(HWND parent, int id, DWORD style, const char* text, int w, int h, int x = 10)
{
    HWND b = CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | style, x, 10, w, h, parent,
                             (HMENU)(INT_PTR)id, GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(b, nullptr);
    return b;
}

void Repaint(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Pixels of the middle band that differ from the picture: the caption's ink.
int Ink(HWND button, HBITMAP picture, int cell, int w, int h)
{
    int ink = 0;
    for (int y = h / 3; y < 2 * h / 3; y++)
        for (int x = 12; x < w - 12; x++)
            ink += WindowPixel(button, x, y) != BitmapPixel(picture, cell * w + x, y);
    return ink;
}

// What the parent saw of the button when its click arrived.
struct ClickProbe
{
    int clicks = 0;
    bool visibleAtClick = false;
    bool hideOnClick = false;
};

ClickProbe g_probe;
WNDPROC g_parentProc = nullptr;

const COLORREF OWN_INK = RGB(200, 30, 30);
LRESULT CALLBACK OwnerDrawParent(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DRAWITEM)
    {
        const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        HBRUSH ink = CreateSolidBrush(OWN_INK);
        FillRect(item->hDC, &item->rcItem, ink);
        DeleteObject(ink);
        return TRUE;
    }
    return CallWindowProcA(g_parentProc, window, message, wParam, lParam);
}

LRESULT CALLBACK ClickParent(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
    {
        HWND button = reinterpret_cast<HWND>(lParam);
        ++g_probe.clicks;
        g_probe.visibleAtClick = (GetWindowLongPtrA(button, GWL_STYLE) & WS_VISIBLE) != 0;
        if (g_probe.hideOnClick)
            ShowWindow(button, SW_HIDE);
        return 0;
    }
    return CallWindowProcA(g_parentProc, window, message, wParam, lParam);
}
}

// The play area's throw button has no caption: the skin draws its picture
// and its caption, and follows its state.
TEST_F(SkinLibraryTest, PushButtonsAreDrawnFromTheSkinWithTheirCaption)
{
    ASSERT_TRUE(m_api.load(SkinIni().c_str(), 1));
    HWND view = MakeWindow(WS_POPUP, 0, 300, 300, 200, 100, RGB(0, 64, 0));
    const int w = 76, h = 30; // the picture's own cell: drawn unstretched
    HWND thrower = MakeButton(view, 1048, BS_PUSHBUTTON, "", w, h);
    HFONT font = CreateFontA(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "楷体_GB2312");
    SendMessageA(thrower, WM_SETFONT, (WPARAM)font, TRUE);
    Repaint(view);
    Pump();
    HBITMAP picture = m_api.bitmap("PlayButton");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(WindowPixel(thrower, 3, h / 2), BitmapPixel(picture, 3, h / 2)) << "normal state";
    EXPECT_GT(Ink(thrower, picture, 0, w, h), 40) << "the skin's caption is drawn";

    EnableWindow(thrower, FALSE);
    Pump();
    EXPECT_EQ(WindowPixel(thrower, 3, h / 2), BitmapPixel(picture, 3 * w + 3, h / 2)) << "disabled state";
    EnableWindow(thrower, TRUE);
    SendMessageA(thrower, BM_SETSTATE, TRUE, 0);
    Pump();
    EXPECT_EQ(WindowPixel(thrower, 3, h / 2), BitmapPixel(picture, 2 * w + 3, h / 2)) << "pressed state";
    SendMessageA(thrower, BM_SETSTATE, FALSE, 0);
    Pump();
    EXPECT_EQ(WindowPixel(thrower, 3, h / 2), BitmapPixel(picture, 3, h / 2));
    DeleteObject(picture);
    DestroyWindow(thrower);
    DeleteObject(font);
}

// Only push buttons made while a skin is loaded are drawn by it.
TEST_F(SkinLibraryTest, OtherButtonsKeepTheirOwnLook)
{
    HWND view = MakeWindow(WS_POPUP, 0, 300, 300, 400, 100, RGB(0, 64, 0));
    HWND before = MakeButton(view, 1048, BS_PUSHBUTTON, "", 76, 30);
    ASSERT_TRUE(m_api.load(SkinIni().c_str(), 1));
    HWND owner = MakeButton(view, 1049, BS_OWNERDRAW, "", 76, 30, 100);
    HWND check = MakeButton(view, 1046, BS_AUTOCHECKBOX, "x", 76, 30, 190);
    HWND skinned = MakeButton(view, 1046, BS_PUSHBUTTON, "", 76, 30, 280);
    Repaint(view);
    Pump();
    HBITMAP picture = m_api.bitmap("PlayButton");
    const COLORREF skin = BitmapPixel(picture, 3, 15);
    EXPECT_EQ(WindowPixel(skinned, 3, 15), skin);
    EXPECT_NE(WindowPixel(before, 3, 15), skin);
    EXPECT_NE(WindowPixel(check, 3, 15), skin);
    (void)owner;
    // removing the skin hands the button back to its own drawing
    ASSERT_TRUE(m_api.remove());
    Repaint(view);
    Pump();
    EXPECT_NE(WindowPixel(skinned, 3, 15), skin);
    DeleteObject(picture);
}

// The play area's icon buttons are made as push buttons, so the skin gives
// them its default look; turned owner-drawn and handed to the library as
// controls, they draw themselves.
TEST_F(SkinLibraryTest, AnOwnerDrawnControlDrawsItselfWhateverLookItGotAtItsCreation)
{
    ASSERT_TRUE(m_api.load(SkinIni().c_str(), 1));
    HWND view = MakeWindow(WS_POPUP, 0, 300, 300, 200, 100, RGB(0, 64, 0));
    g_parentProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OwnerDrawParent)));
    HWND sorter = MakeButton(view, 1077, BS_PUSHBUTTON, "", 24, 24);
    Repaint(view);
    Pump();
    EXPECT_NE(WindowPixel(sorter, 12, 12), OWN_INK) << "the skin's default look first";

    SetWindowLongPtrA(sorter, GWL_STYLE, (GetWindowLongPtrA(sorter, GWL_STYLE) & ~BS_TYPEMASK) | BS_OWNERDRAW);
    ASSERT_TRUE(m_api.skinControl(sorter, 0));
    Repaint(view);
    Pump();
    EXPECT_EQ(WindowPixel(sorter, 12, 12), OWN_INK);
    DestroyWindow(sorter);
    SetWindowLongPtrA(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_parentProc));
}

// The start button's handler does nothing when the button looks hidden and
// hides it itself: a click by mouse or by the space bar reaches the parent
// with the button visible, and a button hidden there stays hidden.
TEST_F(SkinLibraryTest, ClicksReachTheParentWithTheButtonAsItIs)
{
    ASSERT_TRUE(m_api.load(SkinIni().c_str(), 1));
    HWND view = MakeWindow(WS_POPUP, 0, 300, 300, 200, 100, RGB(0, 64, 0));
    ClickProbe& probe = g_probe;
    g_parentProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ClickParent)));
    ASSERT_NE(g_parentProc, nullptr);
    HWND start = MakeButton(view, 1046, BS_PUSHBUTTON, "", 76, 30);
    Pump();
    struct Case
    {
        const char* how;
        UINT down, up;
        WPARAM wParam;
        LPARAM lParam;
    };
    const Case cases[] = {
        {"mouse", WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, MAKELPARAM(20, 15)},
        {"space bar", WM_KEYDOWN, WM_KEYUP, VK_SPACE, 0},
    };
    for (const Case& c : cases)
    {
        for (bool hide : {false, true})
        {
            ShowWindow(start, SW_SHOW);
            probe = ClickProbe{};
            probe.hideOnClick = hide;
            SendMessageA(start, c.down, c.wParam, c.lParam);
            SendMessageA(start, c.up, c.up == WM_LBUTTONUP ? 0 : c.wParam, c.lParam);
            Pump();
            EXPECT_EQ(probe.clicks, 1) << c.how;
            EXPECT_TRUE(probe.visibleAtClick) << c.how;
            EXPECT_EQ((GetWindowLongPtrA(start, GWL_STYLE) & WS_VISIBLE) != 0, !hide) << c.how;
        }
    }
    SetWindowLongPtrA(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_parentProc));
    DestroyWindow(start);
}
