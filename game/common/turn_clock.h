// The turn clock: whose turn it is, the seconds left, and the switches the
// play flow reads (countdown sound, lead, running, automatic play).
#pragma once

// SOUND_COUNTDOWN + seconds left, on the own turn's last seconds.
constexpr int SOUND_COUNTDOWN = 29000;
constexpr int COUNTDOWN_FROM = 4;

// What one tick of the clock asks for.
struct ClockTick
{
    bool repaint = false;   // the clock shows another number
    int sound = 0;          // a countdown sound to play, 0 for none
    bool expired = false;   // the seconds have just run out
};

class CTurnClock
{
public:
    // Every field 0: no clock.
    void Clear();
    // The clock moves to a seat with the table's turn seconds and shows.
    void Start(int seat, int turnSeconds);
    // The clock of the player on turn at the end of the deal or a restore:
    // running, shown, with the countdown sound, leading.
    void StartForSeat(int seat, int turnSeconds);
    // One second of the running clock.
    ClockTick Tick();

    int GetSecondsLeft() const { return m_secondsLeft; }
    void SetSecondsLeft(int seconds) { m_secondsLeft = seconds; }
    void DecrementSeconds() { --m_secondsLeft; }
    int GetClockSeat() const { return m_clockSeat; }
    int IsVisible() const { return m_visible; }
    void SetVisible(int visible) { m_visible = visible; }
    int HasCountdownSound() const { return m_countdownSound; }
    void SetCountdownSound(int on) { m_countdownSound = on; }
    int IsLead() const { return m_lead; }
    void SetLead(int lead) { m_lead = lead; }
    int IsRunning() const { return m_running; }
    void SetRunning(int running) { m_running = running; }
    int IsAutoPlay() const { return m_autoPlay; }
    void SetAutoPlay(int on) { m_autoPlay = on; }

private:
    int m_secondsLeft = 0;
    int m_clockSeat = 0;
    int m_visible = 0;
    int m_countdownSound = 0;
    int m_lead = 0;
    int m_running = 0;
    int m_autoPlay = 0;
};
