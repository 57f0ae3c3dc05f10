/*
 * Copies each chair's last delta and total from the table info into two caller-owned arrays, which
 * need SCORE_BOARD_CHAIRS entries each.
 */
#include "game/common/score_board_scores.h"

#include "game/common/game_state.h"
#include "game/common/score_board.h"

void GetScoreBoardScores(const CCardGameState& state, int32_t* lastDeltas, int32_t* totals)
{
    const GameTableInfo& info = state.GetTableInfo();
    for (int chair = 0; chair < SCORE_BOARD_CHAIRS; ++chair)
    {
        lastDeltas[chair] = info.lastScoreDeltas[chair];
        totals[chair] = info.scoreTotals[chair];
    }
}
