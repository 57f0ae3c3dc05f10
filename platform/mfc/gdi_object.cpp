/*
 * Creates Windows GDI objects and puts them under the ownership of a wrapper. The creators call
 * their Win32 function first and pass the result to Attach, which frees the old object only once
 * it has a new one. A failed creation therefore returns false and leaves the earlier object in
 * use. CombineRgn differs: it writes into a region already held.
 */
#include "platform/mfc/gdi_object.h"

#include "platform/mfc/dc.h"

bool CGdiObject::Attach(HGDIOBJ handle)
{
    if (!handle)
        return false;
    DeleteObject();
    m_hObject = handle;
    return true;
}

HGDIOBJ CGdiObject::Detach()
{
    // The caller now owns the handle and has to delete it; the destructor finds null.
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    return h;
}

bool CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return false;
    // Windows refuses while the object is selected into a device context, so select another one
    // there first. The field is cleared either way, and a second call returns false.
    const bool ok = ::DeleteObject(m_hObject) != 0;
    m_hObject = nullptr;
    return ok;
}

bool CBitmap::LoadBitmap(UINT id)
{
    // A null module name means the executable of the process, so the bitmap resource must be there
    // and not in a DLL.
    return Attach(::LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)));
}

bool CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

bool CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    return Attach(::CreateCompatibleBitmap(dc->GetSafeHdc(), width, height));
}

bool CFont::CreateFontIndirect(const LOGFONTA* font)
{
    return Attach(::CreateFontIndirectA(font));
}

bool CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const char* faceName)
{
    return Attach(::CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                                charSet, outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}

bool CFont::CreatePointFont(int pointSize, const char* faceName)
{
    LOGFONTA lf = {};
    HDC screen = ::GetDC(nullptr);
    // 720 is 72 points per inch times ten, since the size is in tenths. At 96 pixels per inch, 90
    // (9 points) gives 90 * 96 / 720 = 12; the minus sign asks for character height, without
    // internal leading.
    lf.lfHeight = -MulDiv(pointSize, ::GetDeviceCaps(screen, LOGPIXELSY), 720);
    ::ReleaseDC(nullptr, screen);
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(lf.lfFaceName, faceName ? faceName : "", LF_FACESIZE);
    return CreateFontIndirect(&lf);
}

bool CBrush::CreateSolidBrush(COLORREF colour)
{
    return Attach(::CreateSolidBrush(colour));
}

bool CBrush::CreatePatternBrush(CBitmap* bitmap)
{
    return Attach(::CreatePatternBrush(*bitmap));
}

bool CPen::CreatePen(int style, int width, COLORREF colour)
{
    return Attach(::CreatePen(style, width, colour));
}

bool CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    return Attach(::CreateRectRgn(left, top, right, bottom));
}

bool CRgn::CreateRectRgnIndirect(const RECT* rect)
{
    return Attach(::CreateRectRgnIndirect(rect));
}

bool CRgn::CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height)
{
    return Attach(::CreateRoundRectRgn(left, top, right, bottom, width, height));
}

bool CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return Attach(::CreateEllipticRgn(left, top, right, bottom));
}

// The region must exist already (MFC's rule): it receives the combination.
int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    // b may be null, as for RGN_COPY, but a may not.
    return ::CombineRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(a->m_hObject),
                        b ? static_cast<HRGN>(b->m_hObject) : nullptr, mode);
}
