#pragma once
// The geometry of a slide-in popup: it grows upward from a baseline in steps
// of 5 pixels, stays, and slides back down. Portable so that the steps can
// be checked without windows.

constexpr int SLIDE_STEP_PIXELS = 5;
constexpr int SLIDE_STEP_MS = 20;
constexpr int SLIDE_DEFAULT_WIDTH = 240;
constexpr int SLIDE_DEFAULT_HEIGHT = 120;
constexpr int SLIDE_DEFAULT_STAY_MS = 3000;

// Screen x of a popup made while openPopups others are shown: the stack runs
// from the work area's right edge to the left.
inline int SlidePopupLeft(int workAreaRight, int openPopups)
{
    return workAreaRight - 10 * openPopups - 250;
}

enum SlideAction
{
    SLIDE_MOVE,     // move the window to the new rectangle
    SLIDE_SHOWN,    // fully grown: stop sliding, start staying (no move)
    SLIDE_GONE,     // slid down: destroy the window
};

struct SlideStep
{
    SlideAction action = SLIDE_MOVE;
    bool showHalf = false;       // at least half the height is visible, growing
    bool hideTwoThirds = false;  // at most two thirds visible, sliding down
    bool hideHalf = false;       // at most half visible, sliding down
};

class CSlideMotion
{
public:
    // Zero height at the baseline.
    void Start(int left, int width, int height, int baseline);
    // One timer step.
    SlideStep Step();
    void StartHiding() { m_showing = false; }

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Right() const { return m_right; }
    int Bottom() const { return m_bottom; }
    int Height() const { return m_height; }
    bool Showing() const { return m_showing; }

private:
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    int m_height = SLIDE_DEFAULT_HEIGHT;
    bool m_showing = true;
};
