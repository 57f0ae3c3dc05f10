// The smallest game on the framework: it starts as the game will, shows a
// window that stands for the main frame, and at once runs the frame's exit
// sequence: report to the hall, stop the communication thread, end.
#include "framework/app/game_app.h"

#include "support/log.h"

namespace
{
const UINT WM_TEST_CLOSE = WM_APP + 1;

class CTestGameApp : public CGameApp
{
public:
    CTestGameApp() : CGameApp("Vorn", 31377, 4, 1) {}

    CGameConnection* GetConnection() override { return &m_connection; }

    BOOL InitInstance() override
    {
        if (!CGameApp::InitInstance())
            return FALSE;
        m_window = ::CreateWindowExA(0, "STATIC", GetWindowTitle(), WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                     nullptr, m_hInstance, nullptr);
        LogWrite("main window created: %d", m_window ? 1 : 0);
        ::PostThreadMessageA(m_nThreadID, WM_TEST_CLOSE, 0, 0);
        return TRUE;
    }

    BOOL OnThreadMessage(MSG* msg) override
    {
        if (msg->message != WM_TEST_CLOSE)
            return CGameApp::OnThreadMessage(msg);
        CloseConnection();
        ReportToHall(m_window);
        StopCommThread();
        ::DestroyWindow(m_window);
        LogWriteLine("main window closed");
        ::PostQuitMessage(0);
        return TRUE;
    }

private:
    CGameConnection m_connection{nullptr, 0, 0, 0};
    HWND m_window = nullptr;
};

CTestGameApp theApp;
}

// The library's WinMain sits in a static library that the start-up code
// would look for only after it; this program names its own.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int cmdShow)
{
    return AfxWinMain(instance, previous, cmdLine, cmdShow);
}
