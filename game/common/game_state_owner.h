#pragma once
// The game state behind a pointer, for Windows code that sees the
// framework's records: the rules engine's names stay out of its headers.
#include <memory>

class CCardGameState;
struct GameTableInfo;

struct CardGameStateDeleter
{
    void operator()(CCardGameState* state) const;
};
using CardGameStatePtr = std::unique_ptr<CCardGameState, CardGameStateDeleter>;

CardGameStatePtr MakeCardGameState();
// The state's table record, where the framework stores the records it
// checked (the application hands it out).
GameTableInfo* GetStoredTableInfo(CCardGameState& state);
// The table record's quit fields: the requests a chair made this game
// (0 for a chair outside 0..3), and whether forcing the quit is refused.
int GetQuitRequestsMade(const CCardGameState& state, int chair);
bool IsForceQuitRefused(const CCardGameState& state);
