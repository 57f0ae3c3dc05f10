// The document/view classes with real windows: a document template makes
// the document, the frame and a form view from a child template; the frame
// lays the view out under its control bars; views and template frames free
// themselves with their windows.
#include <gtest/gtest.h>

#include <string>

#include "platform/mfc/doc_template.h"
#include "platform/mfc/document.h"
#include "platform/mfc/form_view.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/winapp.h"
#include "test_dialog_ids.h"

namespace
{
// Live object counts, raised in constructors and lowered in destructors. They show that a view or
// frame freed itself, which cannot be asked of a deleted object.
int g_viewsAlive = 0;
int g_framesAlive = 0;
int g_initialUpdates = 0;

class CTestDoc : public CDocument
{
    DECLARE_DYNCREATE(CTestDoc)

public:
    // The count goes up before the outcome is known, so refused calls are counted too.
    BOOL OnNewDocument() override
    {
        ++m_newCount;
        return CDocument::OnNewDocument() && m_accept;
    }
    int m_newCount = 0;
    // Static because the template creates the document itself: a test has no instance to set up
    // beforehand. SetUp turns it back to true, so a refusal does not leak into the next test.
    static bool m_accept;
};
bool CTestDoc::m_accept = true;
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

class CTestForm : public CFormView
{
    DECLARE_DYNCREATE(CTestForm)

public:
    CTestForm() : CFormView(IDD_TEST_FORM) { ++g_viewsAlive; }
    ~CTestForm() override { --g_viewsAlive; }
    void OnInitialUpdate() override
    {
        // The base call comes first because it runs the data exchange that binds m_button.
        CFormView::OnInitialUpdate();
        ++g_initialUpdates;
    }

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        CFormView::DoDataExchange(dx);
        // Ties the member to the template's button, so m_button has a handle only after the first
        // exchange.
        DDX_Control(dx, IDC_FORM_BUTTON, m_button);
    }

public:
    CWnd m_button;
};
IMPLEMENT_DYNCREATE(CTestForm, CFormView)

class CTestFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CTestFrame)

public:
    CTestFrame() { ++g_framesAlive; }
    ~CTestFrame() override { --g_framesAlive; }
};
IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)

// A control bar that takes a strip of the given height at the top.
class CTopBar : public CWnd
{
public:
    explicit CTopBar(int height) : m_height(height) {}

protected:
    // Takes part in the frame's layout. On WM_SIZEPARENT lp points to the area still free; the bar
    // moves itself to its top edge over the full width and cuts its own height off. With a height
    // of 24, an area starting at 0 is left starting at 24, and that is what the view receives.
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg != WM_SIZEPARENT)
            return CWnd::WindowProc(msg, wp, lp);
        RECT* rest = reinterpret_cast<RECT*>(lp);
        MoveWindow(rest->left, rest->top, rest->right - rest->left, m_height);
        rest->top += m_height;
        return 0;
    }
    int m_height;
};

// The child's rectangle in the parent's client coordinates, the ones layout works in;
// GetWindowRect alone gives screen coordinates.
CRect ChildRect(CWnd* parent, CWnd* child)
{
    CRect r;
    child->GetWindowRect(&r);
    parent->ScreenToClient(&r);
    return r;
}

class DocViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The show command for the main window; without a visible one the IsWindowVisible check
        // would fail.
        m_app.m_nCmdShow = SW_SHOWNORMAL;
        g_initialUpdates = 0;
        CTestDoc::m_accept = true;
    }
    CWinApp& App() { return m_app; }
    // The application object, as in the client.
    CWinApp m_app{"docview"};
};

TEST_F(DocViewTest, ClassRecordsNameTheirBasesAndCreateOnlyWhereAllowed)
{
    EXPECT_STREQ(RUNTIME_CLASS(CFormView)->m_lpszClassName, "CFormView");
    EXPECT_TRUE(RUNTIME_CLASS(CTestForm)->IsDerivedFrom(RUNTIME_CLASS(CView)));
    EXPECT_TRUE(RUNTIME_CLASS(CTestForm)->IsDerivedFrom(RUNTIME_CLASS(CWnd)));
    EXPECT_FALSE(RUNTIME_CLASS(CTestForm)->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)));
    EXPECT_FALSE(RUNTIME_CLASS(CTestDoc)->IsDerivedFrom(RUNTIME_CLASS(CWnd)));
    // A class without a creation function reports so, and CreateObject answers null instead of
    // failing harder.
    EXPECT_FALSE(RUNTIME_CLASS(CView)->IsCreatable());
    EXPECT_EQ(RUNTIME_CLASS(CView)->CreateObject(), nullptr);

    CWnd* made = static_cast<CWnd*>(RUNTIME_CLASS(CTestFrame)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CFrameWnd)));
    EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, "CTestFrame");
    // No window was ever made for this frame, so nothing else would free it.
    delete made;
    EXPECT_EQ(g_framesAlive, 0);
}

TEST_F(DocViewTest, TemplateMakesFrameWithFormViewThatFillsAndFollowsTheClientArea)
{
    {
        CSingleDocTemplate docTemplate(IDR_TEST_FRAME, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                                       RUNTIME_CLASS(CTestForm));
        // A null path asks for a new document, and the frame and view come with it.
        CDocument* doc = docTemplate.OpenDocumentFile(nullptr);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(static_cast<CTestDoc*>(doc)->m_newCount, 1);
        // Opening the document also made the new frame the application's main window.
        ASSERT_NE(App().m_pMainWnd, nullptr);
        CFrameWnd* frame = static_cast<CFrameWnd*>(App().m_pMainWnd);
        EXPECT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CTestFrame)));
        EXPECT_TRUE(frame->IsWindowVisible());
        CString title;
        frame->GetWindowText(title);
        EXPECT_STREQ(title.GetString(), "测试窗口");

        CView* view = frame->GetActiveView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CTestForm)));
        // The frame finds the view to lay out by this id.
        EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
        EXPECT_TRUE(view->GetStyle() & WS_CHILD);
        EXPECT_EQ(view->GetParentFrame(), frame);
        EXPECT_EQ(view->GetDocument(), doc);
        ASSERT_EQ(doc->GetViewCount(), 1);
        EXPECT_EQ(g_initialUpdates, 1);
        // The initial update bound the template's button.
        EXPECT_EQ(static_cast<CTestForm*>(view)->m_button.GetSafeHwnd(), ::GetDlgItem(*view, IDC_FORM_BUTTON));

        frame->MoveWindow(10, 10, 400, 300);
        CRect client;
        frame->GetClientRect(&client);
        // Moving the frame is enough: its size change lays the view out again over the whole
        // client area.
        EXPECT_EQ(ChildRect(frame, view), client);

        CTopBar bar(24);
        ASSERT_TRUE(bar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 141));
        // Adding a bar does not resize the frame, so the layout has to be asked for.
        frame->RecalcLayout();
        // The bar was created as 10 by 10; the layout stretched it over the client width.
        EXPECT_EQ(ChildRect(frame, &bar), CRect(0, 0, client.Width(), 24));
        EXPECT_EQ(ChildRect(frame, view), CRect(0, 24, client.right, client.bottom));
        // The bar is a local object, so its window is taken down here rather than along with the
        // frame.
        bar.DestroyWindow();

        // A second new document reuses the one document.
        EXPECT_EQ(docTemplate.OpenDocumentFile(nullptr), doc);
        // The object is the same, but OnNewDocument ran a second time to reset it.
        EXPECT_EQ(static_cast<CTestDoc*>(doc)->m_newCount, 2);
        // Only new documents can be opened through this template; a file name gives null.
        EXPECT_EQ(docTemplate.OpenDocumentFile("file.txt"), nullptr);

        // The frame and view delete themselves during this call, so both pointers are dead
        // afterwards. The document outlives them and can still be asked for its views.
        frame->DestroyWindow();
        EXPECT_EQ(g_viewsAlive, 0);
        EXPECT_EQ(g_framesAlive, 0);
        EXPECT_EQ(doc->GetViewCount(), 0);
        EXPECT_EQ(App().m_pMainWnd, nullptr);
    }
    // The frame's end posted the quit message; the next test's loop must not see it.
    MSG msg;
    // The filter runs from WM_QUIT to WM_QUIT, so other messages stay queued, and the loop goes on
    // until none is left.
    while (::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
    {
    }
}

TEST_F(DocViewTest, RefusedNewDocumentLeavesNothing)
{
    CTestDoc::m_accept = false;
    CSingleDocTemplate docTemplate(IDR_TEST_FRAME, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                                   RUNTIME_CLASS(CTestForm));
    // The document refuses, so the template must take back whatever it had made so far: no
    // document is kept and both live counts are zero.
    EXPECT_EQ(docTemplate.OpenDocumentFile(nullptr), nullptr);
    EXPECT_EQ(docTemplate.GetDocument(), nullptr);
    EXPECT_EQ(g_viewsAlive, 0);
    EXPECT_EQ(g_framesAlive, 0);
    MSG msg;
    // Clears a quit message in case taking the frame down posted one.
    while (::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
    {
    }
}

TEST_F(DocViewTest, FormViewNeedsAChildTemplateAndKeepsItsObjectWhenRefused)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_TEST_FRAME, WS_OVERLAPPEDWINDOW));
    // This template is not a child one. The view is a local object, so a failed Create must not
    // delete it as the end of a window would.
    CFormView popup(IDD_TEST_DIALOG);
    EXPECT_FALSE(popup.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &frame, 7));
    EXPECT_EQ(popup.GetSafeHwnd(), nullptr);
    // No template has this id; the view must survive this refusal too.
    CFormView missing(999);
    EXPECT_FALSE(missing.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 50, 50), &frame, 8));

    // On the heap, because a view whose window was created frees itself when that window is
    // destroyed.
    CFormView* form = new CFormView(IDD_TEST_FORM);
    ASSERT_TRUE(form->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(5, 6, 105, 56), &frame, 9));
    EXPECT_EQ(form->GetDlgCtrlID(), 9);
    // The rectangle passed in wins over the size in the template.
    EXPECT_EQ(ChildRect(&frame, form), CRect(5, 6, 105, 56));
    EXPECT_TRUE(form->GetStyle() & WS_VISIBLE);
    // Lets dialog key handling step into the form's controls from outside.
    EXPECT_TRUE(form->GetExStyle() & WS_EX_CONTROLPARENT);
    // Takes the form's window down too, and the form object with it. The frame itself is a local
    // and must not be deleted.
    frame.DestroyWindow();
}

TEST_F(DocViewTest, FormViewMovesTheFocusWithTheDialogKeys)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_TEST_FRAME, WS_OVERLAPPEDWINDOW));
    CFormView* form = new CFormView(IDD_TEST_FORM);
    ASSERT_TRUE(form->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), &frame, AFX_IDW_PANE_FIRST));
    frame.ActivateFrame(SW_SHOWNORMAL);
    // The frame has to be active before the edit can hold the keyboard focus.
    frame.SetForegroundWindow();
    HWND edit = ::GetDlgItem(*form, IDC_FORM_EDIT);
    HWND button = ::GetDlgItem(*form, IDC_FORM_BUTTON);
    ::SetFocus(edit);
    ASSERT_EQ(::GetFocus(), edit);

    // Built by hand and passed straight to the filter, so the test needs no real key press and no
    // message loop.
    MSG tab = {edit, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    // TRUE means the Tab was used up as navigation and must not be dispatched as well.
    EXPECT_TRUE(AfxPreTranslateMessage(&tab));
    EXPECT_EQ(::GetFocus(), button);
    // A message that is not a key is left to the normal dispatch.
    MSG click = {button, WM_LBUTTONDOWN, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(form->PreTranslateMessage(&click));
    frame.DestroyWindow();
}

} // namespace
