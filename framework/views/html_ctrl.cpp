/*
 * Puts an HTML view in the place of a dialog's placeholder control, taking over its rectangle and
 * id before the view is created.
 */
#include "framework/views/html_ctrl.h"

IMPLEMENT_DYNAMIC(CHtmlCtrl, CFixHtmlView)

BOOL CHtmlCtrl::CreateInPlaceOf(UINT controlId, CWnd* parent)
{
    if (!parent || !parent->m_hWnd)
        return FALSE;
    const HWND placeholder = ::GetDlgItem(parent->m_hWnd, int(controlId));
    if (!placeholder)
        return FALSE;
    RECT rect;
    ::GetWindowRect(placeholder, &rect);
    // A child window is placed in its parent's client coordinates, while GetWindowRect gives
    // screen coordinates.
    parent->ScreenToClient(&rect);
    ::DestroyWindow(placeholder);
    return Create(WS_CHILD | WS_VISIBLE, rect, parent, controlId) ? TRUE : FALSE;
}
