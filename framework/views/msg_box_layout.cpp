// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/views/msg_box_layout.h"

#include "framework/views/common/msg_box_rules.h"
#include "framework/views/msg_box_ids.h"

namespace
{
// The control's rectangle in the box's client coordinates.
CRect ChildRect(CWnd* box, int id)
{
    // The rectangle is converted as an array of two points, its top left and bottom right corners,
    // which is why the count is 2.
    CRect r;
    HWND child = ::GetDlgItem(box->m_hWnd, id);
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, box->m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The offsets are relative to the present place: a control at left 100 moved with dx 30 lands at
// 130.
void MoveChild(CWnd* box, int id, int dx, int dy)
{
    const CRect r = ChildRect(box, id);
    ::SetWindowPos(::GetDlgItem(box->m_hWnd, id), nullptr, r.left + dx, r.top + dy, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The top left corner stays; the width and height are the outer ones, borders included, as
// SetWindowPos expects.
void GrowChild(CWnd* box, int id, int dw, int dh)
{
    const CRect r = ChildRect(box, id);
    ::SetWindowPos(::GetDlgItem(box->m_hWnd, id), nullptr, 0, 0, r.Width() + dw, r.Height() + dh,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The box grows to the right and downwards, since its top left corner stays. Its frame keeps its
// thickness, so the client area gains the same dw and dh.
void GrowBox(CWnd* box, int dw, int dh)
{
    CRect r;
    box->GetWindowRect(&r);
    box->SetWindowPos(nullptr, 0, 0, r.Width() + dw, r.Height() + dh, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
}

CString MsgBoxWindowTitle()
{
    CGameApp* app = dynamic_cast<CGameApp*>(AfxGetApp());
    return app ? app->GetWindowTitle() : CString();
}

void MsgBoxShowIcon(CWnd* box, int style)
{
    const char* id = nullptr;
    switch (MsgBoxIconForStyle(style))
    {
    case MSGBOX_ICON_ASTERISK:
        id = IDI_ASTERISK;
        break;
    case MSGBOX_ICON_HAND:
        id = IDI_HAND;
        break;
    case MSGBOX_ICON_EXCLAMATION:
        id = IDI_EXCLAMATION;
        break;
    case MSGBOX_ICON_QUESTION:
        id = IDI_QUESTION;
        break;
    case MSGBOX_ICON_NONE:
        break;
    }
    // These are shared system icons and need no destroying. Without an id the null handle leaves
    // the control with no icon.
    HICON icon = id ? ::LoadIconA(nullptr, id) : nullptr;
    ::SendDlgItemMessageA(box->m_hWnd, IDC_MSGBOX_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

// Closing from the system menu is greyed together with the button, since it would also cancel the
// box. The button's state matters later too: the countdown looks at it to choose how the box ends.
void MsgBoxDisableCancel(CWnd* box)
{
    ::EnableWindow(::GetDlgItem(box->m_hWnd, IDCANCEL), FALSE);
    if (HMENU menu = ::GetSystemMenu(box->m_hWnd, FALSE))
        ::EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
}

void MsgBoxShowCountdown(CWnd* box, int seconds)
{
    ::SetDlgItemTextA(box->m_hWnd, IDC_MSGBOX_COUNTDOWN, MsgBoxCountdownText(seconds).c_str());
}

void MsgBoxSetCaptions(CWnd* box, const CString& ok, const CString& cancel)
{
    // An empty caption keeps the template's own text on the button.
    if (!ok.IsEmpty())
        ::SetDlgItemTextA(box->m_hWnd, IDOK, ok);
    if (!cancel.IsEmpty())
        ::SetDlgItemTextA(box->m_hWnd, IDCANCEL, cancel);
}

int MsgBoxMeasureText(CWnd* box, const CString& text)
{
    const CRect control = ChildRect(box, IDC_MSGBOX_TEXT);
    CClientDC dc(box);
    // Measured in the font the text is shown in.
    HGDIOBJ old = dc.SelectObject(reinterpret_cast<HGDIOBJ>(
        ::SendDlgItemMessageA(box->m_hWnd, IDC_MSGBOX_TEXT, WM_GETFONT, 0, 0)));
    // Measured as the control shows it, wrapped at word breaks: a long
    // one-line notice grows the box instead of being cut off.
    CRect r(0, 0, control.Width(), 0);
    // With DT_CALCRECT nothing is drawn; the call only sets the rectangle to the size the wrapped
    // text needs.
    dc.DrawText(text, &r, DT_CALCRECT | DT_WORDBREAK);
    // A null result means that no font was selected, so there is nothing to put back.
    if (old)
        dc.SelectObject(old);
    return MsgBoxTextExcess(r.Height(), control.Height());
}

void MsgBoxGrowHeight(CWnd* box, int height)
{
    if (height <= 0)
        return;
    // With height 30 the box and its text control both gain 30, and the buttons and the countdown
    // move down by 30, which keeps the gaps between them.
    GrowBox(box, 0, height);
    GrowChild(box, IDC_MSGBOX_TEXT, 0, height);
    for (int id : {IDOK, IDCANCEL, IDC_MSGBOX_COUNTDOWN})
        MoveChild(box, id, 0, height);
}

void MsgBoxGrowWidth(CWnd* box, int width)
{
    if (width <= 0)
        return;
    GrowBox(box, width, 0);
    GrowChild(box, IDC_MSGBOX_TEXT, width, 0);
    // Moving by the full width keeps these controls at their distance from the right edge; the
    // icon stays on the left where it was.
    for (int id : {IDC_MSGBOX_COUNTDOWN, IDOK, IDCANCEL})
        MoveChild(box, id, width, 0);
}

// Works from the box's present width, so it has to come after the growing. OK keeps its top and
// changes only its left edge.
void MsgBoxApplySingleButton(CWnd* box)
{
    ::ShowWindow(::GetDlgItem(box->m_hWnd, IDCANCEL), SW_HIDE);
    CRect window;
    box->GetWindowRect(&window);
    const CRect ok = ChildRect(box, IDOK);
    ::SetWindowPos(::GetDlgItem(box->m_hWnd, IDOK), nullptr, MsgBoxSingleButtonLeft(window.Width(), ok.Width()),
                   ok.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool MsgBoxIsOkKey(const MSG* msg)
{
    return msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_SPACE);
}
