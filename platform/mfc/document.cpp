/*
 * Keeps the list of views and each view's m_pDocument in step. AddView and RemoveView change both
 * sides together, so a view is listed once and in one document at a time.
 */
#include "platform/mfc/document.h"

#include <algorithm>

#include "platform/mfc/view.h"

VORN_IMPLEMENT_RUNTIMECLASS(CDocument, nullptr, nullptr)

CDocument::~CDocument()
{
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::AddView(CView* view)
{
    if (!view || view->m_pDocument == this)
        return;
    // Leaving the old document first keeps its list from holding a view that now points elsewhere.
    if (view->m_pDocument)
        view->m_pDocument->RemoveView(view);
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    // A view of another document is left untouched.
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->m_pDocument = nullptr;
}

CView* CDocument::GetView(int index) const
{
    if (index < 0 || index >= GetViewCount())
        return nullptr;
    return m_views[static_cast<size_t>(index)];
}

void CDocument::UpdateAllViews(CView* sender)
{
    for (CView* view : m_views)
        if (view != sender && view->GetSafeHwnd())
            view->Invalidate();
}
