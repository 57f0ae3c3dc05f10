/*
 * Converts layout sizes to screen pixels by the screen's dots per inch. ScaleX and ScaleY read the
 * resolution through a cache for each axis, so they keep the first value measured for the life of
 * the process, while MoveWindowScaled asks the device again on each call.
 */
#include "framework/app/screen_scale.h"

#include <atomic>

#include "framework/app/common/dpi_scale.h"

namespace
{
int ScreenDpi(int index)
{
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, index);
    ::ReleaseDC(nullptr, screen);
    return dpi;
}

// Measured once; two threads measuring at once store the same value.
int CachedDpi(std::atomic<int>& cache, int index)
{
    int dpi = cache.load(std::memory_order_relaxed);
    // Zero marks an axis that has not been measured yet.
    if (dpi == 0)
    {
        dpi = ScreenDpi(index);
        cache.store(dpi, std::memory_order_relaxed);
    }
    return dpi;
}

std::atomic<int> g_dpiX{0};
std::atomic<int> g_dpiY{0};
}

int ScaleX(int pixels)
{
    return ScaleByDpi(pixels, CachedDpi(g_dpiX, LOGPIXELSX));
}

int ScaleY(int pixels)
{
    return ScaleByDpi(pixels, CachedDpi(g_dpiY, LOGPIXELSY));
}

BOOL MoveWindowScaled(CWnd* wnd, int x, int y, int width, int height, BOOL repaint)
{
    const int dx = ScreenDpi(LOGPIXELSX), dy = ScreenDpi(LOGPIXELSY);
    return ::MoveWindow(wnd->GetSafeHwnd(), ScaleByDpi(x, dx), ScaleByDpi(y, dy), ScaleByDpi(width, dx),
                        ScaleByDpi(height, dy), repaint);
}
