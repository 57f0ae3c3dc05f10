/*
 * Holds the shown and the default tab and compares them on a pick or a timer tick; the return
 * value tells the caller what to do with its timer and tab strip.
 */
#include "game/common/advert_tabs.h"

bool CAdvertTabs::Pick(int tab)
{
    m_shown = tab;
    return m_shown != m_default;
}

AdvertTimerStep CAdvertTabs::OnTimer(bool cursorInside)
{
    if (cursorInside)
        return ADVERT_TIMER_AGAIN;
    if (m_default == m_shown)
        return ADVERT_TIMER_DONE;
    m_shown = m_default;
    return ADVERT_TIMER_SWITCH;
}

void CAdvertTabs::ShowAsDefault(int tab)
{
    m_default = tab;
    m_shown = tab;
}
