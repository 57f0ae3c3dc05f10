// The start deadline: its timer lives on the main window, so it survives
// the view's own timers; the main window's timer handler ends it.
#include "framework/app/game_app.h"

#include "framework/views/game_table_view.h"

#include "framework/views/common/table_view_rules.h"

void CGameTableView::ArmNoStartCountdown()
{
    TableRoomFlags room;
    if (GetRoomFlags(room) && NoStartDeadlineSeconds(room) > 0)
        m_countdownSeconds = NoStartDeadlineSeconds(room);
}

int CGameTableView::RestartNoStartCountdown()
{
    return StartNoStartCountdown();
}

int CGameTableView::StartNoStartCountdown()
{
    StopNoStartCountdown();
    TableRoomFlags room;
    CWnd* main = AfxGetMainWnd();
    if (!GetRoomFlags(room) || !NoStartCountdownRuns(room, m_countdownSeconds) || !main || !main->GetSafeHwnd())
        return 0;
    m_countdownTimer = static_cast<int>(
        ::SetTimer(main->GetSafeHwnd(), IDT_START_DEADLINE, static_cast<UINT>(m_countdownSeconds) * 1000u, nullptr));
    return m_countdownTimer;
}

void CGameTableView::StopNoStartCountdown()
{
    if (m_countdownTimer <= 0)
        return;
    if (CWnd* main = AfxGetMainWnd())
        ::KillTimer(main->GetSafeHwnd(), static_cast<UINT_PTR>(m_countdownTimer));
    m_countdownTimer = 0;
}
