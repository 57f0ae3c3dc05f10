// The play area's turn clock and automatic play: each tick of the clock,
// the clock running out (the time-out report for a late player, the move the
// own client makes for the player just before it, the own forced move),
// automatic play of the own hand with its count, warning and mouse lock,
// and the automatic pass. The table view owns one, passes its timers to
// OnTimer and tells it of the turn's moves; everything it does on the table
// goes through CTurnClockHost.
#pragma once

#include "game/common/card_area_model.h"
#include "game/common/turn_clock.h"

// Timers of the play area's window that the driver runs.
constexpr int TIMER_GAME_CLOCK = 1000;    // 1000 ms, repeating, started by the game clock
constexpr int TIMER_AUTO_PASS = 8;        // 100 ms
constexpr int TIMER_NEIGHBOUR_MOVE = 11;  // 5000 ms
constexpr int TIMER_AUTO_PLAY = 20;       // 1700 ms
constexpr int TIMER_TIMEOUT_REPORT = 25;  // 3000 ms
constexpr int AUTO_PASS_MS = 100;
constexpr int NEIGHBOUR_MOVE_MS = 5000;
constexpr int AUTO_PLAY_MS = 1700;
constexpr int TIMEOUT_REPORT_MS = 3000;
// Seconds the own clock gets while automatic play is about to move.
constexpr int AUTO_PLAY_SECONDS = 30;
// From this many forced automatic plays in a round, clicks no longer end it.
constexpr int AUTO_PLAY_LOCK_COUNT = 4;
constexpr int AUTO_PLAY_WARN_COUNT = 3;
constexpr int AUTO_PLAY_BUTTON = 1025;

// The chat warning at the third forced automatic play.
extern const char* const AUTO_PLAY_WARNING;

class CTurnClockHost
{
public:
    virtual ~CTurnClockHost() = default;
    virtual void StartViewTimer(int id, int milliseconds) = 0;
    virtual void KillViewTimer(int id) = 0;
    virtual void RepaintClock() = 0;
    virtual void PlayGameSound(int soundId, int flags) = 0;
    virtual bool IsWatching() = 0;
    // The game clock runs (a game is on).
    virtual bool IsGameRunning() = 0;
    // The table status has TS_THROWING.
    virtual bool IsThrowing() = 0;
    virtual int GetOwnChair() = 0;
    // The play flow's own moves.
    virtual bool CanThrow() = 0;
    virtual void Throw() = 0;
    virtual void Pass() = 0;
    // One-way requests; their failures are not reported.
    virtual void SendTimeoutReport(int chair) = 0;
    virtual void SendAutoThrow(int chair) = 0;
    virtual void SendAutoPass(int chair) = 0;
    // The automatic-play banner, button 1025, the play buttons, the chat.
    virtual void RepaintBanner() = 0;
    virtual void EnableAutoPlayButton(bool enable) = 0;
    virtual void ShowPlayButtons() = 0;
    virtual void AppendChatText(const char* text) = 0;
};

class CTurnClockDriver
{
public:
    CTurnClockDriver(CTurnClockHost* host, CTurnClock* clock, CCardAreaModel* area);

    // A timer of the play area; false when it is not one of the driver's.
    bool OnTimer(int id);
    void OnClockTick();
    void OnClockExpired();
    void AutoPlayStep();

    // Button 1025.
    void OnClickAutoPlay();
    // A mouse press in the play area: true when it is to be ignored (the
    // lock); otherwise automatic play goes off first if it was on.
    bool OnMousePress();
    bool IsMouseLocked();

    // The turn reached the own seat (after the own pass, another seat's
    // throw or pass).
    void OnTurnToOwnSeat();
    // Another seat threw or passed.
    void OnOtherSeatThrew();
    void OnOtherSeatPassed();
    // The card area's automatic pass, when the turn reaches the own seat
    // while following.
    void ArmAutoPass();
    void StopNeighbourTimer();
    void StopAutoPassTimer();
    // A new round: the forced count starts again; a result ends automatic play.
    void ResetTable();
    void OnGameResult();

    int GetAutoPlayCount() const { return m_autoPlayCount; }
    int GetTimedOutChair() const { return m_timedOutChair; }
    bool IsTimerSet(int id) const;

private:
    void StartTimer(int id, int ms, bool* handle);
    void KillTimer(int id, bool* handle);
    void SwitchAutoPlayOn();
    void SwitchAutoPlayOff();
    void OnTimeoutReportTimer();
    void OnNeighbourTimer();
    void OnAutoPlayTimer();
    void OnAutoPassTimer();

    CTurnClockHost* m_host;
    CTurnClock* m_clock;
    CCardAreaModel* m_area;
    int m_timedOutChair = -1;
    int m_autoPlayCount = 0;
    bool m_reportTimer = false;
    bool m_autoPlayTimer = false;
    bool m_neighbourTimer = false;
    bool m_autoPassTimer = false;
};
