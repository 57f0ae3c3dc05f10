// The application's header brings the socket headers before <windows.h>.
#include "framework/app/game_app.h"

#include "framework/views/game_form_view.h"

#include "framework/views/common/form_view_size.h"
#include "platform/skin/skin_api.h"

IMPLEMENT_DYNAMIC(CGameFormView, CFormView)

CGameFormView::CGameFormView(UINT templateId) : CFormView(templateId)
{
}

CGameFormView::~CGameFormView() = default;

void CGameFormView::ShowView(int cmd)
{
    // Must come before ShowWindow, while the window is still visible.
    if (cmd == SW_HIDE)
        skinppBeforeHide(m_hWnd);
    ShowWindow(cmd);
}

void CGameFormView::Redraw()
{
    Invalidate(true);
    // Paints at once instead of when the message loop next gets to it.
    UpdateWindow();
}

CGameApp* CGameFormView::GetApp()
{
    return GetGameApp();
}

void CGameFormView::DoDataExchange(CDataExchange* dx)
{
    CFormView::DoDataExchange(dx);
}

void CGameFormView::OnWindowPosChanging(WINDOWPOS* pos)
{
    CFormView::OnWindowPosChanging(pos);
    // Runs after the base class so that its changes to pos are included. The flags tell which of
    // position and size are in use, as Windows ignores the others.
    GrowPanePlace(pos->x, pos->y, pos->cx, pos->cy, (pos->flags & SWP_NOMOVE) != 0, (pos->flags & SWP_NOSIZE) != 0);
}

BOOL CGameFormView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

BOOL CGameFormView::OnSize(UINT type, int cx, int cy)
{
    CFormView::OnSize(type, cx, cy);
    // Minimising reports 0 by 0, which returns FALSE and keeps the stored size.
    return AcceptViewSize(cx, cy, m_viewWidth, m_viewHeight) ? TRUE : FALSE;
}
