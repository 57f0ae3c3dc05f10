/*
 * Decides from plain facts whether a player can be offered the watch permission, and packs such a
 * decision into bytes; neither function keeps state.
 */
#include "game/common/watch_permission.h"

#include <cstring>

#include "support/le_int32.h"

WatchMenuItem DecideWatchMenuItem(const WatchMenuFacts& facts)
{
    WatchMenuItem item;
    if (!facts.targetIsWatcher || facts.ownWatching || facts.ownHandCards < 1)
        return item;
    item.text = (facts.alreadyAllowed ? "禁止" : "允许") + facts.targetName + "看牌";
    // A watcher of another chair still gets the text, but greyed.
    item.enabled = facts.targetWatchesChair == facts.ownChair;
    return item;
}

void WriteWatchPermissionRecord(unsigned char* out, const WatchPermissionHead& head, int32_t watcher, bool allow)
{
    // Bytes 24 to 39 are not written below, so their zeros come from this clear.
    std::memset(out, 0, WATCH_PERMISSION_RECORD_SIZE);
    PutInt32LE(out, head.userId);
    PutInt32LE(out + 4, head.roomId);
    PutInt32LE(out + 8, head.tableNo);
    PutInt32LE(out + 12, head.chairNo);
    PutInt32LE(out + 16, watcher);
    PutInt32LE(out + 20, allow ? 1 : 0);
}
