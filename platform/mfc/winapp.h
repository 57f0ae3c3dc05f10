#pragma once
// CWinApp: the one application object, a static object whose constructor
// registers it; AfxWinMain runs its InitInstance, its loop and ExitInstance.
#include "platform/mfc/cstring.h"
#include "platform/mfc/winthread.h"

class CWinApp : public CWinThread
{
public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    BOOL InitInstance() override;

    HCURSOR LoadCursor(UINT id) const { return ::LoadCursorA(m_hInstance, MAKEINTRESOURCEA(id)); }
    HCURSOR LoadStandardCursor(const char* id) const { return ::LoadCursorA(nullptr, id); }
    HICON LoadIcon(UINT id) const { return ::LoadIconA(m_hInstance, MAKEINTRESOURCEA(id)); }

    // The hourglass while the user-interface thread is blocked; calls nest.
    void BeginWaitCursor();
    void EndWaitCursor();

    // The system draws the 3-D faces of controls itself: this only records
    // that the program asked for them.
    BOOL Enable3dControls();
    BOOL Are3dControlsEnabled() const { return m_3dControls; }

    HINSTANCE m_hInstance = nullptr;
    // The command line behind the program's name, as the system passed it.
    const char* m_lpCmdLine = "";
    int m_nCmdShow = SW_SHOWNORMAL;
    CString m_strAppName;

private:
    BOOL m_3dControls = FALSE;
    int m_waitCursorCount = 0;
    HCURSOR m_cursorBeforeWait = nullptr;
};

// The wait cursor for the life of a scope.
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// Dialogs of this layer host any control of it; the switch only records that
// the program asked for containers, before its first dialog.
void AfxEnableControlContainer();
bool AfxControlContainerEnabled();
int AfxMessageBox(const char* text, UINT type = MB_OK);
// The body of WinMain: the exit code of the application's run.
int AfxWinMain(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int cmdShow);
