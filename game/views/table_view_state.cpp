/*
 * Passes questions and orders on to the client game state and accepts a null state in each call.
 * Without a state the questions get a neutral answer and the orders do nothing, so callers need no
 * test of their own.
 */
#include "game/views/table_view_state.h"

#include "game/common/game_state.h"
#include "game/common/game_state_panel.h"

const GameTableInfo* StateTableInfo(CCardGameState* state)
{
    return state ? &state->GetTableInfo() : nullptr;
}

bool StateIsThrowing(CCardGameState* state)
{
    return state && state->IsThrowing();
}

bool StateIsBeforePlay(CCardGameState* state)
{
    // No state counts as before play, so this is the one yes-or-no question that null answers with
    // true.
    return !state || state->IsBeforePlay();
}

int StateTurnSeconds(CCardGameState* state)
{
    return state ? state->GetTurnSeconds() : 0;
}

void StateSetPlayStarted(CCardGameState* state)
{
    if (state)
        state->SetPlayStarted();
}

void StateClearSeatScores(CCardGameState* state)
{
    if (state)
        state->ClearSeatScores();
}

void StateResetRound(CCardGameState* state, int resultFlags, int roomOptions)
{
    if (!state)
        return;
    state->ResetRound(resultFlags, roomOptions);
    state->ResetStatus();
}

bool StatePanelFigures(CCardGameState* state, int ownChair, PanelFigures* figures)
{
    // On false *figures is left untouched, so the caller must not use it.
    if (!state || !state->IsPanelVisible())
        return false;
    *figures = GetPanelFigures(*state, ownChair);
    return true;
}
