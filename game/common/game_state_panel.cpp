/*
 * Works out the three numbers of the score panel and the digit cells that draw each of them.
 * GetPanelFigures turns the viewer's four seats into chairs and adds up each pair of partners;
 * GetPanelDigits then lays out one number at a time. Neither keeps state, so both can be called
 * again after any change of the table record.
 */
#include "game/common/game_state_panel.h"

#include "game/common/game_state.h"
#include "game/common/game_state_seats.h"

#include <algorithm>
#include <climits>

namespace
{
int64_t TeamPoints(const GameTableInfo& info, int chair)
{
    // With an own chair of -1 the bottom seat has no chair, so its points count as 0 instead of
    // indexing before the array.
    return chair >= 0 && chair < GAME_CHAIRS ? info.teamPoints[chair] : 0;
}

// Two partners' points from a table record, which may hold any ints.
int TeamSum(int64_t a, int64_t b)
{
    // Added in 64 bits and pinned to the int range: two partners at INT_MAX each show INT_MAX, not
    // a wrapped negative.
    return static_cast<int>(std::max<int64_t>(INT_MIN, std::min<int64_t>(INT_MAX, a + b)));
}
}  // namespace

PanelFigures GetPanelFigures(const CCardGameState& state, int own)
{
    const GameTableInfo& info = state.GetTableInfo();
    PanelFigures figures;
    figures.baseScore = info.baseScore;
    figures.ownTeam = TeamSum(TeamPoints(info, SeatToChair(own, SEAT_BOTTOM)), TeamPoints(info, SeatToChair(own, SEAT_TOP)));
    figures.otherTeam =
        TeamSum(TeamPoints(info, SeatToChair(own, SEAT_RIGHT)), TeamPoints(info, SeatToChair(own, SEAT_LEFT)));
    return figures;
}

std::vector<PanelDigit> GetPanelDigits(int x, int value)
{
    std::vector<PanelDigit> cells;
    if (value <= 0)
    {
        cells.push_back({x, 0});
        return cells;
    }
    // Digits come out lowest first, so the positions wait for the reversal: 120 at x = 70 becomes
    // 1 at 70, 2 at 82 and 0 at 94.
    for (; value > 0; value /= 10)
        cells.push_back({0, value % 10});
    std::reverse(cells.begin(), cells.end());
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i].x = x + PANEL_DIGIT_STEP * static_cast<int>(i);
    return cells;
}
