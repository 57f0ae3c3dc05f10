#include "game/app/card_game_app.h"

#include "framework/app/game_frame_wnd.h"
#include "support/log.h"

BOOL CCardGameApp::CreateMainWindow()
{
    m_mainFrame = std::make_unique<CGameFrameWnd>();
    if (!m_mainFrame->CreateFrame(GetWindowTitle()))
    {
        LogWriteLine("main window could not be created");
        m_mainFrame.reset();
        return FALSE;
    }
    m_pMainWnd = m_mainFrame.get();
    m_nCmdShow = SW_SHOWMAXIMIZED;
    AnnounceMainWindow(m_mainFrame.get());

    m_mainFrame->ShowWindow(SW_SHOWMAXIMIZED);
    m_mainFrame->UpdateWindow();
    m_mainFrame->SetForegroundWindow();
    m_mainFrame->SetWindowText(GetWindowTitle());
    // Topmost and at once not, so that it comes in front of the hall.
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE;
    m_mainFrame->SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, keep);
    m_mainFrame->SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, keep);
    return TRUE;
}
