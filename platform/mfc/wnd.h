#pragma once
// CWnd: one HWND and the C++ object bound to it. Every window we create or
// subclass runs VornWndProc, which calls the object's WindowProc; WindowProc
// routes each message to a virtual handler and, for control notifications,
// first offers the message to the control's own object (OnChildNotify).
#include <windows.h>

#include "platform/mfc/cstring.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/geometry.h"
#include "platform/mfc/runtime_class.h"

class CWnd
{
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The object bound to the window, or a temporary one that lives until the
    // thread's next idle time (never keep it).
    static CWnd* FromHandle(HWND wnd);
    // Only an object bound by creation, Attach or subclassing; else null.
    static CWnd* FromHandlePermanent(HWND wnd);
    // Frees the temporary objects of the calling thread.
    static void DeleteTempMap();

    bool IsKindOf(const CRuntimeClass* c) const { return GetRuntimeClass()->IsDerivedFrom(c); }

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    bool Attach(HWND wnd);
    HWND Detach();
    bool SubclassWindow(HWND wnd);
    bool SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    // className null: the layer's default class.
    virtual bool CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, const RECT& rect,
                          CWnd* parent, UINT id, void* param = nullptr);
    virtual bool Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id);
    virtual bool DestroyWindow();
    virtual BOOL PreTranslateMessage(MSG* msg);

    LRESULT SendMessage(UINT msg, WPARAM wp = 0, LPARAM lp = 0) const { return ::SendMessageA(m_hWnd, msg, wp, lp); }
    bool PostMessage(UINT msg, WPARAM wp = 0, LPARAM lp = 0) const { return ::PostMessageA(m_hWnd, msg, wp, lp) != 0; }
    CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    bool IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)); }
    bool ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);

    bool ShowWindow(int cmd) { return ::ShowWindow(m_hWnd, cmd) != 0; }
    bool IsWindowVisible() const { return ::IsWindowVisible(m_hWnd) != 0; }
    bool EnableWindow(bool enable = true) { return ::EnableWindow(m_hWnd, enable) != 0; }
    bool IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd) != 0; }
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const RECT& r, bool repaint = true);
    bool SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags);
    void GetClientRect(RECT* r) const { ::GetClientRect(m_hWnd, r); }
    void GetWindowRect(RECT* r) const { ::GetWindowRect(m_hWnd, r); }
    void ScreenToClient(POINT* p) const { ::ScreenToClient(m_hWnd, p); }
    void ScreenToClient(RECT* r) const;
    void ClientToScreen(POINT* p) const { ::ClientToScreen(m_hWnd, p); }
    void ClientToScreen(RECT* r) const;
    void CenterWindow(CWnd* alternateOwner = nullptr);

    void Invalidate(bool erase = true) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void InvalidateRect(const RECT* r, bool erase = true) { ::InvalidateRect(m_hWnd, r, erase); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    bool RedrawWindow(const RECT* r = nullptr, HRGN region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    void SetWindowText(const char* text) { ::SetWindowTextA(m_hWnd, text); }
    void GetWindowText(CString& out) const;
    int GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
    void SetFont(CFont* font, bool redraw = true) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font->m_hObject), redraw); }
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
    CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
    bool SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd) != 0; }
    void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);

    UINT_PTR SetTimer(UINT_PTR id, UINT elapse) { return ::SetTimer(m_hWnd, id, elapse, nullptr); }
    bool KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id) != 0; }

    HWND m_hWnd = nullptr;

protected:
    friend LRESULT CALLBACK VornWndProc(HWND, UINT, WPARAM, LPARAM);
    friend class CWndBinding;

    virtual LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp);
    // The handler calls of WindowProc: true when a handler consumed the message.
    bool OnWndMsg(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);
    // A notification (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM,
    // WM_CTLCOLOR*) that the parent received about this control; true
    // consumes it, otherwise the parent's own handler runs.
    virtual bool OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT msg, WPARAM wp, LPARAM lp);
    // The message being handled, passed on to the default procedure.
    LRESULT Default();
    // After the last message (WM_NCDESTROY); objects that own themselves delete here.
    virtual void PostNcDestroy() {}

    virtual int OnCreate(CREATESTRUCTA* cs);
    virtual void OnDestroy();
    virtual void OnClose();
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* dc);
    virtual void OnTimer(UINT_PTR id);
    // WM_SIZE ignores the result: it is for subclasses that build on a
    // base handler and act only on what it reports (a view whose size
    // changed). Here: TRUE.
    virtual BOOL OnSize(UINT type, int cx, int cy);
    virtual void OnShowWindow(BOOL show, UINT status);
    virtual void OnWindowPosChanging(WINDOWPOS* pos);
    // Menu, accelerator and control commands: wp low word the id, high word the code.
    virtual BOOL OnCommand(WPARAM wp, LPARAM lp);
    virtual BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result);
    virtual void OnDrawItem(int id, DRAWITEMSTRUCT* dis);
    virtual void OnMeasureItem(int id, MEASUREITEMSTRUCT* mis);
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor);
    virtual BOOL OnCopyData(CWnd* sender, COPYDATASTRUCT* data);
    virtual BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnKeyDown(UINT key, UINT repeat, UINT flags);
    virtual void OnSetFocus(CWnd* oldWnd);
    virtual void OnKillFocus(CWnd* newWnd);

    WNDPROC m_pfnSuper = nullptr;

private:
    bool ReflectToChild(HWND child, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);
    bool m_temporary = false;
};

LRESULT CALLBACK VornWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);

// A window class name registered once with the given look; the strings stay valid.
const char* AfxRegisterWndClass(UINT style, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                HICON icon = nullptr);
