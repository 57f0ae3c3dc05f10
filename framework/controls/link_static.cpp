#include "framework/controls/link_static.h"

#include <commctrl.h>

namespace
{
// The hand cursor of the system's help program.
constexpr WORD HELP_HAND_CURSOR_ID = 106;
}

CLinkStatic::~CLinkStatic()
{
    if (m_toolTip)
        ::DestroyWindow(m_toolTip);
    if (m_ownsCursor)
        ::DestroyCursor(m_cursor);
}

void CLinkStatic::SetLinkCursor(HCURSOR cursor)
{
    if (m_ownsCursor)
        ::DestroyCursor(m_cursor);
    m_cursor = cursor;
    m_ownsCursor = false;
}

bool CLinkStatic::SubclassDlgItem(UINT id, CWnd* parent)
{
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

bool CLinkStatic::SubclassWindow(HWND wnd)
{
    if (!CStatic::SubclassWindow(wnd))
        return false;
    PreSubclassWindow();
    return true;
}

void CLinkStatic::SetColors(COLORREF link, COLORREF visited, COLORREF hover)
{
    m_linkColour = link;
    m_visitedColour = visited;
    m_hoverColour = hover == static_cast<COLORREF>(-1) ? ::GetSysColor(COLOR_HIGHLIGHT) : hover;
    if (IsWindow())
        Invalidate();
}

void CLinkStatic::PreSubclassWindow()
{
    ModifyStyle(0, SS_NOTIFY);
    if (m_address.IsEmpty())
        GetWindowText(m_address);

    LOGFONTA font = {};
    HFONT current = GetFont();
    ::GetObjectA(current ? static_cast<HGDIOBJ>(current) : ::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    font.lfUnderline = m_underline;
    m_linkFont.DeleteObject();
    m_linkFont.CreateFontIndirect(&font);
    SetFont(&m_linkFont, true);

    AdjustSize();
    LoadDefaultCursor();

    m_toolTip = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
    if (m_toolTip)
    {
        TOOLINFOA tool = {};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = m_hWnd;
        tool.uId = 1;
        GetClientRect(&tool.rect);
        tool.lpszText = const_cast<char*>(m_address.GetString());
        ::SendMessageA(m_toolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void CLinkStatic::AdjustSize()
{
    if (!m_autoSize)
        return;
    CString text;
    GetWindowText(text);
    HWND parent = ::GetParent(m_hWnd);
    RECT r = {};
    ::GetWindowRect(m_hWnd, &r);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    HDC dc = ::GetDC(m_hWnd);
    const HGDIOBJ old = ::SelectObject(dc, m_linkFont.GetSafeHandle());
    SIZE size = {};
    ::GetTextExtentPoint32A(dc, text.GetString(), text.GetLength(), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    const DWORD style = GetStyle();
    const DWORD align = style & SS_TYPEMASK;
    int left = r.left;
    if (align == SS_CENTER)
        left = (r.left + r.right - size.cx) / 2;
    else if (align == SS_RIGHT)
        left = r.right - size.cx;
    const int top = (style & SS_CENTERIMAGE) ? (r.top + r.bottom - size.cy) / 2 : r.top;
    ::SetWindowPos(m_hWnd, nullptr, left, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CLinkStatic::LoadDefaultCursor()
{
    if (m_cursor)
        return;
    char folder[MAX_PATH];
    const UINT n = ::GetWindowsDirectoryA(folder, sizeof folder);
    HMODULE module = nullptr;
    if (n > 0 && n + 14 < sizeof folder)
        module = ::LoadLibraryExA((CString(folder) + "\\winhlp32.exe").GetString(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module)
    {
        HCURSOR cursor = ::LoadCursorA(module, MAKEINTRESOURCEA(HELP_HAND_CURSOR_ID));
        if (cursor)
        {
            m_cursor = reinterpret_cast<HCURSOR>(::CopyIcon(reinterpret_cast<HICON>(cursor)));
            m_ownsCursor = m_cursor != nullptr;
        }
        ::FreeLibrary(module);
    }
    // Without the help program's hand the system's own hand serves; it is shared, never destroyed.
    if (!m_cursor)
    {
        m_cursor = ::LoadCursorA(nullptr, IDC_HAND);
        m_ownsCursor = false;
    }
}

BOOL CLinkStatic::PreTranslateMessage(MSG* msg)
{
    if (m_toolTip)
        ::SendMessageA(m_toolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
    return CStatic::PreTranslateMessage(msg);
}

bool CLinkStatic::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result)
{
    if (msg != WM_CTLCOLORSTATIC)
        return CStatic::OnChildNotify(msg, wp, lp, result);
    HDC dc = reinterpret_cast<HDC>(wp);
    ::SetTextColor(dc, m_hovered ? m_hoverColour : m_visited ? m_visitedColour : m_linkColour);
    ::SetBkMode(dc, TRANSPARENT);
    *result = reinterpret_cast<LRESULT>(::GetStockObject(HOLLOW_BRUSH));
    return true;
}

BOOL CLinkStatic::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (!m_cursor)
        return CStatic::OnSetCursor(wnd, hitTest, message);
    ::SetCursor(m_cursor);
    return TRUE;
}

void CLinkStatic::OnMouseMove(UINT flags, CPoint point)
{
    CStatic::OnMouseMove(flags, point);
    if (!m_hovered)
    {
        m_hovered = true;
        RedrawWindow();
        SetCapture();
        return;
    }
    RECT client;
    GetClientRect(&client);
    if (::PtInRect(&client, point))
        return;
    m_hovered = false;
    ::ReleaseCapture();
    RedrawWindow();
}
