/*
 * Gives the table overlays their link to the running program: the own chair and screen size
 * setting from the application object, the view and its measures from the main frame. Both are
 * looked up on each call, so nothing is cached, and a missing object gives chair -1 or a size of
 * 0. The other methods pass on to free functions of the same names.
 */
#include "game/common/table_overlay.h"

#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"
#include "framework/views/game_table_view.h"
#include "game/common/game_state_seats.h"
#include "platform/mfc/winthread.h"

namespace
{
int OwnChair()
{
    const CGameApp* app = dynamic_cast<CGameApp*>(AfxGetApp());
    return app ? app->GetChairNo() : -1;
}
}  // namespace

CGameTableView* CTableOverlay::GetTableView() const
{
    CWinThread* thread = AfxGetThread();
    CGameFrameWnd* frame = thread ? dynamic_cast<CGameFrameWnd*>(thread->m_pMainWnd) : nullptr;
    return frame ? frame->GetTableView() : nullptr;
}

int CTableOverlay::ChairToSeat(int chair) const
{
    // The leading :: is needed: without it the name would find this member, which takes only one
    // argument.
    return ::ChairToSeat(OwnChair(), chair);
}

int CTableOverlay::SeatToChair(int seat) const
{
    return ::SeatToChair(OwnChair(), seat);
}

int CTableOverlay::NextChair(int n) const
{
    return ::NextChair(n);
}

int CTableOverlay::PrevChair(int n) const
{
    return ::PrevChair(n);
}

int CTableOverlay::GetSideMargin() const
{
    const CGameApp* app = dynamic_cast<CGameApp*>(AfxGetApp());
    return ::GetSideMargin(app && app->IsSmallScreen());
}

int CTableOverlay::GetViewWidth() const
{
    const CGameTableView* view = GetTableView();
    return view ? view->GetViewWidth() : 0;
}

int CTableOverlay::GetViewHeight() const
{
    const CGameTableView* view = GetTableView();
    return view ? view->GetViewHeight() : 0;
}

int CTableOverlay::GetFontIndex(int seat) const
{
    return ::GetFontIndex(seat);
}

void CTableOverlay::GetAdjacentSeats(int seat, int* a, int* b) const
{
    ::GetAdjacentSeats(seat, a, b);
}
