/*
 * Refuses a missing or empty record, then passes at most GAME_TABLE_INFO_SIZE bytes to the state
 * and returns its verdict.
 */
#include "game/common/game_req_table_store.h"

#include "game/common/game_state.h"

bool StoreTableRecord(CCardGameState* state, const unsigned char* data, int length, std::string* error)
{
    if (!state || !data || length <= 0)
    {
        if (error)
            *error = "no table record";
        return false;
    }
    return state->SetTableInfo(data, length < GAME_TABLE_INFO_SIZE ? length : GAME_TABLE_INFO_SIZE, error);
}
