/*
 * Creates the main frame, fills it with a view and lays out its bars and pane. LoadFrame leads
 * through WM_CREATE to OnCreate, which makes the view from the context and does the first layout.
 * InitialUpdateFrame comes later, when the document is ready: it picks the active view, updates
 * the views, sets the title and shows the frame. When the window goes, PostNcDestroy ends the
 * program if this was the main window and frees the object if m_bAutoDelete is set.
 */
#include "platform/mfc/frame_wnd.h"

#include <cstring>
#include <vector>

#include "platform/mfc/document.h"
#include "platform/mfc/view.h"
#include "platform/mfc/winapp.h"
#include "platform/mfc/wnd_binding.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

namespace
{
BOOL CALLBACK CollectChild(HWND wnd, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(wnd);
    return TRUE;
}
} // namespace

bool CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    if (m_hWnd)
        return false;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    char title[256] = {};
    // The resource string can hold several fields separated by newlines, and the title is the
    // first: "Editor\nText" gives "Editor".
    if (::LoadStringA(instance, resourceId, title, sizeof title) > 0)
        if (char* end = std::strchr(title, '\n'))
            *end = '\0';
    m_strTitle = title;
    HMENU menu = ::LoadMenuA(instance, MAKEINTRESOURCEA(resourceId));

    CREATESTRUCTA cs = {};
    cs.lpCreateParams = context;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent ? parent->m_hWnd : nullptr;
    cs.x = cs.y = cs.cx = cs.cy = CW_USEDEFAULT;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = m_strTitle.GetString();
    // An override may change the structure or refuse the window. No window owns the menu yet, so
    // it is destroyed here.
    if (!PreCreateWindow(cs))
    {
        if (menu)
            ::DestroyMenu(menu);
        return false;
    }
    // A class name set by PreCreateWindow is kept; otherwise a default class is registered with
    // the icon of the same resource id.
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                           ::LoadIconA(instance, MAKEINTRESOURCEA(resourceId)));
    const DWORD windowStyle = static_cast<DWORD>(cs.style);
    // This bit is a private request to the frame, not a system style, so it is remembered here and
    // masked out of the creation call.
    m_addToTitle = (windowStyle & FWS_ADDTOTITLE) != 0;
    HWND hwnd;
    {
        CWndBinding binding(this);
        // OnCreate runs inside CreateWindowExA and reads the context from this member. It is
        // cleared afterwards because the context belongs to the caller and may not outlive the
        // call.
        m_loadingContext = context;
        hwnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, windowStyle & ~FWS_ADDTOTITLE, cs.x, cs.y,
                                 cs.cx, cs.cy, cs.hwndParent, cs.hMenu, instance, context);
    }
    m_loadingContext = nullptr;
    if (!hwnd)
    {
        // A frame whose WM_CREATE failed has already gone through WM_NCDESTROY.
        m_hWnd = nullptr;
        // A window destroyed during creation takes its menu with it, so the handle is tested
        // before it is destroyed.
        if (menu && ::IsMenu(menu))
            ::DestroyMenu(menu);
        return false;
    }
    return true;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTA&)
{
    return TRUE;
}

int CFrameWnd::OnCreate(CREATESTRUCTA* cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    // Only LoadFrame passes a context; a frame made by CreateEx has none.
    CCreateContext* context = m_loadingContext;
    if (context)
        context->m_pCurrentFrame = this;
    // Returning -1 from WM_CREATE makes the system destroy the window, and LoadFrame then returns
    // false.
    if (!OnCreateClient(cs, context))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(CREATESTRUCTA*, CCreateContext* context)
{
    // Having no view class is a success here, while CreateView treats it as a failure.
    if (!context || !context->m_pNewViewClass)
        return TRUE;
    return CreateView(context, AFX_IDW_PANE_FIRST) != nullptr;
}

CView* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    if (!context || !context->m_pNewViewClass || !context->m_pNewViewClass->IsDerivedFrom(RUNTIME_CLASS(CView)))
        return nullptr;
    CView* view = static_cast<CView*>(static_cast<CWnd*>(context->m_pNewViewClass->CreateObject()));
    if (!view)
        return nullptr;
    // Until the window stands, a failure frees the object here.
    view->m_bAutoDelete = false;
    // The view joins the document before its window is made, so it can reach the data while it
    // handles its creation messages.
    if (context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(view);
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, id))
    {
        delete view;
        return nullptr;
    }
    view->m_bAutoDelete = true;
    context->m_pLastView = view;
    return view;
}

void CFrameWnd::RecalcLayout(bool)
{
    // Moving the bars and the pane can cause another layout request; the flag turns a nested one
    // away.
    if (m_inRecalc || !m_hWnd)
        return;
    m_inRecalc = true;
    CRect rest;
    GetClientRect(&rest);
    HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    // Each visible child other than the pane may cut its strip from rest, in z-order, and
    // SendMessage returns after the cut. In a client area of 800 by 600, a 30-pixel top bar leaves
    // the pane at 0,30 with size 800 by 570. Hidden bars take no space.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (child != pane && ::IsWindowVisible(child))
            ::SendMessageA(child, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&rest));
    // Bars larger than the client area would leave a negative size, so the pane shrinks to nothing
    // instead.
    if (rest.right < rest.left)
        rest.right = rest.left;
    if (rest.bottom < rest.top)
        rest.bottom = rest.top;
    if (pane)
        ::MoveWindow(pane, rest.left, rest.top, rest.Width(), rest.Height(), TRUE);
    m_inRecalc = false;
}

void CFrameWnd::SetActiveView(CView* view, bool notify)
{
    m_pViewActive = view;
    if (notify && view && view->GetSafeHwnd())
        view->SetFocus();
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, bool makeVisible)
{
    // EnumChildWindows also reaches nested windows, so views inside other panes are updated too.
    // The handles are collected first because the updates may change the window tree.
    std::vector<HWND> children;
    ::EnumChildWindows(m_hWnd, CollectChild, reinterpret_cast<LPARAM>(&children));
    if (!m_pViewActive)
        for (HWND child : children)
        {
            CWnd* object = CWnd::FromHandlePermanent(child);
            if (object && object->IsKindOf(RUNTIME_CLASS(CView)) && ::GetDlgCtrlID(child) == AFX_IDW_PANE_FIRST)
            {
                // Sets the active view without moving the focus; OnSetFocus passes it on when the
                // frame receives it.
                SetActiveView(static_cast<CView*>(object), false);
                break;
            }
        }
    // A view's initial update may remove others: each is looked up again.
    for (HWND child : children)
    {
        CWnd* object = ::IsWindow(child) ? CWnd::FromHandlePermanent(child) : nullptr;
        if (object && object->IsKindOf(RUNTIME_CLASS(CView)))
            static_cast<CView*>(object)->OnInitialUpdate();
    }
    if (m_addToTitle)
    {
        CString title = m_strTitle;
        // A document titled "Report" in a frame titled "Editor" gives "Report - Editor"; without a
        // document title the frame's own stands alone.
        if (document && !document->GetTitle().IsEmpty())
            title = document->GetTitle() + " - " + m_strTitle;
        SetWindowText(title);
    }
    if (!makeVisible)
        return;
    int cmdShow = -1;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
    {
        // The start-up show command is used once. Resetting it to -1 lets ActivateFrame choose by
        // the window's state from then on.
        cmdShow = app->m_nCmdShow;
        app->m_nCmdShow = -1;
    }
    ActivateFrame(cmdShow);
}

void CFrameWnd::ActivateFrame(int cmdShow)
{
    // A hidden frame is shown normally, a minimized one is restored, and any other keeps its size
    // and state.
    if (cmdShow == -1)
        cmdShow = !IsWindowVisible() ? SW_SHOWNORMAL : (::IsIconic(m_hWnd) ? SW_RESTORE : SW_SHOW);
    ShowWindow(cmdShow);
    BringWindowToTop();
}

BOOL CFrameWnd::OnSize(UINT type, int cx, int cy)
{
    const BOOL result = CWnd::OnSize(type, cx, cy);
    // A minimized frame has an empty client area, and a layout then would squeeze the pane to
    // nothing.
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
    return result;
}

void CFrameWnd::OnSetFocus(CWnd* oldWnd)
{
    if (m_pViewActive && m_pViewActive->GetSafeHwnd())
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(oldWnd);
}

void CFrameWnd::PostNcDestroy()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
    {
        // Cleared before the object can be freed, so the application does not keep a dangling
        // pointer.
        app->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    // Must stay the last step, as no member may be touched afterwards. The flag requires a frame
    // made with new.
    if (m_bAutoDelete)
        delete this;
}
