/*
 * Ties a window handle to a C++ object through a window property and, when messages must reach the
 * object, swaps the window's procedure. Constructing a binding fills a thread-local slot and
 * installs a CBT hook; the next window created on the thread empties the slot. Unbind undoes both
 * steps.
 */
#include "platform/mfc/wnd_binding.h"

#include "platform/mfc/wnd.h"

namespace
{
const char kObjectProp[] = "VornCWnd";
thread_local CWnd* t_pending = nullptr;
}

CWndBinding::CWndBinding(CWnd* wnd)
    : m_hook(SetWindowsHookExA(WH_CBT, CbtProc, nullptr, GetCurrentThreadId())), m_previous(t_pending)
{
    t_pending = wnd;
}

CWndBinding::~CWndBinding()
{
    t_pending = m_previous;
    if (m_hook)
        UnhookWindowsHookEx(m_hook);
}

LRESULT CALLBACK CWndBinding::CbtProc(int code, WPARAM wp, LPARAM lp)
{
    if (code == HCBT_CREATEWND && t_pending)
    {
        CWnd* wnd = t_pending;
        // Emptied before binding, so later windows under the same hook, such as a dialog's
        // controls, stay unbound.
        t_pending = nullptr;
        Bind(wnd, reinterpret_cast<HWND>(wp));
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

void CWndBinding::Attach(CWnd* wnd, HWND hwnd)
{
    wnd->m_hWnd = hwnd;
    SetPropA(hwnd, kObjectProp, wnd);
}

void CWndBinding::Bind(CWnd* wnd, HWND hwnd)
{
    Attach(wnd, hwnd);
    WNDPROC old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&VornWndProc)));
    if (old != &VornWndProc)
        wnd->m_pfnSuper = old;
}

// Gives the window back its own procedure; the object keeps no handle.
void CWndBinding::Unbind(CWnd* wnd)
{
    HWND hwnd = wnd->m_hWnd;
    if (hwnd && ::IsWindow(hwnd))
    {
        // Restored only while VornWndProc is still the current procedure; otherwise a later
        // subclass would be cut out of the chain.
        if (wnd->m_pfnSuper &&
            reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC)) == &VornWndProc)
            SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(wnd->m_pfnSuper));
        if (GetPropA(hwnd, kObjectProp) == wnd)
            RemovePropA(hwnd, kObjectProp);
    }
    wnd->m_hWnd = nullptr;
    wnd->m_pfnSuper = nullptr;
}

CWnd* CWndBinding::Lookup(HWND hwnd)
{
    return hwnd ? static_cast<CWnd*>(GetPropA(hwnd, kObjectProp)) : nullptr;
}
