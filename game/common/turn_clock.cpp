/*
 * Holds the turn clock's state and counts it down, leaving repaints, sounds and expiry to the
 * caller through ClockTick.
 */
#include "game/common/turn_clock.h"

#include "game/common/game_state_seats.h"

void CTurnClock::Clear()
{
    *this = CTurnClock();
}

// Leaves the running, lead and sound switches as they were, unlike StartForSeat.
void CTurnClock::Start(int seat, int turnSeconds)
{
    m_visible = 1;
    m_clockSeat = seat;
    m_secondsLeft = turnSeconds;
}

void CTurnClock::StartForSeat(int seat, int turnSeconds)
{
    m_clockSeat = seat;
    m_running = 1;
    m_visible = 1;
    m_countdownSound = 1;
    m_lead = 1;
    m_secondsLeft = turnSeconds;
}

// Going from 4 to 3 plays 29000 + 3. At 0 nothing more is reported, so expired comes once.
ClockTick CTurnClock::Tick()
{
    ClockTick tick;
    if (!m_running || m_secondsLeft <= 0)
        return tick;
    --m_secondsLeft;
    tick.repaint = true;
    // Only the own turn counts down aloud: 3, 2, 1, 0.
    if (m_countdownSound && m_secondsLeft < COUNTDOWN_FROM && m_clockSeat == SEAT_BOTTOM)
        tick.sound = SOUND_COUNTDOWN + m_secondsLeft;
    tick.expired = m_secondsLeft == 0;
    return tick;
}
