// A user at a table, player or watcher. The server creates users and hands
// them to the table; the table and the server share them, so a removal can
// never leave a pointer to a freed user behind.
#pragma once

#include <cstdint>
#include <memory>

// USER_FLAG_MEMBER, the flag bits of a player shared with the client.
#include "records/player_entry.h"

class CTableUser
{
public:
    virtual ~CTableUser() = default;

    int32_t userId = 0;
    int32_t flags = 0;          // USER_FLAG_MEMBER
    int32_t unused = 0;
    int32_t watcher = 0;        // 0 = player
    int32_t score = 0;
    int32_t deposit = 0;
    int32_t level = 0;
    int32_t onlineMinutes = 0;
    int32_t games = 0;
    int32_t seedA = 0;          // the two seed values of the user
    int32_t seedB = 0;
};

using TableUserPtr = std::shared_ptr<CTableUser>;
