#pragma once
// CFrameWnd: a top-level window with one pane (child id AFX_IDW_PANE_FIRST:
// a view, or a splitter of views) over the client area that the control
// bars leave. RecalcLayout asks every other child for its strip with
// WM_SIZEPARENT and gives the rest to the pane.
#include "platform/mfc/create_context.h"
#include "platform/mfc/wnd.h"

#ifndef AFX_IDW_PANE_FIRST
#define AFX_IDW_PANE_FIRST 0xE900
#endif

// The frame's title shows the document's title first.
#ifndef FWS_ADDTOTITLE
#define FWS_ADDTOTITLE 0x00008000L
#endif

// Sent by RecalcLayout to the frame's children; lParam points to the RECT
// still free, which a control bar shrinks by the strip it takes.
constexpr UINT WM_SIZEPARENT = 0x0361;

class CDocument;
class CView;

class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)

public:
    CFrameWnd() = default;

    // A top-level frame with the title of string resource resourceId (text
    // before the first '\n'), its icon and its menu where the resources
    // exist; with a context, the context's view becomes the pane.
    virtual bool LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* parent = nullptr, CCreateContext* context = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCTA& cs);
    // Shows the frame (cmdShow -1: as it stands, or normal when hidden) on top.
    virtual void ActivateFrame(int cmdShow = -1);
    virtual void RecalcLayout(bool notify = true);

    CView* GetActiveView() const { return m_pViewActive; }
    // notify: the view also takes the focus.
    void SetActiveView(CView* view, bool notify = true);
    // A new view of the context's class as child id; null on failure (the
    // object is then freed).
    CView* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
    // Every view in the frame gets OnInitialUpdate; the first pane view
    // becomes active; makeVisible shows the frame (the main window with the
    // application's show command).
    void InitialUpdateFrame(CDocument* document, bool makeVisible);

    // Frames made by a document template delete themselves when their
    // window is gone; others belong to whoever made them.
    bool m_bAutoDelete = false;

protected:
    virtual BOOL OnCreateClient(CREATESTRUCTA* cs, CCreateContext* context);

    int OnCreate(CREATESTRUCTA* cs) override;
    BOOL OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void PostNcDestroy() override;

    CView* m_pViewActive = nullptr;
    CString m_strTitle;

private:
    CCreateContext* m_loadingContext = nullptr;
    bool m_addToTitle = false;
    bool m_inRecalc = false;
};
