#pragma once
// The imaging kit: a picture loaded from a PNG or BMP file, or built from a
// GDI bitmap, drawn with its alpha into a rectangle, optionally clipped.
// A picture that failed to load draws nothing.
#include <windows.h>

#include <cstdint>
#include <vector>

constexpr int CXIMAGE_FORMAT_BMP = 1;
constexpr int CXIMAGE_FORMAT_PNG = 4;

class CxImage
{
public:
    CxImage() = default;
    ~CxImage();
    CxImage(const CxImage&) = delete;
    CxImage& operator=(const CxImage&) = delete;

    // False (and an empty picture) when the file is missing or unreadable.
    bool Load(const char* path, int format);
    // A copy of the bitmap's pixels, opaque.
    bool CreateFromHBITMAP(HBITMAP bitmap);
    void Destroy();

    bool IsValid() const { return m_bitmap != nullptr; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // Stretched into dest with its alpha; only the part inside clip when given.
    bool Draw(HDC dc, const RECT& dest, const RECT* clip = nullptr) const;

private:
    // Straight RGBA rows from the top into the premultiplied DIB section.
    bool SetPixels(int width, int height, const uint8_t* rgba);

    HBITMAP m_bitmap = nullptr;
    int m_width = 0;
    int m_height = 0;
};
