#pragma once
// The waiting animation of the play area: four pictures of the skin shown
// in turn under the hands while the server makes the players wait. Its
// timer runs on the play area's window; the view hands it its timer
// messages and draws it with its background.
#include <windows.h>

#include "game/common/wait_animation_state.h"
#include "game/views/card_area_canvas.h"
#include "platform/image/ximage.h"

class CWaitAnimation
{
public:
    explicit CWaitAnimation(CTableCanvas* canvas) : m_canvas(canvas) {}
    CWaitAnimation(const CWaitAnimation&) = delete;
    CWaitAnimation& operator=(const CWaitAnimation&) = delete;

    // "waitsolo0.png" .. "waitsolo3.png" of the skin's folder (ending in a
    // backslash or not); a missing picture draws nothing.
    void LoadFrames(const char* skinFolder);
    // On starts from the first picture with a 500 ms timer; off stops it.
    // Either way the animation's rectangle is repainted.
    void Set(bool on);
    // True when the timer was the animation's (handled).
    bool OnTimer(UINT_PTR id);
    // The current picture into the animation's rectangle, while on.
    void Draw(CDC* dc);

    bool IsOn() const { return m_state.IsOn(); }
    int GetFrame() const { return m_state.GetFrame(); }
    CRect GetRect();

private:
    CWnd* Window();

    CTableCanvas* m_canvas;
    CWaitAnimationState m_state;
    CxImage m_frames[WAIT_ANIM_FRAMES];
};
