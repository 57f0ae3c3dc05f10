/*
 * Reads a bitmap as 32-bit pixels, has BuildKeyRegion turn them into rectangles and hands these to
 * the system as one block. The answer is null when the bitmap is null or cannot be read; otherwise
 * the caller owns the region.
 */
#include "platform/skin/skin_region.h"

#include "platform/skin/common/key_region.h"

#include <cstdlib>
#include <cstring>
#include <vector>

HRGN CreateKeyColorRegion(HBITMAP bitmap, COLORREF key)
{
    BITMAP info = {};
    if (!bitmap || GetObjectA(bitmap, sizeof info, &info) != int(sizeof info) || info.bmWidth <= 0)
        return nullptr;
    const int width = info.bmWidth, height = std::abs(info.bmHeight);
    BITMAPINFO request = {};
    request.bmiHeader.biSize = sizeof(request.bmiHeader);
    request.bmiHeader.biWidth = width;
    request.bmiHeader.biHeight = -height; // top row first
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    std::vector<uint32_t> pixels(size_t(width) * height);
    HDC screen = GetDC(nullptr);
    // GetDIBits needs a bitmap that is not selected into a DC at this moment.
    int rows = GetDIBits(screen, bitmap, 0, height, pixels.data(), &request, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != height)
        return nullptr;

    // Rows of 32-bit pixels have no padding, so the step from row to row is the width itself.
    std::vector<RegionRect> rects = BuildKeyRegion(pixels.data(), width, height, width, ColorRefToPixel(key));
    // The rectangles follow the header directly: three of them take 32 + 3 * 16 = 80 bytes.
    std::vector<uint8_t> buffer(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    RGNDATAHEADER header = {};
    header.dwSize = sizeof header;
    header.iType = RDH_RECTANGLES;
    header.nCount = DWORD(rects.size());
    header.nRgnSize = DWORD(rects.size() * sizeof(RECT));
    header.rcBound = {0, 0, width, height};
    std::memcpy(buffer.data(), &header, sizeof header);
    for (size_t i = 0; i < rects.size(); i++)
    {
        RECT r = {rects[i].left, rects[i].top, rects[i].right, rects[i].bottom};
        std::memcpy(buffer.data() + sizeof header + i * sizeof r, &r, sizeof r);
    }
    return ExtCreateRegion(nullptr, DWORD(buffer.size()), reinterpret_cast<const RGNDATA*>(buffer.data()));
}
