// Automatic play of the own hand: switching it on and off, the mouse lock,
// and the automatic choice of a throw or a pass.
#include "game/common/turn_clock_driver.h"

void CTurnClockDriver::SwitchAutoPlayOn()
{
    m_clock->SetAutoPlay(1);
    m_host->RepaintBanner();
    m_host->EnableAutoPlayButton(false);
}

void CTurnClockDriver::SwitchAutoPlayOff()
{
    m_clock->SetAutoPlay(0);
    KillTimer(TIMER_AUTO_PLAY, &m_autoPlayTimer);
    m_host->RepaintBanner();
    if (m_clock->GetClockSeat() == SEAT_BOTTOM)
        m_host->ShowPlayButtons();
    m_host->EnableAutoPlayButton(true);
}

void CTurnClockDriver::OnClickAutoPlay()
{
    if (m_host->IsWatching() || m_clock->IsAutoPlay())
        return;
    SwitchAutoPlayOn();
    if (m_clock->GetClockSeat() == SEAT_BOTTOM)
        AutoPlayStep();
}

bool CTurnClockDriver::IsMouseLocked()
{
    return m_host->IsThrowing() && !m_host->IsWatching() && m_autoPlayCount >= AUTO_PLAY_LOCK_COUNT;
}

bool CTurnClockDriver::OnMousePress()
{
    if (IsMouseLocked())
        return true;
    if (m_clock->IsAutoPlay())
        SwitchAutoPlayOff();
    return false;
}

void CTurnClockDriver::AutoPlayStep()
{
    if (m_host->IsWatching() || !m_host->IsThrowing())
        return;
    const CCardAreaModel::ThrowCheck canThrow = [this] { return m_host->CanThrow(); };
    int group[HAND_LIST_SIZE];
    // The whole hand first: the last group of the round goes out at once.
    // After any move the turn has left the own seat, so the step ends there
    // rather than send a second request out of turn.
    m_area->SetAllSelected(SEAT_BOTTOM, true);
    if (m_host->CanThrow())
    {
        m_host->Throw();
        return;
    }
    m_area->SetAllSelected(SEAT_BOTTOM, false);

    if (m_clock->IsLead())
    {
        if (m_area->AutoSelectLead(group, canThrow) && m_host->CanThrow())
        {
            m_host->Throw();
            return;
        }
        m_area->SelectLastCard(SEAT_BOTTOM);
        m_host->Throw();
        return;
    }
    // A throw of the own team is not beaten.
    if (m_area->GetTeam(m_area->GetLastThrower()) == m_area->GetTeam(SEAT_BOTTOM))
    {
        m_host->Pass();
        return;
    }
    if (m_area->HintBeatingGroup(group, canThrow))
    {
        if (m_host->CanThrow())
            m_host->Throw();
        return;
    }
    m_area->SetAllSelected(SEAT_BOTTOM, false);
    m_host->Pass();
}
