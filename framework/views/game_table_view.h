#pragma once
// CGameTableView: the base of the play area. It paints the table cloth
// stretched to the view (or a plain colour), sets the cursor of the
// current cursor mode, runs the game clock on its own window and the start
// deadline on the main window, offers the framework's table requests and
// receives the table notifications of the dispatcher, which do nothing here
// and which the game overrides. The pane interface is a virtual base, so
// that a game interface deriving from it (virtually) joins this one.
#include "framework/net/game_notify_handler_panes.h"
#include "framework/views/game_form_view.h"

// The game clock, on the view; it runs while a game is being played.
constexpr UINT_PTR IDT_GAME_CLOCK = 1000;
// The start deadline, on the main window, whose timer handler ends it.
constexpr UINT_PTR IDT_START_DEADLINE = 1005;

class CGameTableView : public CGameFormView, public virtual CGameTableNotifyPane
{
    DECLARE_DYNAMIC(CGameTableView)

public:
    explicit CGameTableView(UINT templateId);
    ~CGameTableView() override;

    void OnInitialUpdate() override;

    virtual void StartGameClock();
    virtual void StopGameClock();
    // The dispatcher's notifications (CGameTableNotifyPane): nothing here.
    // Drawn after PaintBackground by the game's drawing.
    virtual void OnDrawBackground(CDC* dc, RECT* rect);
    virtual void ChangeTable();
    virtual void RequestRandomTable();
    virtual int RestartNoStartCountdown();
    // After a successful entry: sets the deadline's length; starts nothing.
    virtual void ArmNoStartCountdown();
    // Stops a running countdown, then starts it on the main window when
    // the room has a deadline. The timer id, or 0 when none was started.
    virtual int StartNoStartCountdown();
    virtual void StopNoStartCountdown();
    virtual void RequestLowIncomeConfig(int value);
    virtual void TakeLowIncome(int value, int kind);
    virtual void TakeLowIncomeEx(int value, int kind);

    int GetViewWidth() const { return m_viewWidth; }
    int GetViewHeight() const { return m_viewHeight; }
    // The table cloth stretched to the view size; TRUE when it was made.
    BOOL RebuildBackground();
    // The stretched cloth under rect, or the background colour without one.
    void PaintBackground(CDC* dc, RECT* rect);

    int GetCursorMode() const { return m_cursorMode; }
    void SetCursorMode(int mode) { m_cursorMode = mode; }
    COLORREF GetBackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(COLORREF color) { m_backgroundColor = color; }
    // The view owns the cloth from here on; the previous one is deleted.
    void SetBackgroundBitmap(HBITMAP bitmap);
    HBITMAP GetBackgroundBitmap() const { return m_backgroundBitmap; }
    HBITMAP GetStretchedBackground() const { return m_stretchedBitmap; }
    // IDT_GAME_CLOCK while the game clock runs, else 0.
    UINT_PTR GetGameClockTimer() const { return m_gameClockTimer; }
    int GetNoStartCountdownTimer() const { return m_countdownTimer; }
    int GetNoStartCountdownSeconds() const { return m_countdownSeconds; }
    // The main window's timer handler, when the deadline has fired.
    void ClearNoStartCountdownTimer() { m_countdownTimer = 0; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    // The form view's handler; on a change the view is invalidated and
    // the cloth rebuilt. TRUE when the size changed; the game's size
    // handler calls it.
    BOOL OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    // The room's switches; false without an application object.
    bool GetRoomFlags(struct TableRoomFlags& flags);

    int m_cursorMode = 0;
    COLORREF m_backgroundColor = 0;
    HBITMAP m_backgroundBitmap = nullptr;
    HBITMAP m_stretchedBitmap = nullptr;
    HCURSOR m_handCursor = nullptr;
    HCURSOR m_arrowCursor = nullptr;
    HCURSOR m_moveCursor = nullptr;
    UINT_PTR m_gameClockTimer = 0;
    int m_countdownTimer = 0;
    int m_countdownSeconds = 0;
};
