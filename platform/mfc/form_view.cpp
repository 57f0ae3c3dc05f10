/*
 * Makes a view whose window comes from a dialog template and moves data between its controls and
 * members. Create fits the template window into its parent; OnInitialUpdate then runs the first
 * exchange. UpdateData passes the direction to DoDataExchange, which derived forms override, in a
 * CDataExchange.
 */
#include "platform/mfc/form_view.h"

#include "platform/mfc/wnd_binding.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // The exchange runs on every UpdateData, so a control that already has its window is skipped.
    if (!control.GetSafeHwnd())
        control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

CFormView::CFormView(UINT templateId) : m_nIDTemplate(templateId)
{
}

// The window runs VornWndProc; the dialog procedure answers nothing, so the
// form takes no focus when it is made.
INT_PTR CALLBACK CFormView::FormProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

bool CFormView::Create(const char*, const char*, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (m_hWnd || !parent)
        return false;
    HWND hwnd;
    {
        CWndBinding binding(this);
        hwnd = ::CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_nIDTemplate), parent->m_hWnd,
                                    FormProc, 0);
    }
    if (!hwnd || m_hWnd != hwnd)
        return false;
    // The style comes from the template and can be checked only once the window exists.
    if (!(GetStyle() & WS_CHILD))
    {
        // A popup template would float over the frame; keep the object for the caller.
        const bool autoDelete = m_bAutoDelete;
        // The flag is off just while the window is destroyed, then gets the caller's setting back.
        m_bAutoDelete = false;
        DestroyWindow();
        m_bAutoDelete = autoDelete;
        return false;
    }
    ::SetWindowLongPtrA(m_hWnd, GWLP_ID, static_cast<LONG_PTR>(id));
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(GetStyle() | DS_CONTROL));
    ::SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(GetExStyle() | WS_EX_CONTROLPARENT));
    // SWP_FRAMECHANGED makes the system apply the styles changed above; without it the old frame
    // data may stay cached.
    SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (style & WS_VISIBLE)
        ShowWindow(SW_SHOWNOACTIVATE);
    return true;
}

BOOL CFormView::PreTranslateMessage(MSG* msg)
{
    // Only keyboard messages go to the dialog handling, for Tab and the like; others take the
    // normal route.
    if (!m_hWnd || msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST)
        return FALSE;
    return ::IsDialogMessageA(m_hWnd, msg);
}

void CFormView::OnInitialUpdate()
{
    // Runs first so that controls bound with DDX_Control are attached and filled before the base
    // class's update.
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

BOOL CFormView::UpdateData(BOOL save)
{
    CDataExchange dx(this, save);
    DoDataExchange(&dx);
    return TRUE;
}

void CFormView::DoDataExchange(CDataExchange*)
{
}

void CFormView::SetScrollSizes(int mapMode, SIZE total)
{
    m_nMapMode = mapMode;
    m_totalLog = total;
}
