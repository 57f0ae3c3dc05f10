// The main window's play area: made in the left column, given the game and
// the player's settings, asked for the own hand.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "game/views/main_frame.h"

#include "game/common/game_state_seats.h"
#include "game/common/main_frame_layout.h"
#include "game/views/main_frame_make_pane.h"
#include "game/views/table_view.h"
#include "game/views/top_advert_view.h"
#include "support/log.h"

// This getter and the two below return the same view as different base classes. The conversion
// needs the full definition of CTableView, which main_frame.h only declares, so they have to stay
// in a file that includes table_view.h.
CGameTableView* CMainFrame::GetTableView()
{
    return m_pTableView;
}

CWnd* CMainFrame::GetTableWnd() const
{
    return m_pTableView;
}

CCardGameTablePane* CMainFrame::GetTablePane() const
{
    return m_pTableView;
}

int CMainFrame::GetOwnHandCount() const
{
    // The own hand lies at the bottom seat.
    return m_pTableView ? m_pTableView->GetCardArea()->GetHandCount(SEAT_BOTTOM) : 0;
}

void CMainFrame::AttachGameToTable(CCardGameState* state, CCardGameConnection* connection)
{
    if (m_pTableView)
        m_pTableView->AttachGame(state, connection);
}

void CMainFrame::ApplyPlaySettings(int sortFlag, bool selectSame)
{
    if (!m_pTableView)
        return;
    // The new sorting and selection are set first, so that the repaint asked for next already uses
    // them.
    m_pTableView->SetPlaySettings(sortFlag, selectSame);
    m_pTableView->Invalidate(true);
}

void CMainFrame::ReloadTableSkin()
{
    // The view object can exist without a window, so both are tested.
    if (m_pTableView && m_pTableView->GetSafeHwnd())
        m_pTableView->LoadSkinImages();
}

bool CMainFrame::CreateLeftPanes(CCreateContext*, int leftWidth, int screenHeight)
{
    // Two rows, under the id of the outer splitter's cell (0, 0), so that the outer splitter
    // treats it as its left pane.
    if (!m_wndLeftSplitter.CreateStatic(&m_wndSplitter, 2, 1, WS_CHILD | WS_VISIBLE, m_wndSplitter.IdFromRowCol(0, 0)))
    {
        LogWriteLine("the left splitter could not be created");
        return false;
    }
    m_pTopAdvertView = MakeSplitterPane<CTopAdvertView>(m_wndLeftSplitter, 0, 0, leftWidth, TOP_ADVERT_HEIGHT);
    // The play area takes the screen's height without the advert strip: for a strip of 100 on a
    // screen of 768 it would be 668.
    m_pTableView =
        MakeSplitterPane<CTableView>(m_wndLeftSplitter, 1, 0, leftWidth, screenHeight - TOP_ADVERT_HEIGHT);
    if (!m_pTopAdvertView || !m_pTableView)
    {
        LogWriteLine("a pane of the left column could not be created");
        return false;
    }
    return true;
}
