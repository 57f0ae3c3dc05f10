/*
 * Makes the status changes that need no server record.
 */
#include "game/common/game_state.h"

CCardGameState::CCardGameState() = default;

CCardGameState::~CCardGameState() = default;

void CCardGameState::ShowPanelIfPlaying()
{
    if (m_info.status != 0)
        m_panelVisible = 1;
}

void CCardGameState::SetPlayStarted()
{
    m_info.status = TS_PLAYING | TS_THROWING;
}

void CCardGameState::ResetStatus()
{
    // The rules object holds a status too, so both are cleared together.
    m_rules.SetStatus(0);
    m_info.status = 0;
}
