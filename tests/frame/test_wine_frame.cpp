#ifdef _WIN32
#include <gtest/gtest.h>

#include <windows.h>

TEST(WineFrame, AnsiCodePageIs936)
{
    EXPECT_EQ(GetACP(), 936u);
}

// A real top-level window paints Chinese text into a memory bitmap through
// SimSun (mapped to the installed CJK font); the glyphs must leave ink.
TEST(WineFrame, ChineseTextIsDrawn)
{
    HINSTANCE inst = GetModuleHandleA(nullptr);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = inst;
    wc.lpszClassName = "VornFrameTest";
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND wnd = CreateWindowA("VornFrameTest", "银子", WS_OVERLAPPEDWINDOW, 0, 0, 320, 200,
                             nullptr, nullptr, inst, nullptr);
    ASSERT_NE(wnd, nullptr);
    ShowWindow(wnd, SW_SHOW);

    HDC screen = GetDC(wnd);
    HDC mem = CreateCompatibleDC(screen);
    const int w = 200, h = 60;
    HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ oldBmp = SelectObject(mem, bmp);
    RECT rc = {0, 0, w, h};
    FillRect(mem, &rc, (HBRUSH)GetStockObject(WHITE_BRUSH));
    HFONT font = CreateFontA(-32, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    HGDIOBJ oldFont = SelectObject(mem, font);
    SetTextColor(mem, RGB(0, 0, 0));
    SetBkMode(mem, TRANSPARENT);
    const char* text = "积分银子";
    SIZE ext = {};
    GetTextExtentPoint32A(mem, text, 8, &ext);
    TextOutA(mem, 4, 4, text, 8);

    int dark = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (GetRValue(GetPixel(mem, x, y)) < 128)
                dark++;

    char face[LF_FACESIZE] = {};
    GetTextFaceA(mem, LF_FACESIZE, face);
    SelectObject(mem, oldFont);
    SelectObject(mem, oldBmp);
    DeleteObject(font);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(wnd, screen);
    DestroyWindow(wnd);

    // Four ideographs at 32 pixels: each glyph is roughly square and full of strokes.
    EXPECT_GE(ext.cx, 4 * 24) << "face " << face;
    EXPECT_GT(dark, 400) << "face " << face;
}
#endif
