// The repaint pattern of the play area.
#include "game/views/card_area_canvas.h"

void CTableCanvas::DrawScorePanelLayer(CDC*, const CRect&)
{
}

void CTableCanvas::DrawBannerLayer(CDC*, const CRect&)
{
}

void CTableCanvas::SendOnlineStatus(int)
{
}

void CTableCanvas::StartGameClock()
{
}

void CTableCanvas::ShowPlayButtons()
{
}

void CTableCanvas::ShowSortButtons()
{
}

void CTableCanvas::CopyToScreen(CDC* memory, const CRect& rect)
{
    CWnd* wnd = GetCanvasWnd();
    if (!wnd || !wnd->GetSafeHwnd())
        return;
    // Painting through BeginPaint leaves the rectangle valid, so no
    // WM_PAINT follows for it.
    wnd->UpdateWindow();
    wnd->InvalidateRect(&rect, false);
    CPaintDC screen(wnd);
    screen.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), memory, rect.left, rect.top, SRCCOPY);
}

CTableRepaint::CTableRepaint(CTableCanvas* canvas, const CRect& rect) : m_canvas(canvas), m_rect(rect)
{
    if (!canvas || rect.IsRectEmpty())
        return;
    CClientDC screen(nullptr);
    if (!m_memory.CreateCompatibleDC(&screen)
        || !m_bitmap.CreateCompatibleBitmap(&screen, rect.Width(), rect.Height()))
        return;
    m_old = m_memory.SelectObject(&m_bitmap);
    // Drawn in view pixels: only the rectangle is held in memory.
    ::SetViewportOrgEx(m_memory.GetSafeHdc(), -rect.left, -rect.top, nullptr);
    canvas->OnDrawBackground(&m_memory, rect);
    m_ok = true;
}

CTableRepaint::~CTableRepaint()
{
    if (!m_ok)
        return;
    m_canvas->CopyToScreen(&m_memory, m_rect);
    m_memory.SelectObject(m_old);
}

bool RectsOverlap(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
