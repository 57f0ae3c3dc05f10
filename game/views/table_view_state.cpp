#include "game/views/table_view_state.h"

#include "game/common/game_state.h"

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

void StateResetRound(CCardGameState* state, int resultFlags, int roomOptions)
{
    if (!state)
        return;
    state->ResetRound(resultFlags, roomOptions);
    state->ResetStatus();
}
