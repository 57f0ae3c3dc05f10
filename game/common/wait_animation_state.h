// The waiting animation's state: on or off and the frame shown; the window
// side starts and stops its timer as told.
#pragma once

constexpr int WAIT_ANIM_TIMER = 333;
constexpr int WAIT_ANIM_MS = 500;
constexpr int WAIT_ANIM_FRAMES = 4;

class CWaitAnimationState
{
public:
    // Turning on starts from the first frame. Returns whether a running
    // timer is to be killed; IsOn() then says whether one is to be started.
    bool SetOn(bool on);
    void SetTimerRunning(bool running) { m_timerRunning = running; }
    // One timer tick; false when no timer of ours is running (a stray tick).
    bool Tick();

    bool IsOn() const { return m_on; }
    bool IsTimerRunning() const { return m_timerRunning; }
    int GetFrame() const { return m_counter % WAIT_ANIM_FRAMES; }

private:
    bool m_on = false;
    bool m_timerRunning = false;
    unsigned m_counter = 0;
};
