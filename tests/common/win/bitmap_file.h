#pragma once
// Writes a 24-bit bitmap file for the window tests: pixel(x, y), y from the
// top, gives each pixel's colour. Rows go bottom-up, padded to four bytes.
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

template <class Pixel>
bool WriteBitmapFile(const std::string& path, int width, int height, Pixel pixel)
{
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = static_cast<DWORD>(stride) * static_cast<DWORD>(height);
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    std::vector<unsigned char> row(static_cast<size_t>(stride), 0);
    for (int y = height - 1; y >= 0; --y)
    {
        for (int x = 0; x < width; ++x)
        {
            const COLORREF c = pixel(x, y);
            row[3 * x] = GetBValue(c);
            row[3 * x + 1] = GetGValue(c);
            row[3 * x + 2] = GetRValue(c);
        }
        out.write(reinterpret_cast<const char*>(row.data()), stride);
    }
    out.close();
    return static_cast<bool>(out);
}

// One colour all over.
inline bool WriteSolidBitmapFile(const std::string& path, int width, int height, COLORREF colour)
{
    return WriteBitmapFile(path, width, height, [colour](int, int) { return colour; });
}
