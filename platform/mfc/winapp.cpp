/*
 * Keeps the application object in g_app and runs it. The constructor registers the object, so it
 * must exist before AfxWinMain looks it up; AfxWinMain then stores the start data, makes it the
 * calling thread's object and turns its run into an exit code. The instance and message box
 * helpers also work without an application.
 */
#include "platform/mfc/winapp.h"

#include "platform/mfc/wnd.h"

namespace
{
CWinApp* g_app = nullptr;
bool g_controlContainer = false;
}

CWinApp::CWinApp(const char* appName) : m_strAppName(appName)
{
    g_app = this;
    m_hInstance = GetModuleHandleA(nullptr);
    // A static object must not be deleted by the thread code.
    m_bAutoDelete = false;
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
    // The main thread's handle is a pseudo handle, not ours to close.
    m_hThread = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

BOOL CWinApp::Enable3dControls()
{
    m_3dControls = TRUE;
    return TRUE;
}

void AfxEnableControlContainer()
{
    g_controlContainer = true;
}

bool AfxControlContainerEnabled()
{
    return g_controlContainer;
}

void CWinApp::BeginWaitCursor()
{
    HCURSOR wait = ::LoadCursorA(nullptr, IDC_WAIT);
    HCURSOR before = ::SetCursor(wait);
    // Only the outermost call saves the cursor. A nested call finds the wait cursor in place, and
    // saving that would leave it on screen after the last EndWaitCursor.
    if (m_waitCursorCount++ == 0)
        m_cursorBeforeWait = before;
}

void CWinApp::EndWaitCursor()
{
    if (m_waitCursorCount == 0)
        return;
    if (--m_waitCursorCount == 0)
        ::SetCursor(m_cursorBeforeWait ? m_cursorBeforeWait : ::LoadCursorA(nullptr, IDC_ARROW));
}

CWaitCursor::CWaitCursor()
{
    if (CWinApp* app = AfxGetApp())
        app->BeginWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    if (CWinApp* app = AfxGetApp())
        app->EndWaitCursor();
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    if (CWinThread* thread = AfxGetThread())
    {
        // The calling thread's own window goes before the application's, which serves threads that
        // have none.
        if (thread->m_pMainWnd)
            return thread->m_pMainWnd;
    }
    return g_app ? g_app->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    return g_app ? g_app->m_hInstance : GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetInstanceHandle();
}

int AfxMessageBox(const char* text, UINT type)
{
    CWnd* main = AfxGetMainWnd();
    const char* caption = g_app && !g_app->m_strAppName.IsEmpty() ? g_app->m_strAppName.GetString() : nullptr;
    return ::MessageBoxA(main ? main->m_hWnd : nullptr, text, caption, type);
}

int AfxWinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int cmdShow)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    app->m_hInstance = instance;
    app->m_lpCmdLine = cmdLine ? cmdLine : "";
    app->m_nCmdShow = cmdShow;
    app->m_nThreadID = GetCurrentThreadId();
    app->m_hThread = GetCurrentThread();
    AfxSetThread(app);
    int code;
    try
    {
        // The base Run calls ExitInstance itself when its loop ends, so it is called here only
        // after a failed InitInstance.
        code = app->InitInstance() ? app->Run() : app->ExitInstance();
    }
    catch (...)
    {
        OutputDebugStringA("vorn: exception ended the application\n");
        code = -1;
    }
    AfxSetThread(nullptr);
    return code;
}
