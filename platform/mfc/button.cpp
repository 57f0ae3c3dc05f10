/*
 * Creates or takes over a BUTTON control, and passes the parent's owner-draw message on to
 * DrawItem.
 */
#include "platform/mfc/button.h"

bool CButton::Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::CreateEx(0, "BUTTON", caption, style, rect, parent, id))
        return false;
    // The hook runs only after the base call has succeeded, here as in SubclassWindow.
    PreSubclassWindow();
    return true;
}

bool CButton::SubclassWindow(HWND wnd)
{
    if (!CWnd::SubclassWindow(wnd))
        return false;
    PreSubclassWindow();
    return true;
}

bool CButton::SubclassDlgItem(UINT id, CWnd* parent)
{
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

void CButton::DrawItem(DRAWITEMSTRUCT*) {}

bool CButton::OnChildNotify(UINT msg, WPARAM, LPARAM lp, LRESULT* result)
{
    if (msg != WM_DRAWITEM)
        return false;
    // Returning true with a result marks the message as handled; other messages are left to the
    // caller.
    DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp));
    *result = TRUE;
    return true;
}
