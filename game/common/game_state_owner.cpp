#include "game/common/game_state_owner.h"

#include "game/common/game_state.h"

void CardGameStateDeleter::operator()(CCardGameState* state) const
{
    delete state;
}

CardGameStatePtr MakeCardGameState()
{
    return CardGameStatePtr(new CCardGameState());
}

int GetQuitRequestsMade(const CCardGameState& state, int chair)
{
    if (chair < 0 || chair >= GAME_CHAIRS)
        return 0;
    return state.GetTableInfo().quitRequests[chair];
}

bool IsForceQuitRefused(const CCardGameState& state)
{
    return state.GetTableInfo().noForceQuit != 0;
}
