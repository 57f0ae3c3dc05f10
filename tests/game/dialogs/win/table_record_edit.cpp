/*
 * Changes one field of the game state's table record by serializing an edited copy and feeding it
 * back through SetTableInfo.
 */
#include "tests/game/dialogs/win/table_record_edit.h"

#include "game/common/game_state.h"

void SetNoForceQuit(CCardGameState* state, int noForceQuit)
{
    GameTableInfo info = state->GetTableInfo();
    info.noForceQuit = noForceQuit;
    uint8_t record[GAME_TABLE_INFO_SIZE];
    WriteGameTableInfo(info, record, GAME_TABLE_INFO_SIZE);
    state->SetTableInfo(record, GAME_TABLE_INFO_SIZE, nullptr);
}
