/*
 * Makes one memory context on demand and passes bitmaps through it, keeping the bitmap the context
 * was born with so that Release can select it again before the destructor deletes the context.
 */
#include "game/views/held_bitmap_dc.h"

CHeldBitmapDC::~CHeldBitmapDC()
{
    Release();
    if (m_dc)
        ::DeleteDC(m_dc);
}

HDC CHeldBitmapDC::Hold(HDC like, HBITMAP bitmap)
{
    if (!bitmap)
        return nullptr;
    if (!m_dc && !(m_dc = ::CreateCompatibleDC(like)))
        return nullptr;
    if (m_held == bitmap)
        return m_dc;
    HGDIOBJ old = ::SelectObject(m_dc, bitmap);
    if (!old)
        return nullptr;
    // Only the first selection returns the context's own bitmap; later ones return the previously
    // held picture.
    if (!m_original)
        m_original = old;
    m_held = bitmap;
    return m_dc;
}

void CHeldBitmapDC::Release()
{
    if (m_dc && m_original)
        ::SelectObject(m_dc, m_original);
    m_original = nullptr;
    m_held = nullptr;
}
