/*
 * Gives drawing tests a bitmap prefilled with a marker colour, so a pixel that still reads RGB(1,
 * 2, 3) was not drawn on.
 */
#pragma once
// A screen-compatible memory bitmap to draw into and read back.
#include "platform/mfc/dc.h"

class CCanvas
{
public:
    CCanvas(int width, int height) : m_width(width), m_height(height)
    {
        CClientDC screen(nullptr);
        m_dc.CreateCompatibleDC(&screen);
        m_bitmap.CreateCompatibleBitmap(&screen, width, height);
        m_old = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, width, height, RGB(1, 2, 3));
    }
    // Members are destroyed in reverse order, the bitmap before the DC, so it has to be deselected
    // here first.
    ~CCanvas() { m_dc.SelectObject(m_old); }
    COLORREF At(int x, int y) const { return m_dc.GetPixel(x, y); }

    CDC m_dc;
    CBitmap m_bitmap;
    HGDIOBJ m_old;
    int m_width, m_height;
};
