/*
 * Makes a zero-filled byte block in three parts: a 620-byte head, one 320-byte record per entry
 * with players before watchers, and an optional 360-byte level block. A test fills the public
 * fields and calls Build, which changes none of them, so one builder can be altered and built
 * again.
 */
#pragma once
// Builds enter-data blocks byte by byte at the hall's offsets.
#include <cstring>
#include <string>
#include <vector>

#include "support/le_int32.h"

class EnterDataBuilder
{
public:
    struct Entry
    {
        int userId;
        int chair;
        int status;
        int lookOn;
        std::string name;
    };

    int roomConfig = 0;
    bool levelNames = false;
    std::string levelBlock;
    std::vector<Entry> players;
    std::vector<Entry> watchers;
    // -1000 stands for "write the real list size". Another value, even 0 or a negative one, goes
    // into the head as it is, so a block can claim a count that its records do not match.
    int playerCountOverride = -1000;
    int watcherCountOverride = -1000;

    std::vector<unsigned char> Build() const
    {
        const size_t entries = players.size() + watchers.size();
        // Two players, one watcher and level names give 620 + 960 + 360 = 1940 bytes, with the
        // level block at 1580.
        std::vector<unsigned char> b(620 + 320 * entries + (levelNames ? 360 : 0), 0);
        std::memcpy(&b[20], "华东区", 6);
        std::memcpy(&b[212], "新手房", 6);
        PutInt32LE(&b[292], roomConfig);
        PutInt32LE(&b[320], levelNames ? 1 : 0);
        PutInt32LE(&b[444 + 0], 12);
        PutInt32LE(&b[444 + 8], playerCountOverride != -1000 ? playerCountOverride : int(players.size()));
        PutInt32LE(&b[444 + 12], watcherCountOverride != -1000 ? watcherCountOverride : int(watchers.size()));
        size_t at = 620;
        for (const auto* list : {&players, &watchers})
            for (const Entry& e : *list)
            {
                PutInt32LE(&b[at + 0], e.userId);
                PutInt32LE(&b[at + 8], e.status);
                std::memcpy(&b[at + 20], e.name.data(), std::min<size_t>(e.name.size(), 32));
                PutInt32LE(&b[at + 80], 1000 + e.userId);
                PutInt32LE(&b[at + 144], e.chair);
                PutInt32LE(&b[at + 148], e.lookOn);
                at += 320;
            }
        if (levelNames)
            std::memcpy(&b[at], levelBlock.data(), std::min<size_t>(levelBlock.size(), 360));
        return b;
    }
};
