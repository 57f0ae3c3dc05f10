/*
 * Creates and deletes the game state and answers small questions from its table record.
 */
#include "game/common/game_state_owner.h"

#include "game/common/game_state.h"

void CardGameStateDeleter::operator()(CCardGameState* state) const
{
    // Deleting needs the full class definition, which this source includes.
    delete state;
}

CardGameStatePtr MakeCardGameState()
{
    return CardGameStatePtr(new CCardGameState());
}

// Writes through this pointer change the state directly, and it is valid only while the state
// lives.
GameTableInfo* GetStoredTableInfo(CCardGameState& state)
{
    // The state is not const; its accessor is, for the play code's sake.
    return const_cast<GameTableInfo*>(&state.GetTableInfo());
}

int GetQuitRequestsMade(const CCardGameState& state, int chair)
{
    // A chair outside the table counts as no requests instead of indexing past the array.
    if (chair < 0 || chair >= GAME_CHAIRS)
        return 0;
    return state.GetTableInfo().quitRequests[chair];
}

bool IsForceQuitRefused(const CCardGameState& state)
{
    return state.GetTableInfo().noForceQuit != 0;
}
