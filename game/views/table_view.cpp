// The play area as a window: creation, the canvas of the card area and the
// plates, the hosts of the play flow and the turn clock, drawing and timers.
#include "framework/app/game_app.h"

#include "game/views/table_view.h"

#include "framework/app/game_frame_wnd.h"
#include "game/views/table_view_state.h"
#include "game/net/card_game_connection.h"
#include "game/views/table_view_ids.h"
#include "platform/skin/skin_api.h"

// The framework can create the view from its run-time class, which needs a constructor without
// arguments; the game is therefore handed over later, through AttachGame.
IMPLEMENT_DYNCREATE(CTableView, CGameTableView)

CTableView::CTableView()
    : CGameTableView(IDD_TABLE_VIEW), m_cardArea(this), m_plates(this), m_flow(this),
      m_driver(this, &m_plates.GetClock(), &m_cardArea),
      m_resultDlg(std::make_unique<CResultDlg>(this, [this] { ResetForNextRound(); }))
{
}

CTableView::~CTableView() = default;

// GetTableInfo, IsThrowing and GetTurnSeconds read the game through this state pointer.
void CTableView::AttachGame(CCardGameState* state, CCardGameConnection* connection)
{
    m_state = state;
    m_connection = connection;
}

// Only stores the values; the sort buttons follow a new flag at the next ShowSortButtons.
void CTableView::SetPlaySettings(int sortFlag, bool selectSame)
{
    m_sortFlag = sortFlag;
    m_selectSame = selectSame;
}

void CTableView::OnInitialUpdate()
{
    CGameTableView::OnInitialUpdate();
    // The room's settings and the watching flag go in before the three layout resets, so that
    // these start from current values.
    TakeRoomSettings();
    m_cardArea.SetWatching(IsWatching());
    m_cardArea.ResetDeckLayout();
    m_cardArea.ResetHandLayout();
    m_cardArea.ResetPlayedLayout();
    m_plates.ClearClock();
    // Attach must precede LoadIcons, which skips buttons that have no window yet.
    m_buttons.Attach();
    // The skin came before the buttons were bound.
    m_buttons.LoadIcons();
    StartMembership();
    StartCheckIn();
}

void CTableView::TakeRoomSettings()
{
    // The card area judges throws and lays out the hands as the room does.
    CGameApp* app = GetApp();
    m_cardArea.SetRoomOptions(app ? app->GetRoomOptions() : 0);
    m_cardArea.SetSmallScreen(app && app->IsSmallScreen());
}

const GameTableInfo* CTableView::GetTableInfo()
{
    return StateTableInfo(m_state);
}

int CTableView::GetOwnChair()
{
    CGameApp* app = GetApp();
    return app ? app->GetChairNo() : -1;
}

bool CTableView::IsWatching()
{
    CGameApp* app = GetApp();
    return app && app->IsWatching();
}

bool CTableView::IsThrowing()
{
    return StateIsThrowing(m_state);
}

int CTableView::GetTurnSeconds()
{
    return StateTurnSeconds(m_state);
}

CString CTableView::GetChairUserName(int chair)
{
    CGameApp* app = GetApp();
    return app ? app->GetChairUserName(chair) : CString();
}

void CTableView::PlayGameSound(int soundId, int flags)
{
    if (CGameApp* app = GetApp())
        app->PlayGameSound(soundId, flags);
}

void CTableView::StartGameClock()
{
    CGameTableView::StartGameClock();
}

void CTableView::OnDrawBackground(CDC* dc, RECT* rect)
{
    // The wait display is drawn as part of the background, so the panel, plates and cards come to
    // lie over it.
    PaintBackground(dc, rect);
    m_wait.Draw(dc);
}

void CTableView::OnDrawBackground(CDC* dc, const CRect& rect)
{
    // The other overload takes a pointer to a changeable RECT, so it gets a copy and the caller's
    // rectangle stays as it was.
    RECT r = rect;
    OnDrawBackground(dc, &r);
}

void CTableView::OnDraw(CDC* dc)
{
    if (m_viewWidth <= 0 || m_viewHeight <= 0)
        return;
    // One memory picture of the whole play area, copied once.
    m_memDC.DeleteDC();
    // The DC was deleted first because a bitmap still selected into a DC cannot be deleted.
    m_memBitmap.DeleteObject();
    if (!m_memDC.CreateCompatibleDC(dc) || !m_memBitmap.CreateCompatibleBitmap(dc, m_viewWidth, m_viewHeight))
        return;
    // The bitmap stays selected and both objects are members, because the skin library is given
    // this DC below and uses the picture after this call.
    m_memDC.SelectObject(&m_memBitmap);
    RECT all = {0, 0, m_viewWidth, m_viewHeight};
    OnDrawBackground(&m_memDC, &all);
    DrawScorePanelLayer(&m_memDC, CRect(all));
    m_cardArea.DrawDeck(&m_memDC);
    // Each kind of thing has its own loop over the seats: all plates, then all hands, then all
    // played cards. In a single loop, the plate of one seat could cover the cards of an earlier
    // one.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        m_plates.DrawPlate(&m_memDC, seat);
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        m_cardArea.DrawHand(&m_memDC, seat);
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        m_cardArea.DrawPlayedCards(&m_memDC, seat);
    m_plates.DrawClock(&m_memDC);
    m_marks.Draw(&m_memDC, GetMarksState());
    dc->BitBlt(0, 0, m_viewWidth, m_viewHeight, &m_memDC, 0, 0, SRCCOPY);
    // Skinned controls draw over the same picture.
    skinppSetBackgroundDC(m_hWnd, m_memDC.GetSafeHdc());
}

BOOL CTableView::OnSize(UINT type, int cx, int cy)
{
    if (!CGameTableView::OnSize(type, cx, cy))
        return FALSE;
    m_buttons.Place(m_viewWidth, m_viewHeight, !IsWatching());
    if (CWnd* checkIn = GetDlgItem(IDC_TV_CHECKIN))
        checkIn->MoveWindow(GetCheckInButtonRect(), false);
    PlaceRollBar();
    PlaceMemberControls();
    return TRUE;
}

void CTableView::OnTimer(UINT_PTR id)
{
    // The driver sees each timer first, and the wait display only those the driver did not take.
    // What neither takes goes on to the view's own timers and then to the base class.
    if (m_driver.OnTimer(static_cast<int>(id)) || m_wait.OnTimer(id))
        return;
    switch (id)
    {
    case TIMER_WATCH_REQUEST:
        // A window timer repeats until it is killed, so this one is stopped on its first tick to
        // act only once.
        KillTimer(id);
        if (CWnd* button = GetDlgItem(IDC_TV_WATCH_REQUEST))
            button->EnableWindow(true);
        return;
    // The result dialog's callback leads to the same reset, so a round can be cleared by either
    // way.
    case TIMER_NEXT_ROUND:
        KillTimer(id);
        ResetForNextRound();
        return;
    default:
        CGameTableView::OnTimer(id);
    }
}

void CTableView::OnDestroy()
{
    // The clock is stopped while the window still exists, before the base class handles the
    // destruction.
    StopGameClock();
    CGameTableView::OnDestroy();
}

// Starting an id that is already running replaces that timer, so its interval begins again.
void CTableView::StartViewTimer(int id, int milliseconds)
{
    SetTimer(static_cast<UINT_PTR>(id), static_cast<UINT>(milliseconds));
}

void CTableView::KillViewTimer(int id)
{
    KillTimer(static_cast<UINT_PTR>(id));
}

void CTableView::ShowControl(int id, bool show)
{
    HWND control = ::GetDlgItem(m_hWnd, id);
    if (!control)
        return;
    if (!show)
        skinppBeforeHide(control);
    ::ShowWindow(control, show ? SW_SHOW : SW_HIDE);
}

void CTableView::ShowPlayButtons(bool show)
{
    m_buttons.ShowPlayButtons(show, IsWatching());
}

void CTableView::ShowSortButtons(bool show)
{
    // The visible direction button names the order the hand shows.
    m_buttons.ShowSortButtons(show, IsWatching(), m_sortFlag);
}

void CTableView::EnableThrowButton(bool enable)
{
    if (CWnd* button = GetDlgItem(IDC_TV_THROW))
        button->EnableWindow(enable);
}

// Asks the flow anew each time, so it has to be called after any change that affects what may be
// thrown or passed.
void CTableView::UpdatePlayButtons()
{
    EnableThrowButton(m_flow.CanThrow());
    if (CWnd* button = GetDlgItem(IDC_TV_PASS))
        button->EnableWindow(m_flow.CanPass());
}

void CTableView::EnableAutoPlayButton(bool enable)
{
    if (CWnd* button = GetDlgItem(IDC_TV_AUTO_PLAY))
        button->EnableWindow(enable);
}

void CTableView::AppendChatText(const char* text)
{
    ::AppendChatText(text);
}

void CTableView::RepaintPointsCounter()
{
    // In a view 800 pixels wide this is x from 728 to 800 and y from 2 to 30.
    const RECT counter = {m_viewWidth - 72, 2, m_viewWidth, 30};
    InvalidateRect(&counter, false);
}

void CTableView::RepaintPlace(int chair)
{
    // A chair outside 0..3 gives an empty rectangle, which repaints nothing; a null pointer would
    // repaint the whole view.
    const CRect place = m_marks.GetPlaceRectOfChair(chair);
    InvalidateRect(&place, false);
}

void CTableView::PauseAfterRaisedCards(int milliseconds)
{
    // Sleep blocks this thread, so the pending repaint must be done first or the raised cards
    // would show only after the pause. Input and timers of the thread wait as well.
    UpdateWindow();
    ::Sleep(static_cast<DWORD>(milliseconds));
}

void CTableView::OnTurnToOwnSeat(bool armAutoPass)
{
    // Armed first, so that the setting is in place when the driver handles the turn.
    if (armAutoPass)
        m_driver.ArmAutoPass();
    m_driver.OnTurnToOwnSeat();
}

LRESULT CTableView::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_TABLE_ENTERED)
    {
        OnTableEntered();
        return 0;
    }
    // The second parameter carries a pointer, so the sender must be in this process and the result
    // must still exist when the message is handled.
    if (msg == WM_CHECKIN_RESULT)
    {
        OnCheckInResult(static_cast<int>(wp), reinterpret_cast<CheckInResult*>(lp));
        return 0;
    }
    return CGameTableView::WindowProc(msg, wp, lp);
}
