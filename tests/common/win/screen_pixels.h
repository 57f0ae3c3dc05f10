#pragma once
// The pixels of a rectangle of the screen, row by row, as COLORREF values:
// what the display shows there, whichever process drew it. Empty when the
// rectangle is empty or the screen can't be read.
#include <windows.h>

#include <cstddef>
#include <vector>

inline std::vector<COLORREF> ScreenPixels(const RECT& r)
{
    std::vector<COLORREF> pixels;
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    if (width <= 0 || height <= 0)
        return pixels;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap)
    {
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        if (::BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY))
        {
            ::GdiFlush();
            const unsigned char* p = static_cast<const unsigned char*>(bits);
            pixels.resize(static_cast<size_t>(width) * height);
            for (size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = RGB(p[4 * i + 2], p[4 * i + 1], p[4 * i]);
        }
        ::SelectObject(memory, old);
        ::DeleteObject(bitmap);
    }
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}
