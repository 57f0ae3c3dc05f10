#pragma once
// A memory context holding its own bitmap, for the copies that build a
// picture in steps.
#include <windows.h>

// Colour (compatible with like) or monochrome, width x height.
class CScratchPicture
{
public:
    CScratchPicture(HDC like, int width, int height, bool mono)
        : m_dc(::CreateCompatibleDC(like)),
          m_bitmap(mono ? ::CreateBitmap(width, height, 1, 1, nullptr)
                        : ::CreateCompatibleBitmap(like, width, height)),
          m_old(m_dc && m_bitmap ? ::SelectObject(m_dc, m_bitmap) : nullptr)
    {
    }
    ~CScratchPicture()
    {
        if (m_old)
            ::SelectObject(m_dc, m_old);
        if (m_bitmap)
            ::DeleteObject(m_bitmap);
        if (m_dc)
            ::DeleteDC(m_dc);
    }
    CScratchPicture(const CScratchPicture&) = delete;
    CScratchPicture& operator=(const CScratchPicture&) = delete;
    bool Ok() const { return m_old != nullptr; }
    HDC Dc() const { return m_dc; }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
};
