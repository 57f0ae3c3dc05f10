// The waiting animation on the play area's window.
#include "game/views/wait_animation.h"

#include <string>

#include "game/common/table_marks_layout.h"

void CWaitAnimation::LoadFrames(const char* skinFolder)
{
    // Null counts as an empty folder; the bare file names are then looked up from the current
    // directory. "skin" becomes "skin\waitsolo0.png".
    std::string folder = skinFolder ? skinFolder : "";
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    for (int i = 0; i < WAIT_ANIM_FRAMES; ++i)
    {
        // The old picture goes first, so a failed load leaves an empty frame, which Draw skips,
        // and not the former skin's picture.
        m_frames[i].Destroy();
        m_frames[i].Load((folder + "waitsolo" + std::to_string(i) + ".png").c_str(), CXIMAGE_FORMAT_PNG);
    }
}

// Null stands for no canvas or no created window; callers then change only the state and leave out
// timer and repaint.
CWnd* CWaitAnimation::Window()
{
    CWnd* wnd = m_canvas ? m_canvas->GetCanvasWnd() : nullptr;
    return wnd && wnd->GetSafeHwnd() ? wnd : nullptr;
}

CRect CWaitAnimation::GetRect()
{
    const CardAreaRect r = GetWaitAnimRect(m_canvas->GetViewWidth(), m_canvas->GetViewHeight());
    return CRect(r.left, r.top, r.right, r.bottom);
}

void CWaitAnimation::Set(bool on)
{
    CWnd* wnd = Window();
    // A timer still running is stopped before a new one is set.
    if (m_state.SetOn(on) && wnd)
        wnd->KillTimer(WAIT_ANIM_TIMER);
    // The state counts the timer as running only when SetTimer succeeded.
    if (on && wnd && wnd->SetTimer(WAIT_ANIM_TIMER, WAIT_ANIM_MS))
        m_state.SetTimerRunning(true);
    if (wnd)
    {
        const CRect r = GetRect();
        wnd->InvalidateRect(&r, true);
    }
}

bool CWaitAnimation::OnTimer(UINT_PTR id)
{
    if (id != WAIT_ANIM_TIMER)
        return false;
    if (m_state.Tick())
        if (CWnd* wnd = Window())
        {
            const CRect r = GetRect();
            wnd->InvalidateRect(&r, true);
        }
    // The animation's own timer is handled even when the tick changed nothing.
    return true;
}

void CWaitAnimation::Draw(CDC* dc)
{
    if (!dc || !m_state.IsOn())
        return;
    const CxImage& frame = m_frames[m_state.GetFrame()];
    if (frame.IsValid())
        frame.Draw(dc->GetSafeHdc(), GetRect());
}
