#include "game/app/card_game_app.h"

#include "framework/app/game_doc.h"
#include "game/views/main_frame.h"
#include "game/views/table_view.h"
#include "platform/mfc/doc_template.h"
#include "support/log.h"

namespace
{
// The main window's resources: its icon.
const UINT kMainResource = 128;
}

BOOL CCardGameApp::CreateMainWindow()
{
    m_docTemplate = std::make_unique<CSingleDocTemplate>(kMainResource, RUNTIME_CLASS(CGameDoc),
                                                         RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CGameView));
    // The frame is shown maximised when the empty document is made.
    m_nCmdShow = SW_SHOWMAXIMIZED;
    if (!m_docTemplate->OpenDocumentFile(nullptr) || !m_pMainWnd)
    {
        LogWriteLine("main window could not be created");
        return FALSE;
    }
    CWnd* frame = m_pMainWnd;
    AnnounceMainWindow(frame);

    // Its normal place is the work area too: where no window manager
    // maximises it, it takes the work area all the same.
    RECT work = {};
    WINDOWPLACEMENT place = {};
    place.length = sizeof place;
    if (::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) && ::GetWindowPlacement(frame->m_hWnd, &place))
    {
        place.rcNormalPosition = work;
        place.showCmd = SW_SHOWNORMAL;
        ::SetWindowPlacement(frame->m_hWnd, &place);
    }
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->UpdateWindow();
    frame->SetForegroundWindow();
    frame->SetWindowText(GetWindowTitle());
    // Topmost and at once not, so that it comes in front of the hall.
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE;
    frame->SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, keep);
    frame->SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, keep);
    return TRUE;
}

void RepaintTableScorePanel()
{
    CMainFrame* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (CTableView* view = frame ? frame->GetGameTableView() : nullptr)
        view->DrawScorePanel();
}
