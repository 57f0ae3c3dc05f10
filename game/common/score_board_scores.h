#pragma once
// The score board's numbers from the game state, for Windows code that keeps
// the rules engine's headers out.
#include <cstdint>

class CCardGameState;

// The last score delta and the score total of chairs 0..3.
void GetScoreBoardScores(const CCardGameState& state, int32_t* lastDeltas, int32_t* totals);
