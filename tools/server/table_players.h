#pragma once
// The local tools' own question, not the client's: which users sit or watch
// at a table of a room. The local hall asks it before it sends the enter
// data. Request: room id, table number. Reply: a count, then per user the
// user id, the chair and the watching flag (little-endian int32 each).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/le_int32.h"

const std::int32_t REQ_TOOL_TABLE_PLAYERS = 290100;
const std::size_t TABLE_PLAYERS_REQUEST_SIZE = 8;
const std::size_t TABLE_PLAYER_SIZE = 12;
// Four chairs and 64 watchers at the most.
const std::size_t TABLE_PLAYERS_MAX = 68;

struct TablePlayer
{
    std::int32_t userId = 0;
    std::int32_t chair = -1;
    std::int32_t watching = 0;
};

inline std::string WriteTablePlayers(const std::vector<TablePlayer>& players)
{
    std::string body(4 + TABLE_PLAYER_SIZE * players.size(), '\0');
    unsigned char* p = reinterpret_cast<unsigned char*>(&body[0]);
    PutInt32LE(p, static_cast<std::int32_t>(players.size()));
    p += 4;
    for (const TablePlayer& player : players)
    {
        PutInt32LE(p, player.userId);
        PutInt32LE(p + 4, player.chair);
        PutInt32LE(p + 8, player.watching);
        p += TABLE_PLAYER_SIZE;
    }
    return body;
}

// False when the count is negative, too large or longer than the body.
inline bool ReadTablePlayers(const unsigned char* body, std::size_t size, std::vector<TablePlayer>* players)
{
    players->clear();
    if (!body || size < 4)
        return false;
    const std::int32_t count = GetInt32LE(body);
    if (count < 0 || static_cast<std::size_t>(count) > TABLE_PLAYERS_MAX ||
        size < 4 + TABLE_PLAYER_SIZE * static_cast<std::size_t>(count))
        return false;
    for (std::int32_t i = 0; i < count; ++i)
    {
        const unsigned char* p = body + 4 + TABLE_PLAYER_SIZE * static_cast<std::size_t>(i);
        players->push_back(TablePlayer{GetInt32LE(p), GetInt32LE(p + 4), GetInt32LE(p + 8)});
    }
    return true;
}
