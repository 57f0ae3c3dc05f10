#pragma once
// CView: a child window that shows a document. A view is made with new and
// deletes itself when its window is destroyed (m_bAutoDelete), so a frame or
// a splitter that destroys its panes frees them; clear the flag for a view
// that someone else owns.
#include "platform/mfc/wnd.h"

class CDocument;
class CFrameWnd;

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)

public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // The nearest frame window among the view's parents, or null.
    CFrameWnd* GetParentFrame() const;

    // Once after the frame and its views exist and the document is ready.
    virtual void OnInitialUpdate();
    // The view's contents, into the paint context.
    virtual void OnDraw(CDC* dc);

    bool m_bAutoDelete = true;

protected:
    friend class CDocument;

    void OnPaint() override;
    void OnDestroy() override;
    void PostNcDestroy() override;

    CDocument* m_pDocument = nullptr;
};
