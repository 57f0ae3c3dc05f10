/*
 * Turns the animation on or off, leaves killing the timer to the caller, and counts frames only
 * while that timer runs.
 */
#include "game/common/wait_animation_state.h"

bool CWaitAnimationState::SetOn(bool on)
{
    m_on = on;
    const bool kill = m_timerRunning;
    m_timerRunning = false;
    if (on)
        m_counter = 0;
    return kill;
}

bool CWaitAnimationState::Tick()
{
    if (!m_timerRunning)
        return false;
    ++m_counter;
    return true;
}
