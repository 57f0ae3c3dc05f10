/*
 * Ties a view to its window, frame and document: destroying the window clears the frame's active
 * view, then an auto-deleting view deletes itself, and its destructor takes it off the document.
 */
#include "platform/mfc/view.h"

#include "platform/mfc/document.h"
#include "platform/mfc/frame_wnd.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

CFrameWnd* CView::GetParentFrame() const
{
    for (HWND wnd = ::GetParent(m_hWnd); wnd; wnd = ::GetParent(wnd))
    {
        CWnd* object = CWnd::FromHandlePermanent(wnd);
        if (object && object->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(object);
    }
    return nullptr;
}

void CView::OnInitialUpdate()
{
    Invalidate();
}

void CView::OnDraw(CDC*)
{
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

void CView::OnDestroy()
{
    // This comes before the window is gone, because GetParentFrame climbs from m_hWnd.
    if (CFrameWnd* frame = GetParentFrame())
        if (frame->GetActiveView() == this)
            frame->SetActiveView(nullptr, false);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}
