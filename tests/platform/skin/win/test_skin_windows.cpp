#include "skin_library_fixture.h"

namespace
{
// The colour of a bitmap's pixel, as a screen DC would show it.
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

void Repaint(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

INT_PTR CALLBACK PlainDialog(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

// Erases itself white, as the player details dialog does.
INT_PTR CALLBACK SelfErasingDialog(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_ERASEBKGND)
        return message == WM_INITDIALOG;
    RECT r;
    GetClientRect(window, &r);
    FillRect((HDC)wParam, &r, (HBRUSH)GetStockObject(WHITE_BRUSH));
    SetWindowLongPtrA(window, DWLP_MSGRESULT, 1);
    return TRUE;
}

// A modeless dialog from a template in memory: no controls, 100 x 60 units.
HWND MakeDialog(bool erasesItself)
{
    alignas(4) WORD buffer[32] = {};
    DLGTEMPLATE* t = reinterpret_cast<DLGTEMPLATE*>(buffer);
    t->style = WS_POPUP | WS_VISIBLE;
    t->cx = 100;
    t->cy = 60;
    t->x = 20;
    t->y = 20;
    // menu, class and title follow as empty words
    HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t, nullptr,
                                             erasesItself ? SelfErasingDialog : PlainDialog, 0);
    EXPECT_NE(dialog, nullptr);
    return dialog;
}
}

// What the view drew is kept and later erases the window and, through
// the skinned controls, the parts of it under them.
TEST_F(SkinLibraryTest, KeptBackgroundErasesTheWindowAndItsControls)
{
    HWND view = MakeWindow(WS_POPUP, 0, 50, 50, 160, 120, RGB(255, 255, 255));
    HDC dc = GetDC(view);
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP picture = CreateCompatibleBitmap(dc, 160, 120);
    HGDIOBJ old = SelectObject(mem, picture);
    for (int x = 0; x < 160; x++)
    {
        RECT column = {x, 0, x + 1, 120};
        HBRUSH b = CreateSolidBrush(RGB(x, 255 - x, 40));
        FillRect(mem, &column, b);
        DeleteObject(b);
    }
    ASSERT_TRUE(m_api.backgroundDc(view, mem));
    SelectObject(mem, old);
    DeleteObject(picture); // the library keeps its own copy
    DeleteDC(mem);
    ReleaseDC(view, dc);

    HWND button = MakeWindow(WS_CHILD | WS_VISIBLE, 0, 30, 20, 24, 24, RGB(0, 0, 0), view);
    ASSERT_TRUE(m_api.skinControl(button, 0));
    Repaint(view);
    Pump();
    EXPECT_EQ(WindowPixel(view, 100, 90), RGB(100, 155, 40));
    EXPECT_EQ(WindowPixel(button, 5, 5), RGB(35, 220, 40)) << "the control shows the view's picture under it";

    // once hidden the copy is gone and the window's own erasing is back
    ASSERT_TRUE(m_api.beforeHide(view));
    Repaint(view);
    Pump();
    EXPECT_EQ(WindowPixel(view, 100, 90), RGB(255, 255, 255));
}

// A dialog that leaves its erasing to the default gets the skin's tile;
// one that erases by itself keeps its own look.
TEST_F(SkinLibraryTest, DialogBackgroundIsPaintedFromTheSkin)
{
    ASSERT_TRUE(m_api.load(SkinIni().c_str(), 1));
    HWND dialog = MakeDialog(false);
    HWND own = MakeDialog(true);
    ASSERT_TRUE(m_api.dialogErase(dialog, TRUE));
    ASSERT_TRUE(m_api.dialogErase(own, TRUE));
    Repaint(dialog);
    Repaint(own);
    Pump();
    HBITMAP tile = m_api.bitmap("DialogBK");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(WindowPixel(dialog, 70, 10), BitmapPixel(tile, 6, 10));
    EXPECT_EQ(WindowPixel(dialog, 20, 30), BitmapPixel(tile, 20, 30));
    EXPECT_EQ(WindowPixel(own, 70, 10), RGB(255, 255, 255));
    // a static text shows the tile around its letters, lined up with the dialog's
    HWND label = CreateWindowExA(0, "STATIC", "i", WS_CHILD | WS_VISIBLE, 33, 41, 60, 20, dialog, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(label, nullptr);
    Repaint(dialog);
    Pump();
    EXPECT_EQ(WindowPixel(label, 40, 12), BitmapPixel(tile, (33 + 40) % 64, (41 + 12) % 64));
    DeleteObject(tile);
    ASSERT_TRUE(m_api.dialogErase(dialog, FALSE));
    Repaint(dialog);
    Pump();
    EXPECT_EQ(WindowPixel(dialog, 70, 10), GetSysColor(COLOR_BTNFACE));
    DestroyWindow(dialog);
    DestroyWindow(own);
}

// The main window's caption is drawn from the skin's caption tile.
TEST_F(SkinLibraryTest, MainWindowCaptionComesFromTheSkin)
{
    ASSERT_TRUE(m_api.load(SkinIni().c_str(), 1));
    HWND frame = MakeWindow(WS_OVERLAPPEDWINDOW, 0, 40, 40, 400, 300, RGB(0, 64, 0));
    ASSERT_TRUE(m_api.skinMainWindow(frame, 0x80));
    RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    Pump();
    TITLEBARINFO bar = {};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(GetTitleBarInfo(frame, &bar));
    RECT win;
    GetWindowRect(frame, &win);
    HBITMAP tile = m_api.bitmap("Caption");
    ASSERT_NE(tile, nullptr);
    // the window printed whole, frame included, as the screen would show it
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP shot = CreateCompatibleBitmap(screen, win.right - win.left, win.bottom - win.top);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(mem, shot);
    ASSERT_TRUE(PrintWindow(frame, mem, 0));
    // a point of the bar right of the title text, in the tiled part
    int x = bar.rcTitleBar.left - win.left + 200, y = bar.rcTitleBar.top - win.top + 1;
    COLORREF seen = GetPixel(mem, x, y);
    SelectObject(mem, old);
    DeleteObject(shot);
    DeleteDC(mem);
    int tileHeight = 0, tileWidth = 0;
    m_api.bitmapSize(tile, &tileWidth, &tileHeight);
    // the tile is stretched to the bar's height: some row of its column shows
    const int column = (x - 8 - (bar.rcTitleBar.left - win.left)) % tileWidth;
    bool found = false;
    for (int row = 0; row < tileHeight && !found; row++)
        found = BitmapPixel(tile, column, row) == seen;
    EXPECT_TRUE(found) << std::hex << seen;
    DeleteObject(tile);
    // removing the skin gives the window back its own caption
    EXPECT_TRUE(m_api.remove());
}

// Freeing the library with windows still skinned leaves them working.
TEST_F(SkinLibraryTest, FreeingTheLibraryUnskinsItsWindows)
{
    ASSERT_TRUE(m_api.load(SkinIni().c_str(), 1));
    HWND dialog = MakeWindow(WS_POPUP, 0, 60, 60, 150, 100, RGB(255, 0, 0));
    ASSERT_TRUE(m_api.dialogErase(dialog, TRUE));
    HWND button = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 60, 24, dialog,
                                  (HMENU)(INT_PTR)1048, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(FreeLibrary(m_module));
    m_module = nullptr;
    m_api = {};
    Repaint(dialog);
    Pump();
    EXPECT_EQ(WindowPixel(dialog, 140, 90), RGB(255, 0, 0));
    HWND later = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 80, 10, 60, 24, dialog,
                                 (HMENU)(INT_PTR)1049, GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(later, nullptr);
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    Pump();
}
