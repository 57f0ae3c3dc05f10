#pragma once
// Letting a watcher see the own cards: the player menu's item and the
// record the chat pane's line is written from.
#include <cstdint>
#include <string>

constexpr int WATCH_PERMISSION_RECORD_SIZE = 40;

struct WatchMenuFacts
{
    bool targetIsWatcher = false;
    bool ownWatching = false;
    int ownHandCards = 0;
    bool alreadyAllowed = false;
    int targetWatchesChair = -1;
    int ownChair = -1;
    std::string targetName;
};

struct WatchMenuItem
{
    // The item keeps its resource text when this is empty.
    std::string text;
    bool enabled = false;
};

// The item starts greyed; a watcher of the own hand while the hand holds
// cards gets "允许%s看牌" or "禁止%s看牌", enabled when he watches the own chair.
WatchMenuItem DecideWatchMenuItem(const WatchMenuFacts& facts);

struct WatchPermissionHead
{
    int32_t userId = 0;
    int32_t roomId = 0;
    int32_t tableNo = 0;
    int32_t chairNo = 0;
};

// Ten little-endian words: the deciding player's head, the watcher, allow
// (1) or forbid (0), four zeros.
void WriteWatchPermissionRecord(unsigned char* out, const WatchPermissionHead& head, int32_t watcher, bool allow);
