/*
 * Turns a quit notice into the action the client takes. The default action means doing nothing,
 * and it is returned as soon as a condition fails; a watching client still acts but sends no leave
 * request.
 */
#include "framework/app/common/player_quit_rule.h"

#include "framework/app/common/enter_data.h"

PlayerQuitAction DecidePlayerQuit(const PlayerQuitNotice& notice, const PlayerQuitContext& context)
{
    PlayerQuitAction action;
    if (context.autoClose != 1 || notice.tableNo != context.ownTable || notice.hallWindow != context.hallWindow)
        return action;
    // The chair names the seat whose name the closing notice shows.
    if (notice.chair < 0 || notice.chair >= MAX_SEATS)
        return action;
    action.act = true;
    if (!context.lookOn)
    {
        action.sendLeave = true;
        action.leaveUserId = notice.userId;
        action.leaveChair = notice.chair;
    }
    return action;
}
