#pragma once
// CTableView: the play area, a form on template 140 under the top advert.
// It owns the card area and the seat plates, runs the play flow and the
// turn clock's driver over them and receives the game's and the
// framework's table notifications. The game objects (state, connection)
// and the player's settings are handed to it by whoever builds the frame.
#include "framework/views/game_table_view.h"
#include "game/checkin/checkin_worker.h"
#include "game/common/checkin_state.h"
#include "game/common/table_play_flow.h"
#include "game/common/turn_clock_driver.h"
#include "game/net/card_game_panes.h"
#include "game/views/card_area.h"
#include "game/views/card_area_canvas.h"
#include "game/views/checkin_dlg.h"
#include "game/views/checkin_fail_dlg.h"
#include "game/views/member_popup.h"
#include "game/views/member_tip_dlg.h"
#include "game/views/result_dlg.h"
#include "game/views/roll_bar_dlg.h"
#include "game/views/seat_plate_overlay.h"
#include "game/views/table_buttons.h"
#include "game/views/table_marks.h"
#include "game/views/table_score_panel.h"
#include "game/views/wait_animation.h"

#include <memory>

class CCardGameConnection;
class CCardGameState;

// Timers of the view of its own (the others are the driver's and the deal's).
constexpr UINT_PTR TIMER_WATCH_REQUEST = 7;
constexpr UINT_PTR TIMER_NEXT_ROUND = 9;
constexpr UINT WATCH_REQUEST_MS = 15000;
constexpr UINT NEXT_ROUND_MS = 4000;

class CTableView : public CGameTableView,
                   public CCardGameTablePane,
                   public CTableCanvas,
                   public CTablePlayHost,
                   public CTurnClockHost
{
    DECLARE_DYNCREATE(CTableView)

public:
    CTableView();
    ~CTableView() override;

    // The client game state and the game's connection; none: the view
    // shows what it has and sends nothing.
    void AttachGame(CCardGameState* state, CCardGameConnection* connection);
    // The player's settings: the hand's sort order (0 large to small, 1
    // small to large, 2 by count) and whether a click takes the card's group.
    void SetPlaySettings(int sortFlag, bool selectSame);
    // The sort order after a sort button, into the settings that the
    // application saves and the settings dialog starts from.
    void OnSortFlagChanged(int sortFlag);

    CTablePlayFlow& GetPlayFlow() { return m_flow; }
    CResultDlg& GetResultDlg() { return *m_resultDlg; }
    CTurnClockDriver& GetClockDriver() { return m_driver; }

    // Notifications from the game's handler (the body checked there).
    void MarkPlayerReady(const unsigned char* body, int size) override;
    void OnGameStart() override;
    void OnCardsThrown(const unsigned char* body, int size) override;
    void OnPassed(const unsigned char* body, int size) override;
    void OnPointsTaken(const unsigned char* body, int size) override;
    void OnGameResult(const unsigned char* body, int size) override;
    void OnTableLayout(const unsigned char* body, int size) override;
    void OnHandShown(const unsigned char* body, int size) override;
    void OnCardsRevealed(const unsigned char* body, int size) override;
    void OnWatchPermission(const unsigned char* body, int size) override;
    void ArmNoStartCountdown() override;
    void HighlightReadyChair(int chair) override;
    void OnPlayerSatDown(const PlayerEntry& entry) override;
    void OnPlayerLeft(const PlayerEntry& entry) override;
    void OnMemberChanged(const unsigned char* body, int size) override;
    void ResetTable() override;

    // The entry into the table (WM_TABLE_ENTERED).
    void OnTableEntered();
    // The own moves (buttons, right click, automatic play, clock expiry).
    void Throw() override;
    void Pass() override;
    void ResetForNextRound();
    void SendReadyAgain();
    void OnClickStart();
    void OnClickWatchRequest();

    // The canvas of the card area and the seat plates.
    CWnd* GetCanvasWnd() override { return GetSafeHwnd() ? this : nullptr; }
    int GetViewWidth() override { return m_viewWidth; }
    int GetViewHeight() override { return m_viewHeight; }
    void OnDrawBackground(CDC* dc, const CRect& rect) override;
    void OnDrawBackground(CDC* dc, RECT* rect) override;
    CCardArea* GetCardArea() override { return &m_cardArea; }
    CSeatPlateOverlay* GetSeatPlates() override { return &m_plates; }
    const GameTableInfo* GetTableInfo() override;
    int GetOwnChair() override;
    int GetSortFlag() override { return m_sortFlag; }
    CString GetChairUserName(int chair) override;
    void PlayGameSound(int soundId, int flags) override;
    void OnDealFinished() override;
    void SendOnlineStatus(int status) override;
    void StartGameClock() override;
    // Shown on the own turn, their states as the turn allows.
    void ShowPlayButtons() override
    {
        ShowPlayButtons(true);
        UpdatePlayButtons();
    }
    void ShowSortButtons() override { ShowSortButtons(true); }

    // The play flow's host.
    CCardAreaModel& GetCardModel() override { return m_cardArea; }
    CTurnClock& GetClock() override { return m_plates.GetClock(); }
    bool IsWatching() override;
    bool IsThrowing() override;
    int GetTurnSeconds() override;
    bool IsSelectSame() override { return m_selectSame; }
    int SendThrow(const int* cards, int* returned, int* nextChair, int* leadFlag) override;
    int SendPass(int* nextChair, int* leadFlag) override;
    void Resync() override;
    void RepaintSeat(int seat) override { m_cardArea.RepaintSeat(seat); }
    void RepaintPlayedCards(int seat) override { m_cardArea.RepaintPlayedCards(seat); }
    void ErasePlayedArea(int seat) override { m_cardArea.ErasePlayedArea(seat); }
    void ErasePlayedCards(int seat) override { m_cardArea.ErasePlayedCards(seat); }
    void ClearPlayedExcept(int seat) override { m_cardArea.ClearPlayedExcept(seat); }
    void RepaintPlate(int seat) override { m_plates.RepaintPlate(seat); }
    void StartClock(int seat) override { m_plates.StartClock(seat); }
    void EraseClock(int seat) override { m_plates.EraseClock(seat); }
    void RepaintPointsCounter() override;
    void RepaintPlace(int chair) override;
    void RepaintReadyMarks() override { Invalidate(false); }
    void SortCardList(int* list, int n) override { m_cardArea.SortCardList(list, n); }
    void SortHandByCount(int seat) override { m_cardArea.SortHandByCount(seat); }
    void ArrangeThrownGroup(int seat, int* list, int n) override { m_cardArea.ArrangeThrownGroup(seat, list, n); }
    void PlayThrowSound(const int* list, int n, int flags) override { m_cardArea.PlayThrowSound(list, n, flags); }
    void ShowPlayButtons(bool show) override;
    void EnableThrowButton(bool enable) override;
    void UpdatePlayButtons() override;
    void OnTurnToOwnSeat(bool armAutoPass) override;
    void PauseAfterRaisedCards(int milliseconds) override;

    // The turn clock driver's host.
    void StartViewTimer(int id, int milliseconds) override;
    void KillViewTimer(int id) override;
    void RepaintClock() override { m_plates.RepaintClock(); }
    bool IsGameRunning() override { return GetGameClockTimer() != 0; }
    bool CanThrow() override { return m_flow.CanThrow(); }
    void SendTimeoutReport(int chair) override;
    void SendAutoThrow(int chair) override;
    void SendAutoPass(int chair) override;
    void RepaintBanner() override { Invalidate(false); }
    void EnableAutoPlayButton(bool enable) override;
    void AppendChatText(const char* text) override;

    void ShowSortButtons(bool show);

    // The skin's pictures and icons of the view's own marks and buttons;
    // the main frame calls it whenever a skin is applied.
    void LoadSkinImages();
    // The waiting animation: on while the server makes the players wait.
    void SetWaitAnimation(bool on) { m_wait.Set(on); }
    virtual void StartWaitAnimation();
    // The server placed the player at a random table: the wait is over.
    void OnRandomTableAssigned() override;
    // The banner in partial repaints that overlap it.
    void DrawBannerLayer(CDC* dc, const CRect& rect) override;
    // The score panel, over the background wherever a repaint meets it.
    void DrawScorePanelLayer(CDC* dc, const CRect& rect) override;
    // The game state's figures changed: the panel again on the screen.
    void DrawScorePanel();
    CRect GetPanelRect() const { return m_scorePanel.GetPanelRect(); }

    // The daily check-in and the membership purchase (table_view_checkin.cpp).
    void StartCheckIn();
    void QueueCheckIn();
    void OnClickCheckIn();
    CheckInState* GetCheckInState() override { return &m_checkIn; }
    void ShowCheckInButton(bool show) override;
    void RepaintCheckInButton() override;
    CRect GetCheckInButtonRect() const;
    void UpdateCheckInDialog();
    void ShowBuyMembership();
    // A seat's member icon (buttons 1200..1203): the member popup beside
    // it, or a visible popup closed.
    void OnClickMemberIcon(int seat);
    // The entry into the table: a seat's member icon shown or hidden.
    void ShowMemberIcon(int seat, bool show) override;
    // A member's bonus, announced on the roll bar.
    void ShowMemberBonus(const unsigned char* body, int size) override;
    CRollBarDlg& GetRollBar() { return m_rollBar; }
    CMemberTipDlg& GetMemberTip() { return m_memberTip; }
    // The check-in pop-ups from the skin just applied.
    void ReloadPopupSkins();
    CCheckInDlg& GetCheckInDlg() { return m_checkInDlg; }
    CCheckInFailDlg& GetCheckInFailDlg() { return m_checkInFailDlg; }
    CBuyMembershipPopup& GetBuyMembershipPopup() { return m_buyMembership; }

protected:
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    BOOL OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    int HandSlotAt(CPoint point);
    // The room's options and the screen's size into the card area.
    void TakeRoomSettings();
    // The start request with the own head record (written into record);
    // a refusal shows the connection's text and closes the client.
    bool SendStart(unsigned char* record);
    // The server hears that the own player is a member, when he is.
    void SendMemberNoticeIfMember();
    void ShowControl(int id, bool show);
    void SetSortFlag(int sortFlag);
    void OnSortButton(int id);
    void AfterSelectionChange();

    CCardArea m_cardArea;
    CSeatPlateOverlay m_plates;
    CTablePlayFlow m_flow;
    CTurnClockDriver m_driver;
    CCardGameState* m_state = nullptr;
    CCardGameConnection* m_connection = nullptr;
    int m_sortFlag = 0;
    bool m_selectSame = false;
    int m_lastResultFlags = 0;
    CTableButtons m_buttons{this};
    CTableMarks m_marks{this};
    CWaitAnimation m_wait{this};
    CScorePanel m_scorePanel;
    std::unique_ptr<CResultDlg> m_resultDlg;

    TableMarksState GetMarksState();

    // A parsed reply of the check-in worker (WM_CHECKIN_RESULT).
    void OnCheckInResult(int kind, CheckInResult* result);
    void QueryCheckIn(const CheckInResult& result);
    void DoCheckIn(const CheckInResult& result);
    CheckInState m_checkIn;
    CCheckInWorker m_checkInWorker;
    CCheckInDlg m_checkInDlg{&m_checkIn, [this] { QueueCheckIn(); }, [this] { ShowBuyMembership(); }};
    CCheckInFailDlg m_checkInFailDlg;
    CBuyMembershipPopup m_buyMembership;
    void StartMembership();
    void PlaceRollBar();
    void PlaceMemberControls();
    // The member icons of the member chairs; never the leaver's (leftChair,
    // -1 for none), whose entry may still carry the flag.
    void ShowMemberIcons(int leftChair);
    void HideMemberTip();
    CRollBarDlg m_rollBar;
    CMemberTipDlg m_memberTip;
};
