// The clock's ticks, its running out and the timers that follow it.
#include "game/common/turn_clock_driver.h"

#include "game/common/game_state_seats.h"

const char* const AUTO_PLAY_WARNING = "系统：您已第三次托管，本盘若再次托管，不可取消\n";

namespace
{
constexpr int COUNTDOWN_SOUND_FLAGS = 1;
}

CTurnClockDriver::CTurnClockDriver(CTurnClockHost* host, CTurnClock* clock, CCardAreaModel* area)
    : m_host(host), m_clock(clock), m_area(area)
{
}

// The handle records that the timer is on, for KillTimer, IsTimerSet and the handlers that test
// it.
void CTurnClockDriver::StartTimer(int id, int ms, bool* handle)
{
    m_host->StartViewTimer(id, ms);
    *handle = true;
}

// With the flag cleared, the neighbour, automatic play and automatic pass handlers ignore a tick
// that still arrives after the kill.
void CTurnClockDriver::KillTimer(int id, bool* handle)
{
    if (!*handle)
        return;
    m_host->KillViewTimer(id);
    *handle = false;
}

bool CTurnClockDriver::IsTimerSet(int id) const
{
    switch (id)
    {
    case TIMER_TIMEOUT_REPORT: return m_reportTimer;
    case TIMER_AUTO_PLAY: return m_autoPlayTimer;
    case TIMER_NEIGHBOUR_MOVE: return m_neighbourTimer;
    case TIMER_AUTO_PASS: return m_autoPassTimer;
    default: return false;
    }
}

bool CTurnClockDriver::OnTimer(int id)
{
    switch (id)
    {
    case TIMER_GAME_CLOCK: OnClockTick(); return true;
    case TIMER_TIMEOUT_REPORT: OnTimeoutReportTimer(); return true;
    case TIMER_NEIGHBOUR_MOVE: OnNeighbourTimer(); return true;
    case TIMER_AUTO_PLAY: OnAutoPlayTimer(); return true;
    case TIMER_AUTO_PASS: OnAutoPassTimer(); return true;
    default: return false;
    }
}

// A stopped clock, or one already at 0, asks for no repaint and ends here, so running out is
// handled once.
void CTurnClockDriver::OnClockTick()
{
    const ClockTick tick = m_clock->Tick();
    if (!tick.repaint)
        return;
    m_host->RepaintClock();
    if (tick.sound)
        m_host->PlayGameSound(tick.sound, COUNTDOWN_SOUND_FLAGS);
    if (tick.expired)
        OnClockExpired();
}

// Nothing is forced for a watcher or outside the throwing phase. For another seat only timers
// start, which leaves a late move time to arrive; for the own seat the move is made at once.
void CTurnClockDriver::OnClockExpired()
{
    m_host->RepaintClock();
    if (m_host->IsWatching() || !m_host->IsGameRunning() || !m_host->IsThrowing())
        return;
    const int seat = m_clock->GetClockSeat();
    if (seat == SEAT_LEFT || seat == SEAT_TOP || seat == SEAT_RIGHT)
    {
        m_timedOutChair = SeatToChair(m_host->GetOwnChair(), seat);
        StartTimer(TIMER_TIMEOUT_REPORT, TIMEOUT_REPORT_MS, &m_reportTimer);
        // The player just before the own one: the own client moves for him.
        if (seat == SEAT_LEFT)
            StartTimer(TIMER_NEIGHBOUR_MOVE, NEIGHBOUR_MOVE_MS, &m_neighbourTimer);
        return;
    }
    if (seat != SEAT_BOTTOM)
        return;
    // A leader cannot pass, so the last card is selected and thrown; a follower passes.
    if (m_clock->IsLead())
    {
        m_area->SelectLastCard(SEAT_BOTTOM);
        m_host->Throw();
    }
    else
    {
        m_host->Pass();
    }
    // Only a run-out without automatic play counts as forced. The third one brings the warning,
    // and the test for equality keeps a fourth from repeating it.
    if (m_clock->IsAutoPlay())
        return;
    ++m_autoPlayCount;
    SwitchAutoPlayOn();
    if (m_autoPlayCount == AUTO_PLAY_WARN_COUNT)
        m_host->AppendChatText(AUTO_PLAY_WARNING);
}

// The chair test drops the report when OnOtherSeatThrew or ResetTable has set the chair to -1.
void CTurnClockDriver::OnTimeoutReportTimer()
{
    KillTimer(TIMER_TIMEOUT_REPORT, &m_reportTimer);
    if (m_timedOutChair >= 0 && m_timedOutChair < SEAT_COUNT)
        m_host->SendTimeoutReport(m_timedOutChair);
}

// The 5000 ms may have overtaken a real move, so the clock must still stand at 0 on the left seat
// before a move is sent for that player.
void CTurnClockDriver::OnNeighbourTimer()
{
    if (!m_neighbourTimer)
        return;
    StopNeighbourTimer();
    if (!m_host->IsGameRunning() || m_host->IsWatching() || m_clock->GetClockSeat() != SEAT_LEFT
        || m_clock->GetSecondsLeft() != 0)
        return;
    const int chair = NextChair(m_host->GetOwnChair());
    if (m_clock->IsLead())
        m_host->SendAutoThrow(chair);
    else
        m_host->SendAutoPass(chair);
}

void CTurnClockDriver::OnAutoPassTimer()
{
    if (!m_autoPassTimer)
        return;
    StopAutoPassTimer();
    if (m_host->IsGameRunning())
        m_host->Pass();
}

void CTurnClockDriver::OnAutoPlayTimer()
{
    if (!m_autoPlayTimer)
        return;
    KillTimer(TIMER_AUTO_PLAY, &m_autoPlayTimer);
    AutoPlayStep();
}

void CTurnClockDriver::StopNeighbourTimer()
{
    KillTimer(TIMER_NEIGHBOUR_MOVE, &m_neighbourTimer);
}

void CTurnClockDriver::StopAutoPassTimer()
{
    KillTimer(TIMER_AUTO_PASS, &m_autoPassTimer);
}

// The pass waits 100 ms, and StopAutoPassTimer can still cancel it in that time.
void CTurnClockDriver::ArmAutoPass()
{
    if (m_area->ShouldAutoPass())
        StartTimer(TIMER_AUTO_PASS, AUTO_PASS_MS, &m_autoPassTimer);
}

void CTurnClockDriver::OnTurnToOwnSeat()
{
    if (!m_clock->IsAutoPlay())
        return;
    StartTimer(TIMER_AUTO_PLAY, AUTO_PLAY_MS, &m_autoPlayTimer);
    // Keeps the clock from running out before the automatic move, which comes after 1700 ms.
    m_clock->SetSecondsLeft(AUTO_PLAY_SECONDS);
}

// The throw settles the late turn, so neither the report nor the move made for the neighbour may
// follow.
void CTurnClockDriver::OnOtherSeatThrew()
{
    KillTimer(TIMER_TIMEOUT_REPORT, &m_reportTimer);
    m_timedOutChair = -1;
    StopNeighbourTimer();
}

void CTurnClockDriver::OnOtherSeatPassed()
{
    StopNeighbourTimer();
}

// Clears the forced count but leaves automatic play itself on; OnGameResult is what ends it.
void CTurnClockDriver::ResetTable()
{
    // Nothing of the old turn may go out after a result or a resync.
    KillTimer(TIMER_AUTO_PLAY, &m_autoPlayTimer);
    KillTimer(TIMER_TIMEOUT_REPORT, &m_reportTimer);
    m_timedOutChair = -1;
    StopNeighbourTimer();
    StopAutoPassTimer();
    m_autoPlayCount = 0;
}

void CTurnClockDriver::OnGameResult()
{
    if (m_clock->IsAutoPlay())
        SwitchAutoPlayOff();
}
