#pragma once
// The roll bar's announcements: a queue of at most 100 texts, the next one
// started by the second timer when none scrolls, each scrolled one pixel a
// step from the bar's right edge until it has run 8 pixels a byte past the
// left. The bar shows at most once a minute; a text started sooner scrolls
// hidden and is consumed all the same.
#include <cstdint>
#include <deque>
#include <string>

constexpr int ROLL_BAR_QUEUE_MAX = 100;
constexpr int ROLL_BAR_TEXT_Y = 4;
constexpr int ROLL_BAR_PIXELS_PER_BYTE = 8;
constexpr uint32_t ROLL_BAR_SHOW_INTERVAL_MS = 60000;

enum RollBarStart
{
    ROLL_NOT_STARTED,
    // Started, and the bar shows it (and the chat gets its line).
    ROLL_STARTED_SHOWN,
    // Started within a minute of the last showing: the bar stays hidden.
    ROLL_STARTED_HIDDEN,
};

enum RollBarStep
{
    // Nothing scrolls: the step timer stops.
    ROLL_STEP_IDLE,
    // Moved one pixel: repaint.
    ROLL_STEP_MOVED,
    // The text ran out and was dropped: the step timer stops, the bar hides.
    ROLL_STEP_DONE,
};

class CRollBarQueue
{
public:
    // False when the queue is full (the text is dropped).
    bool AddText(const std::string& text);
    // The second timer: starts the next text when one waits and none
    // scrolls. now: a millisecond tick that may wrap.
    RollBarStart OnSecondTick(uint32_t now, int clientWidth);
    RollBarStep OnStepTick();

    bool IsScrolling() const { return m_scrolling; }
    int GetCount() const { return static_cast<int>(m_texts.size()); }
    // The text being scrolled; empty when none is queued.
    std::string GetFirstText() const { return m_texts.empty() ? std::string() : m_texts.front(); }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }

private:
    std::deque<std::string> m_texts;
    int m_x = 0;
    int m_y = ROLL_BAR_TEXT_Y;
    bool m_scrolling = false;
    bool m_everShown = false;
    uint32_t m_lastShown = 0;
};
