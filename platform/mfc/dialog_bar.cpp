/*
 * Makes the bar's window and then answers WM_SIZEPARENT by taking a strip from the rectangle
 * behind lp, leaving the rest for the next window.
 */
#include "platform/mfc/dialog_bar.h"

#include "platform/mfc/frame_wnd.h"

bool CDialogBar::Create(CWnd* parent, UINT templateId, UINT style, UINT id)
{
    if (!parent || !CDialog::Create(templateId, parent))
        return false;
    m_barStyle = style;
    RECT rect = {};
    GetWindowRect(&rect);
    m_height = rect.bottom - rect.top;
    ::SetWindowLongPtrA(m_hWnd, GWLP_ID, static_cast<LONG_PTR>(id));
    ShowWindow(SW_SHOW);
    return true;
}

LRESULT CDialogBar::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg != WM_SIZEPARENT)
        return CDialog::WindowProc(msg, wp, lp);
    RECT* rest = reinterpret_cast<RECT*>(lp);
    const int width = rest->right - rest->left;
    // With a rectangle 0,0,800,600 and height 30, a bottom bar takes y 570 to 600 and a top bar y
    // 0 to 30.
    if (m_barStyle & CBRS_ALIGN_BOTTOM)
    {
        MoveWindow(rest->left, rest->bottom - m_height, width, m_height);
        rest->bottom -= m_height;
    }
    else
    {
        MoveWindow(rest->left, rest->top, width, m_height);
        rest->top += m_height;
    }
    return 0;
}
