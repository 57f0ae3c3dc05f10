/*
 * Creates dialogs from templates and runs the modal ones in a message loop of its own. DoModal
 * makes a modeless window through Create, disables the owner and pumps messages until EndDialog
 * sets m_ended or the window goes. EndDialog only records the result and hides the window; DoModal
 * destroys it, so a handler that ends the dialog still finishes with a live window.
 */
#include "platform/mfc/dialog.h"

#include "platform/mfc/wnd_binding.h"
#include "platform/mfc/winthread.h"

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent)
{
}

// The window itself runs VornWndProc; the dialog procedure only answers
// WM_INITDIALOG, which the system's dialog procedure hands it.
INT_PTR CALLBACK CDialog::DialogProc(HWND wnd, UINT msg, WPARAM, LPARAM)
{
    if (msg != WM_INITDIALOG)
        return FALSE;
    CDialog* dialog = static_cast<CDialog*>(CWndBinding::Lookup(wnd));
    if (!dialog)
        return TRUE;
    try
    {
        // An exception must not unwind through the system's dialog code, so it stops here. TRUE
        // lets the system set the focus; FALSE means OnInitDialog has set it.
        return dialog->OnInitDialog();
    }
    catch (...)
    {
        OutputDebugStringA("vorn: exception in OnInitDialog\n");
        return TRUE;
    }
}

bool CDialog::Create(UINT templateId, CWnd* parent)
{
    if (m_hWnd)
        return false;
    m_nIDTemplate = templateId;
    if (parent)
        m_pParentWnd = parent;
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    HWND hwnd;
    {
        // WM_INITDIALOG arrives inside the creation call, so the binding must be in place for
        // DialogProc to find this object.
        CWndBinding binding(this);
        hwnd = ::CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_nIDTemplate), owner,
                                    DialogProc, 0);
    }
    return hwnd != nullptr && m_hWnd == hwnd;
}

INT_PTR CDialog::DoModal()
{
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    if (!owner && AfxGetMainWnd())
        owner = AfxGetMainWnd()->m_hWnd;
    // An owner must be a top-level window, so a child such as a view is replaced by the frame
    // around it.
    if (owner)
        owner = ::GetAncestor(owner, GA_ROOT);
    // Set before Create, because OnInitDialog may already call EndDialog. The dialog is then never
    // shown and the loop does not run.
    m_modal = true;
    m_ended = false;
    m_result = -1;
    CWnd* parent = m_pParentWnd;
    // Create takes the owner from m_pParentWnd, so the member points at the root window for that
    // call and is then restored.
    m_pParentWnd = CWnd::FromHandle(owner);
    const bool created = Create(m_nIDTemplate);
    m_pParentWnd = parent;
    if (!created)
    {
        m_modal = false;
        return -1;
    }
    // An owner that was already disabled, perhaps by an outer modal dialog, stays disabled
    // afterwards.
    const bool disableOwner = owner && ::IsWindowEnabled(owner);
    if (disableOwner)
        ::EnableWindow(owner, FALSE);
    if (!m_ended && m_hWnd)
        ShowWindow(SW_SHOWNORMAL);

    MSG msg;
    while (!m_ended && m_hWnd)
    {
        const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        if (got <= 0)
        {
            // WM_QUIT belongs to the outer loop.
            if (got == 0)
                ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!AfxPreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    // The owner is enabled first so that it, not another program, becomes active.
    if (disableOwner)
        ::EnableWindow(owner, TRUE);
    if (owner && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(owner);
    DestroyWindow();
    m_modal = false;
    return m_result;
}

void CDialog::EndDialog(int result)
{
    if (m_modal)
    {
        // The result is stored before the flag that ends the loop. The posted WM_NULL wakes
        // GetMessage, which could otherwise wait with m_ended already set.
        m_result = result;
        m_ended = true;
        ::ShowWindow(m_hWnd, SW_HIDE);
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
    }
    else if (m_hWnd)
        ::EndDialog(m_hWnd, result);
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    // IsDialogMessage dispatches what it handles, so after TRUE the caller must not dispatch the
    // message again.
    return m_hWnd && ::IsDialogMessageA(m_hWnd, msg);
}

BOOL CDialog::OnInitDialog()
{
    return TRUE;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::OnCommand(WPARAM wp, LPARAM)
{
    const UINT code = HIWORD(wp);
    if (code != BN_CLICKED && code != 0)
        return FALSE;
    switch (LOWORD(wp))
    {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return FALSE;
    }
}
