/*
 * Puts GDI drawing and device-context lifetime behind CDC. A handle enters through Attach, which
 * borrows it, or CreateCompatibleDC, which owns it, and m_owned decides what DeleteDC does at the
 * end. The window classes attach a borrowed handle in their constructor and detach it in their
 * destructor, so the base destructor finds nothing left to delete.
 */
#include "platform/mfc/dc.h"

#include "platform/mfc/wnd.h"

CDC::~CDC()
{
    DeleteDC();
}

bool CDC::Attach(HDC dc)
{
    // A null handle is refused before the current one is dropped, so a failed call changes
    // nothing.
    if (!dc)
        return false;
    DeleteDC();
    m_hDC = dc;
    m_owned = false;
    return true;
}

HDC CDC::Detach()
{
    HDC dc = m_hDC;
    m_hDC = nullptr;
    m_owned = false;
    return dc;
}

bool CDC::CreateCompatibleDC(CDC* dc)
{
    DeleteDC();
    // A null dc asks for a memory DC that matches the screen. It holds a one-by-one monochrome
    // bitmap until a real one is selected.
    m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
    m_owned = m_hDC != nullptr;
    return m_owned;
}

bool CDC::DeleteDC()
{
    if (!m_hDC)
        return false;
    // A borrowed handle is just forgotten, which counts as success.
    const bool ok = !m_owned || ::DeleteDC(m_hDC) != 0;
    m_hDC = nullptr;
    m_owned = false;
    return ok;
}

bool CDC::BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop)
{
    return ::BitBlt(m_hDC, x, y, width, height, src ? src->m_hDC : nullptr, srcX, srcY, rop) != 0;
}

bool CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, int srcWidth,
                     int srcHeight, DWORD rop)
{
    return ::StretchBlt(m_hDC, x, y, width, height, src ? src->m_hDC : nullptr, srcX, srcY, srcWidth, srcHeight,
                        rop) != 0;
}

// ExtTextOut with an opaque rectangle fills without making a brush.
void CDC::FillSolidRect(const RECT& r, COLORREF colour)
{
    // The old background colour is put back so that later opaque text is not drawn in the fill
    // colour.
    const COLORREF old = ::SetBkColor(m_hDC, colour);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF colour)
{
    FillSolidRect(CRect(x, y, x + width, y + height), colour);
}

void CDC::Draw3dRect(const RECT& r, COLORREF topLeft, COLORREF bottomRight)
{
    const int w = r.right - r.left, h = r.bottom - r.top;
    // The right and bottom edges own the shared corners. For a rectangle 0,0,10,6 the top line
    // covers x 0 to 8 and the left line y 0 to 4; the right line is the column x 9 and the bottom
    // line the row y 5.
    FillSolidRect(r.left, r.top, w - 1, 1, topLeft);
    FillSolidRect(r.left, r.top, 1, h - 1, topLeft);
    FillSolidRect(r.right - 1, r.top, 1, h, bottomRight);
    FillSolidRect(r.left, r.bottom - 1, w, 1, bottomRight);
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT old = {};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}

bool CDC::TextOut(int x, int y, const CString& text)
{
    return ::TextOutA(m_hDC, x, y, text, text.GetLength()) != 0;
}

int CDC::DrawText(const CString& text, RECT* r, UINT format)
{
    return ::DrawTextA(m_hDC, text, text.GetLength(), r, format);
}

CSize CDC::GetTextExtent(const CString& text) const
{
    SIZE s = {};
    ::GetTextExtentPoint32A(m_hDC, text, text.GetLength(), &s);
    return CSize(s);
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd->GetSafeHwnd())
{
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
}

// A null window means the DC of the whole screen.
CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->GetSafeHwnd() : nullptr)
{
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(wnd ? wnd->GetSafeHwnd() : nullptr)
{
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
