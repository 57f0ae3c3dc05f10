/*
 * Passes the call on to the state; a null state does nothing.
 */
#include "game/views/score_panel_switch.h"

#include "game/common/game_state.h"

void ShowScorePanelIfPlaying(CCardGameState* state)
{
    if (state)
        state->ShowPanelIfPlaying();
}
