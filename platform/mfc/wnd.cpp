/*
 * Binds CWnd objects to window handles and turns messages into virtual calls. VornWndProc finds
 * the object, records the message in t_current and calls WindowProc, which tries OnWndMsg and then
 * the default procedure. Most base handlers reach that same procedure through Default, which
 * replays t_current. Messages from controls are offered to the child's object first and then to
 * the parent's handler. Handles without an object get temporary wrappers in a map of the calling
 * thread, and WM_NCDESTROY ends a binding and gives the object the chance to delete itself.
 */
#include "platform/mfc/wnd.h"

#include <memory>
#include <unordered_map>

#include "platform/mfc/wnd_binding.h"

namespace
{
// Handlers receive decoded parameters, so the raw ones are kept here for Default.
struct CurrentMessage
{
    UINT msg;
    WPARAM wp;
    LPARAM lp;
};
thread_local CurrentMessage t_current = {};
// This is a plain pointer, so nothing is freed when the thread ends unless DeleteTempMap ran on
// that thread.
thread_local std::unordered_map<HWND, std::unique_ptr<CWnd>>* t_temporaries = nullptr;

CPoint PointOf(LPARAM lp)
{
    // The casts keep the sign: a low word of 0xFFFB is x = -5, as happens when a captured mouse is
    // left of the client area.
    return CPoint(static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp)));
}
}

LRESULT CALLBACK VornWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    CWnd* wnd = CWndBinding::Lookup(hwnd);
    if (!wnd)
        return ::DefWindowProcA(hwnd, msg, wp, lp);
    // A handler may send messages that re-enter this procedure. Restoring the saved copy lets the
    // outer handler still call Default for its own message.
    const CurrentMessage saved = t_current;
    t_current = {msg, wp, lp};
    LRESULT result = 0;
    // No exception may unwind through the system's frames.
    try
    {
        result = wnd->WindowProc(msg, wp, lp);
    }
    catch (...)
    {
        OutputDebugStringA("vorn: exception in a window procedure\n");
    }
    t_current = saved;
    if (msg == WM_NCDESTROY)
    {
        // The binding ends first, because PostNcDestroy may delete the object; wnd is not used
        // after it.
        CWndBinding::Unbind(wnd);
        wnd->PostNcDestroy();
    }
    return result;
}

// The root of the windows' class records.
VORN_IMPLEMENT_RUNTIMECLASS(CWnd, nullptr, nullptr)

CWnd::~CWnd()
{
    // A temporary wrapper leaves its window alone, and a window without a routed procedure is only
    // unbound. For the rest, DestroyWindow sends messages while the derived parts are already
    // gone, so they reach CWnd's own handlers and not the overrides.
    if (m_hWnd && !m_temporary)
    {
        if (m_pfnSuper && ::IsWindow(m_hWnd))
            ::DestroyWindow(m_hWnd);
        CWndBinding::Unbind(this);
    }
}

CWnd* CWnd::FromHandlePermanent(HWND wnd)
{
    return CWndBinding::Lookup(wnd);
}

CWnd* CWnd::FromHandle(HWND wnd)
{
    if (!wnd)
        return nullptr;
    if (CWnd* bound = FromHandlePermanent(wnd))
        return bound;
    if (!t_temporaries)
        t_temporaries = new std::unordered_map<HWND, std::unique_ptr<CWnd>>();
    // The same handle yields the same wrapper until DeleteTempMap runs, which the message loop
    // does when idle, so callers must not store the pointer.
    std::unique_ptr<CWnd>& slot = (*t_temporaries)[wnd];
    if (!slot)
    {
        slot.reset(new CWnd());
        slot->m_hWnd = wnd;
        slot->m_temporary = true;
    }
    return slot.get();
}

void CWnd::DeleteTempMap()
{
    // The wrappers go with the map; their m_temporary flag keeps the destructor from destroying
    // the windows.
    delete t_temporaries;
    t_temporaries = nullptr;
}

bool CWnd::Attach(HWND wnd)
{
    // An object holds one window at a time, and a window has one permanent object.
    if (!wnd || m_hWnd || FromHandlePermanent(wnd))
        return false;
    CWndBinding::Attach(this, wnd);
    return true;
}

HWND CWnd::Detach()
{
    HWND wnd = m_hWnd;
    CWndBinding::Unbind(this);
    return wnd;
}

bool CWnd::SubclassWindow(HWND wnd)
{
    if (!wnd || m_hWnd || FromHandlePermanent(wnd))
        return false;
    CWndBinding::Bind(this, wnd);
    return true;
}

bool CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    // An id that is not found gives a null handle, which SubclassWindow refuses.
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow()
{
    return Detach();
}

bool CWnd::CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, void* param)
{
    if (m_hWnd)
        return false;
    if (!className)
        className = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                        reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    HWND hwnd;
    {
        // WM_CREATE is sent inside CreateWindowExA, before the handle is returned, so the object
        // has to be tied to the window during the call. The braces end that scope right after it.
        CWndBinding binding(this);
        hwnd = ::CreateWindowExA(exStyle, className, title, style, rect.left, rect.top, rect.right - rect.left,
                                 rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleA(nullptr),
                                 param);
    }
    if (!hwnd)
    {
        // A window that failed in WM_CREATE has already gone through WM_NCDESTROY.
        m_hWnd = nullptr;
        return false;
    }
    return true;
}

bool CWnd::Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, className, title, style | WS_CHILD, rect, parent, id);
}

bool CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return false;
    if (!m_pfnSuper && !m_temporary && FromHandlePermanent(m_hWnd) == this)
    {
        // Attached without routing: WM_NCDESTROY will not reach us.
        HWND wnd = Detach();
        return ::DestroyWindow(wnd) != 0;
    }
    // The object may have deleted itself in PostNcDestroy by the time this call returns, so no
    // member is touched afterwards.
    return ::DestroyWindow(m_hWnd) != 0;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

bool CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags)
{
    const DWORD old = GetStyle();
    // Removal comes before adding, so a bit named in both ends up set: old 5, remove 1, add 2
    // gives 6.
    const DWORD now = (old & ~remove) | add;
    if (now == old)
        return false;
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(now));
    // Callers pass flags such as SWP_FRAMECHANGED to make a new frame style show; the added flags
    // keep size, place and order as they are.
    if (swpFlags)
        SetWindowPos(nullptr, 0, 0, 0, 0, swpFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(const RECT& r, bool repaint)
{
    MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top, repaint);
}

bool CWnd::SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags)
{
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags) != 0;
}

// Passing two points makes MapWindowPoints treat them as one rectangle, which keeps left and right
// in order for mirrored windows.
void CWnd::ScreenToClient(RECT* r) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(r), 2);
}

void CWnd::ClientToScreen(RECT* r) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(r), 2);
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    HWND owner = alternateOwner ? alternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    CRect area, me;
    // A hidden or missing owner is replaced by the work area, the screen without the taskbar.
    if (owner && ::IsWindowVisible(owner))
        ::GetWindowRect(owner, &area);
    else
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    GetWindowRect(&me);
    // In an area from 0 to 1000 a window 400 wide gets x = 300; a window wider than the area
    // starts to the left of it.
    int x = area.left + (area.Width() - me.Width()) / 2;
    int y = area.top + (area.Height() - me.Height()) / 2;
    if (GetStyle() & WS_CHILD)
    {
        // The position is in screen coordinates so far, but a child is placed in its parent's
        // client coordinates.
        POINT p = {x, y};
        ::ScreenToClient(::GetParent(m_hWnd), &p);
        x = p.x;
        y = p.y;
    }
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CWnd::RedrawWindow(const RECT* r, HRGN region, UINT flags)
{
    return ::RedrawWindow(m_hWnd, r, region, flags) != 0;
}

void CWnd::GetWindowText(CString& out) const
{
    const int n = GetWindowTextLength();
    char* buf = out.GetBuffer(n + 1);
    const int got = ::GetWindowTextA(m_hWnd, buf, n + 1);
    // The length really copied is used, since GetWindowTextLength may report more than the text
    // holds.
    out.ReleaseBuffer(got);
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type)
{
    return ::MessageBoxA(m_hWnd, text, caption, type);
}

LRESULT CWnd::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    LRESULT result = 0;
    if (OnWndMsg(msg, wp, lp, &result))
        return result;
    return DefWindowProc(msg, wp, lp);
}

LRESULT CWnd::DefWindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    // A window with a previous procedure gets its default behaviour from there. CallWindowProcA is
    // needed because such a pointer may be a handle that cannot be called directly.
    if (m_pfnSuper)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, msg, wp, lp);
    return ::DefWindowProcA(m_hWnd, msg, wp, lp);
}

LRESULT CWnd::Default()
{
    // This is meaningful only while a message is being handled on this thread.
    return DefWindowProc(t_current.msg, t_current.wp, t_current.lp);
}

bool CWnd::ReflectToChild(HWND child, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result)
{
    CWnd* object = FromHandlePermanent(child);
    // The test against this keeps a window from treating its own message as one from a child.
    return object && object != this && object->OnChildNotify(msg, wp, lp, result);
}

bool CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return false;
}

bool CWnd::OnWndMsg(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result)
{
    switch (msg)
    {
    case WM_COMMAND:
        // lp is the control's window; it is 0 for menus and accelerators, which have no child to
        // ask.
        if (lp && ReflectToChild(reinterpret_cast<HWND>(lp), msg, wp, lp, result))
            return true;
        if (!OnCommand(wp, lp))
            return false;
        *result = 0;
        return true;
    case WM_NOTIFY:
    {
        const NMHDR* head = reinterpret_cast<const NMHDR*>(lp);
        if (ReflectToChild(head->hwndFrom, msg, wp, lp, result))
            return true;
        return OnNotify(wp, lp, result) != FALSE;
    }
    case WM_DRAWITEM:
    {
        DRAWITEMSTRUCT* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
        // For a menu, hwndItem holds a menu handle and not a window.
        if (dis->CtlType != ODT_MENU && ReflectToChild(dis->hwndItem, msg, wp, lp, result))
            return true;
        OnDrawItem(static_cast<int>(wp), dis);
        *result = TRUE;
        return true;
    }
    case WM_MEASUREITEM:
    {
        MEASUREITEMSTRUCT* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
        // This structure names the control only by its id, so the window is looked up first.
        if (mis->CtlType != ODT_MENU &&
            ReflectToChild(::GetDlgItem(m_hWnd, static_cast<int>(mis->CtlID)), msg, wp, lp, result))
            return true;
        OnMeasureItem(static_cast<int>(wp), mis);
        *result = TRUE;
        return true;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    {
        if (ReflectToChild(reinterpret_cast<HWND>(lp), msg, wp, lp, result))
            return true;
        CDC dc;
        dc.Attach(reinterpret_cast<HDC>(wp));
        // The seven messages have consecutive numbers, so the difference is the control type: 0
        // for a message box, 6 for a static control.
        HBRUSH brush = OnCtlColor(&dc, FromHandle(reinterpret_cast<HWND>(lp)), msg - WM_CTLCOLORMSGBOX);
        dc.Detach();
        *result = reinterpret_cast<LRESULT>(brush);
        return true;
    }
    // A result of -1 from OnCreate makes the creation fail, and CreateEx then returns false.
    case WM_CREATE:
        *result = OnCreate(reinterpret_cast<CREATESTRUCTA*>(lp));
        return true;
    case WM_DESTROY:
        OnDestroy();
        return true;
    case WM_CLOSE:
        OnClose();
        return true;
    case WM_PAINT:
        OnPaint();
        return true;
    case WM_ERASEBKGND:
    {
        CDC dc;
        dc.Attach(reinterpret_cast<HDC>(wp));
        *result = OnEraseBkgnd(&dc);
        dc.Detach();
        return true;
    }
    case WM_TIMER:
        OnTimer(wp);
        return true;
    case WM_SIZE:
        OnSize(static_cast<UINT>(wp), LOWORD(lp), HIWORD(lp));
        return true;
    case WM_SHOWWINDOW:
        OnShowWindow(static_cast<BOOL>(wp), static_cast<UINT>(lp));
        return true;
    case WM_WINDOWPOSCHANGING:
        // The handler changes the proposed position through the pointer, so there is no value to
        // return.
        OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lp));
        *result = 0;
        return true;
    case WM_COPYDATA:
        *result = OnCopyData(FromHandle(reinterpret_cast<HWND>(wp)), reinterpret_cast<COPYDATASTRUCT*>(lp));
        return true;
    case WM_SETCURSOR:
        *result = OnSetCursor(FromHandle(reinterpret_cast<HWND>(wp)), LOWORD(lp), HIWORD(lp));
        return true;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wp), PointOf(lp));
        return true;
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wp), PointOf(lp));
        return true;
    case WM_LBUTTONUP:
        OnLButtonUp(static_cast<UINT>(wp), PointOf(lp));
        return true;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(static_cast<UINT>(wp), PointOf(lp));
        return true;
    case WM_RBUTTONDOWN:
        OnRButtonDown(static_cast<UINT>(wp), PointOf(lp));
        return true;
    case WM_RBUTTONUP:
        OnRButtonUp(static_cast<UINT>(wp), PointOf(lp));
        return true;
    case WM_KEYDOWN:
        // The low word is the repeat count, the high word the key flags.
        OnKeyDown(static_cast<UINT>(wp), LOWORD(lp), HIWORD(lp));
        return true;
    case WM_SETFOCUS:
        // The pointer is null when no window had the focus before.
        OnSetFocus(FromHandle(reinterpret_cast<HWND>(wp)));
        return true;
    case WM_KILLFOCUS:
        OnKillFocus(FromHandle(reinterpret_cast<HWND>(wp)));
        return true;
    default:
        return false;
    }
}

// Each default handler hands the message to the default procedure.
int CWnd::OnCreate(CREATESTRUCTA*) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
// The result is TRUE whatever the default procedure returned, and OnWndMsg ignores it.
BOOL CWnd::OnSize(UINT, int, int)
{
    Default();
    return TRUE;
}
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
// FALSE is enough here: OnWndMsg then reports the message as unhandled and WindowProc calls the
// default procedure. Calling Default as well would run it twice.
BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }
BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }
void CWnd::OnDrawItem(int, DRAWITEMSTRUCT*) { Default(); }
void CWnd::OnMeasureItem(int, MEASUREITEMSTRUCT*) { Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
BOOL CWnd::OnCopyData(CWnd*, COPYDATASTRUCT*) { return static_cast<BOOL>(Default()); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
