#include "framework/controls/common/slide_motion.h"

void CSlideMotion::Start(int left, int width, int height, int baseline)
{
    m_left = left;
    m_right = left + width;
    m_top = baseline;
    m_bottom = baseline;
    m_height = height;
    m_showing = true;
}

SlideStep CSlideMotion::Step()
{
    SlideStep step;
    if (m_showing)
    {
        m_top -= SLIDE_STEP_PIXELS;
        // The step that would reach the full height ends the growth where
        // the previous step left the window.
        if (m_top <= m_bottom - m_height)
        {
            step.action = SLIDE_SHOWN;
            return step;
        }
        step.showHalf = m_bottom - m_top >= m_height / 2;
        return step;
    }
    m_top += SLIDE_STEP_PIXELS;
    if (m_top >= m_bottom)
    {
        step.action = SLIDE_GONE;
        return step;
    }
    const int visible = m_bottom - m_top;
    step.hideTwoThirds = visible <= 2 * m_height / 3;
    step.hideHalf = visible <= m_height / 2;
    return step;
}
