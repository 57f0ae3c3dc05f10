/*
 * Forwards drawing calls to GDI through m_hDC without checking the handle, so a call on an empty
 * CDC simply fails in GDI. Selecting returns the previous object as a raw handle, which the caller
 * keeps in order to select it back. The window classes add the matching obtain and release calls
 * around the same drawing interface and remember their window, because the release needs it again.
 */
#pragma once
// Device contexts. CDC owns a memory DC it created (deleted on destruction);
// an attached DC is only borrowed. CPaintDC, CClientDC and CWindowDC release
// what they obtained when they go out of scope.
#include <windows.h>

#include "platform/mfc/cstring.h"
#include "platform/mfc/gdi_object.h"
#include "platform/mfc/geometry.h"

class CWnd;

class CDC
{
public:
    CDC() = default;
    virtual ~CDC();
    // A copy would hold the same handle, and two destructors would then delete one DC.
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    bool Attach(HDC dc);
    HDC Detach();
    bool CreateCompatibleDC(CDC* dc);
    bool DeleteDC();

    // object must not be null. Select the returned handle back before the object is destroyed,
    // because GDI does not delete an object that is still selected.
    HGDIOBJ SelectObject(CGdiObject* object) { return ::SelectObject(m_hDC, object->m_hObject); }
    HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
    HGDIOBJ SelectStockObject(int index) { return ::SelectObject(m_hDC, ::GetStockObject(index)); }
    // Null removes the clipping. GDI works on a copy, so the region may be destroyed afterwards.
    int SelectClipRgn(CRgn* region) { return ::SelectClipRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr); }
    int IntersectClipRect(const RECT& r) { return ::IntersectClipRect(m_hDC, r.left, r.top, r.right, r.bottom); }
    int SaveDC() { return ::SaveDC(m_hDC); }
    // Takes the number SaveDC returned, or -1 for the latest save; states saved after that one are
    // discarded too.
    bool RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved) != 0; }
    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }

    bool BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop);
    bool StretchBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, int srcWidth,
                    int srcHeight, DWORD rop);
    void FillSolidRect(const RECT& r, COLORREF colour);
    void FillSolidRect(int x, int y, int width, int height, COLORREF colour);
    void FillRect(const RECT& r, CBrush* brush) { ::FillRect(m_hDC, &r, *brush); }
    void FrameRect(const RECT& r, CBrush* brush) { ::FrameRect(m_hDC, &r, *brush); }
    void Draw3dRect(const RECT& r, COLORREF topLeft, COLORREF bottomRight);
    bool Rectangle(const RECT& r) { return ::Rectangle(m_hDC, r.left, r.top, r.right, r.bottom) != 0; }
    CPoint MoveTo(int x, int y);
    bool LineTo(int x, int y) { return ::LineTo(m_hDC, x, y) != 0; }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    COLORREF SetPixel(int x, int y, COLORREF colour) { return ::SetPixel(m_hDC, x, y, colour); }

    COLORREF SetTextColor(COLORREF colour) { return ::SetTextColor(m_hDC, colour); }
    COLORREF SetBkColor(COLORREF colour) { return ::SetBkColor(m_hDC, colour); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    bool TextOut(int x, int y, const CString& text);
    int DrawText(const CString& text, RECT* r, UINT format);
    CSize GetTextExtent(const CString& text) const;

    HDC m_hDC = nullptr;

protected:
    // True only between a successful CreateCompatibleDC and the next Attach, Detach or DeleteDC.
    bool m_owned = false;
};

class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
    // BeginPaint fills this, with the area to repaint in rcPaint, and EndPaint needs the same
    // structure back.
    PAINTSTRUCT m_ps = {};

private:
    HWND m_hWnd;
};

class CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};

// Unlike CClientDC this covers the whole window, with the title bar and borders, and its origin is
// the window's corner.
class CWindowDC : public CDC
{
public:
    explicit CWindowDC(CWnd* wnd);
    ~CWindowDC() override;

private:
    HWND m_hWnd;
};
