#include "game/common/roll_bar_queue.h"

bool CRollBarQueue::AddText(const std::string& text)
{
    if (m_texts.size() >= static_cast<size_t>(ROLL_BAR_QUEUE_MAX))
        return false;
    m_texts.push_back(text);
    return true;
}

RollBarStart CRollBarQueue::OnSecondTick(uint32_t now, int clientWidth)
{
    if (m_texts.empty() || m_scrolling)
        return ROLL_NOT_STARTED;
    m_x = clientWidth;
    m_y = ROLL_BAR_TEXT_Y;
    m_scrolling = true;
    // Never shown counts as long ago, even when the tick is still small;
    // unsigned difference keeps the minute across a wrap of the tick.
    if (m_everShown && now - m_lastShown <= ROLL_BAR_SHOW_INTERVAL_MS)
        return ROLL_STARTED_HIDDEN;
    m_everShown = true;
    m_lastShown = now;
    return ROLL_STARTED_SHOWN;
}

RollBarStep CRollBarQueue::OnStepTick()
{
    if (m_texts.empty())
    {
        m_scrolling = false;
        return ROLL_STEP_IDLE;
    }
    --m_x;
    const long long end = -static_cast<long long>(ROLL_BAR_PIXELS_PER_BYTE) * m_texts.front().size();
    if (m_x > end)
        return ROLL_STEP_MOVED;
    m_texts.pop_front();
    m_scrolling = false;
    return ROLL_STEP_DONE;
}
