#pragma once
// What a departure notice (hall kind 6) makes the client do.
#include "framework/app/common/hall_records.h"

struct PlayerQuitContext
{
    int autoClose;        // the frame's auto-close flag
    int32_t ownTable;
    int32_t hallWindow;   // the launch record's hall window, as the notice carries it
    int lookOn;
};

struct PlayerQuitAction
{
    bool act = false;        // reset the table view, show the notice, close after 3 s
    bool sendLeave = false;  // tell the server that player left
    // Whom the leave request names: the departed user and his chair, so the
    // request goes out on his behalf; the own leave follows when the window closes.
    int32_t leaveUserId = 0;
    int32_t leaveChair = 0;
};

// A notice from another window, for another table, with a chair outside
// 0..7 or while auto-close is off does nothing.
PlayerQuitAction DecidePlayerQuit(const PlayerQuitNotice& notice, const PlayerQuitContext& context);
