/*
 * The base class keeps the one handle and its lifetime; the derived classes add creation functions
 * and a typed view of the handle. An object can be refilled by another create call, which replaces
 * what it held. Conversions lend the handle, so the receiver must neither delete it nor use it
 * after the object is gone.
 */
#pragma once
// GDI objects: each owns its handle and deletes it; Detach gives it up.
#include <windows.h>

class CGdiObject
{
public:
    CGdiObject() = default;
    virtual ~CGdiObject() { DeleteObject(); }
    // A copy would hold the same handle, and both destructors would delete it.
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    bool Attach(HGDIOBJ handle);
    HGDIOBJ Detach();
    bool DeleteObject();
    // Returns the number of bytes written to out, or 0 on failure.
    int GetObject(int size, void* out) const { return ::GetObjectA(m_hObject, size, out); }

    // Null means empty. Writing here directly bypasses DeleteObject, so go through Attach and
    // Detach.
    HGDIOBJ m_hObject = nullptr;
};

class CBitmap : public CGdiObject
{
public:
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    bool LoadBitmap(UINT id);
    bool CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    bool CreateCompatibleBitmap(class CDC* dc, int width, int height);
    int GetBitmap(BITMAP* out) const { return GetObject(sizeof(BITMAP), out); }
};

class CFont : public CGdiObject
{
public:
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    bool CreateFontIndirect(const LOGFONTA* font);
    bool CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, const char* faceName);
    // Size in tenths of a point, for the screen.
    bool CreatePointFont(int pointSize, const char* faceName);
    // With a changed copy of the result, CreateFontIndirect can make a variant of this font.
    int GetLogFont(LOGFONTA* out) const { return GetObject(sizeof(LOGFONTA), out); }
};

class CBrush : public CGdiObject
{
public:
    CBrush() = default;
    // A constructor cannot report failure; GetSafeHandle is then null.
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    bool CreateSolidBrush(COLORREF colour);
    bool CreatePatternBrush(CBitmap* bitmap);
};

class CPen : public CGdiObject
{
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
    bool CreatePen(int style, int width, COLORREF colour);
};

class CRgn : public CGdiObject
{
public:
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }
    bool CreateRectRgn(int left, int top, int right, int bottom);
    bool CreateRectRgnIndirect(const RECT* rect);
    bool CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height);
    bool CreateEllipticRgn(int left, int top, int right, int bottom);
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    bool PtInRegion(POINT point) const { return ::PtInRegion(static_cast<HRGN>(m_hObject), point.x, point.y) != 0; }
};
