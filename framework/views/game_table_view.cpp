// The application's header brings the socket headers before <windows.h>.
#include "framework/app/game_app.h"

#include "framework/views/game_table_view.h"

#include "framework/views/common/table_view_rules.h"

IMPLEMENT_DYNAMIC(CGameTableView, CGameFormView)

// The three cursors are the system's shared ones: they are never destroyed.
CGameTableView::CGameTableView(UINT templateId)
    : CGameFormView(templateId), m_handCursor(::LoadCursor(nullptr, IDC_HAND)),
      m_arrowCursor(::LoadCursor(nullptr, IDC_ARROW)), m_moveCursor(::LoadCursor(nullptr, IDC_SIZEALL))
{
}

// The view owns both handles: the cloth given to SetBackgroundBitmap and the copy that
// RebuildBackground stretched from it.
CGameTableView::~CGameTableView()
{
    if (m_backgroundBitmap)
        ::DeleteObject(m_backgroundBitmap);
    if (m_stretchedBitmap)
        ::DeleteObject(m_stretchedBitmap);
}

void CGameTableView::DoDataExchange(CDataExchange* dx)
{
    CGameFormView::DoDataExchange(dx);
}

void CGameTableView::OnInitialUpdate()
{
    CGameFormView::OnInitialUpdate();
    // The play area never scrolls.
    SetScrollSizes(MM_TEXT, SIZE{0, 0});
}

// Without an application object flags stays as the caller made it, so callers test the result
// before using it.
bool CGameTableView::GetRoomFlags(TableRoomFlags& flags)
{
    CGameApp* app = GetApp();
    if (!app)
        return false;
    flags.randomSeat = app->IsRandomSeatRoom() != FALSE;
    flags.configBit1 = app->HasRoomConfigBit1() != FALSE;
    flags.configBit7 = app->HasRoomConfigBit7() != FALSE;
    return true;
}

void CGameTableView::StartGameClock()
{
    // Ending a running clock first makes a restart begin with a full second.
    StopGameClock();
    m_gameClockTimer = SetTimer(IDT_GAME_CLOCK, 1000);
}

void CGameTableView::StopGameClock()
{
    // A zero id means that no clock runs, which makes a second stop harmless.
    if (m_gameClockTimer)
        KillTimer(m_gameClockTimer);
    m_gameClockTimer = 0;
}

void CGameTableView::OnDrawBackground(CDC*, RECT*)
{
}

BOOL CGameTableView::OnSetCursor(CWnd*, UINT, UINT)
{
    switch (m_cursorMode)
    {
    case TABLE_CURSOR_ARROW:
        ::SetCursor(m_arrowCursor);
        break;
    case TABLE_CURSOR_HAND:
        ::SetCursor(m_handCursor);
        break;
    case TABLE_CURSOR_MOVE:
        ::SetCursor(m_moveCursor);
        break;
    default:
        break;
    }
    // TRUE ends the cursor handling here; otherwise the default handling could put the window's
    // own cursor back. An unlisted mode leaves the present cursor as it is.
    return TRUE;
}

BOOL CGameTableView::OnSize(UINT type, int cx, int cy)
{
    if (!CGameFormView::OnSize(type, cx, cy))
        return FALSE;
    const RECT all = {0, 0, cx, cy};
    InvalidateRect(&all, true);
    // Invalidating only queues the painting, so the new copy is made before the next paint needs
    // it. Its size comes from m_viewWidth and m_viewHeight, not from cx and cy.
    RebuildBackground();
    return TRUE;
}

void CGameTableView::OnDestroy()
{
    CGameFormView::OnDestroy();
}
