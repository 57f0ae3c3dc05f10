/*
 * Keeps the table cloth as two bitmaps, the original and a copy stretched to the view, so that
 * painting is a plain copy and the stretching is done only on a rebuild. SetBackgroundBitmap
 * changes the original alone; RebuildBackground has to run before a new cloth shows. When there is
 * no usable copy, PaintBackground fills with the colour.
 */
#include "framework/views/game_table_view.h"

void CGameTableView::SetBackgroundBitmap(HBITMAP bitmap)
{
    // Setting the same handle again must not delete the bitmap that is about to be kept.
    if (m_backgroundBitmap && m_backgroundBitmap != bitmap)
        ::DeleteObject(m_backgroundBitmap);
    m_backgroundBitmap = bitmap;
}

BOOL CGameTableView::RebuildBackground()
{
    if (!m_backgroundBitmap)
        return FALSE;
    if (m_stretchedBitmap)
        ::DeleteObject(m_stretchedBitmap);
    // Cleared before the checks below, so that an early return leaves no deleted handle for
    // PaintBackground or the destructor.
    m_stretchedBitmap = nullptr;
    // Without a size there is nothing to stretch to; the colour stands in.
    if (m_viewWidth <= 0 || m_viewHeight <= 0)
        return FALSE;
    BITMAP source = {};
    if (!::GetObjectA(m_backgroundBitmap, sizeof source, &source))
        return FALSE;

    HDC screen = ::GetDC(m_hWnd);
    HDC from = ::CreateCompatibleDC(screen);
    HDC to = ::CreateCompatibleDC(screen);
    // Made to match the screen, not the new memory DC, which starts with a monochrome bitmap and
    // would yield a monochrome copy.
    HBITMAP stretched = ::CreateCompatibleBitmap(screen, m_viewWidth, m_viewHeight);
    if (from && to && stretched)
    {
        HGDIOBJ oldFrom = ::SelectObject(from, m_backgroundBitmap);
        HGDIOBJ oldTo = ::SelectObject(to, stretched);
        ::StretchBlt(to, 0, 0, m_viewWidth, m_viewHeight, from, 0, 0, source.bmWidth, source.bmHeight, SRCCOPY);
        ::SelectObject(to, oldTo);
        ::SelectObject(from, oldFrom);
        m_stretchedBitmap = stretched;
    }
    else if (stretched)
        ::DeleteObject(stretched);
    if (to)
        ::DeleteDC(to);
    if (from)
        ::DeleteDC(from);
    ::ReleaseDC(m_hWnd, screen);
    return m_stretchedBitmap ? TRUE : FALSE;
}

void CGameTableView::PaintBackground(CDC* dc, RECT* rect)
{
    if (!dc || !rect)
        return;
    BITMAP stretched = {};
    if (m_stretchedBitmap && ::GetObjectA(m_stretchedBitmap, sizeof stretched, &stretched) && stretched.bmWidth)
    {
        // The copy has the view's coordinates, so source and target corners are the same: a rect
        // from (10,20) to (110,70) takes 100 by 50 pixels from (10,20).
        HDC from = ::CreateCompatibleDC(dc->GetSafeHdc());
        HGDIOBJ old = ::SelectObject(from, m_stretchedBitmap);
        ::BitBlt(dc->GetSafeHdc(), rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, from,
                 rect->left, rect->top, SRCCOPY);
        ::SelectObject(from, old);
        ::DeleteDC(from);
        return;
    }
    HBRUSH brush = ::CreateSolidBrush(m_backgroundColor);
    ::FillRect(dc->GetSafeHdc(), rect, brush);
    ::DeleteObject(brush);
}
