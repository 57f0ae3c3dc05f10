#pragma once
// The player list's rows apart from the list control: the columns of the
// room, the texts of a row, where a row goes and who is listed at all.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/app/common/enter_data.h"

// Captions the list finds its cells by.
extern const char* const PLAYER_COL_NAME;
extern const char* const PLAYER_COL_LEVEL;
extern const char* const PLAYER_COL_SCORE;
extern const char* const PLAYER_COL_SILVER;
extern const char* const PLAYER_COL_WATCHED;

// The column description of the room: silver first in silver rooms.
const char* PlayerColumnSpec(bool silverRoom);

struct PlayerRowTexts
{
    std::string name;
    std::string level;
    std::string score;
    std::string silver;
    // For a watcher, the name on the chair he watches; empty for a player.
    std::string watched;
};
PlayerRowTexts PlayerRowTextsOf(const EnterTables& tables, const PlayerEntry& entry);

// Who the list shows: a player in a room that hides table numbers (and who
// does not watch) sees only the own row; nobody lists user id 0 or a nameless entry.
struct PlayerListViewer
{
    int32_t ownUserId = 0;
    bool hiddenTablePlayer = false;
};
bool IsListedEntry(const PlayerListViewer& viewer, const PlayerEntry& entry);

// The row an entry is inserted at, given the user ids of the rows in display
// order: watchers at the end; a seated entry before the first watcher's row
// or the first row whose user sits on a higher chair (rows of users without
// a chair are passed over).
int PlayerRowPosition(const EnterTables& tables, const std::vector<int32_t>& rowUserIds, const PlayerEntry& entry);
