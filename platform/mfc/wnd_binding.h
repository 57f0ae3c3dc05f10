#pragma once
// Binds the next window that the calling thread creates to a C++ object, at
// the first hook call for it (before WM_NCCREATE), so the object sees every
// message, also for system classes and dialog templates.
#include <windows.h>

class CWnd;

class CWndBinding
{
public:
    explicit CWndBinding(CWnd* wnd);
    ~CWndBinding();
    CWndBinding(const CWndBinding&) = delete;
    CWndBinding& operator=(const CWndBinding&) = delete;

    // Attach and route the window's messages through the object.
    static void Bind(CWnd* wnd, HWND hwnd);
    // Attach only: the window keeps its own procedure.
    static void Attach(CWnd* wnd, HWND hwnd);
    static void Unbind(CWnd* wnd);
    static CWnd* Lookup(HWND hwnd);

private:
    static LRESULT CALLBACK CbtProc(int code, WPARAM wp, LPARAM lp);
    HHOOK m_hook;
    CWnd* m_previous;
};
