/*
 * Checks the menu item with which a player lets a watcher see his cards or stops him, and the
 * record that carries the decision. The facts decide both the item's text and whether it is
 * enabled; the record is a run of little-endian 32-bit words.
 */
#include "game/common/watch_permission.h"

#include <gtest/gtest.h>

#include "support/le_int32.h"

TEST(WatchPermissionTest, MenuItem)
{
    WatchMenuFacts base;
    base.targetIsWatcher = true;
    base.ownHandCards = 27;
    base.ownChair = 2;
    base.targetWatchesChair = 2;
    base.targetName = "乙";

    WatchMenuItem item = DecideWatchMenuItem(base);
    EXPECT_EQ("允许乙看牌", item.text);
    EXPECT_TRUE(item.enabled);

    WatchMenuFacts allowed = base;
    allowed.alreadyAllowed = true;
    EXPECT_EQ("禁止乙看牌", DecideWatchMenuItem(allowed).text);

    // A watcher of another chair: the text, but greyed.
    WatchMenuFacts other = base;
    other.targetWatchesChair = 1;
    item = DecideWatchMenuItem(other);
    EXPECT_EQ("允许乙看牌", item.text);
    EXPECT_FALSE(item.enabled);

    // No text and greyed: a player, the own side watching, an empty hand.
    WatchMenuFacts player = base, watching = base, empty = base;
    player.targetIsWatcher = false;
    watching.ownWatching = true;
    empty.ownHandCards = 0;
    for (const WatchMenuFacts& f : {player, watching, empty})
    {
        item = DecideWatchMenuItem(f);
        EXPECT_TRUE(item.text.empty());
        EXPECT_FALSE(item.enabled);
    }
}

TEST(WatchPermissionTest, RecordWords)
{
    unsigned char record[WATCH_PERMISSION_RECORD_SIZE];
    // A nonzero filler makes any word the writer skips show up, so the four trailing zeros must
    // really be written.
    std::fill(std::begin(record), std::end(record), 0xEE);
    WriteWatchPermissionRecord(record, {501, 7, 12, 3}, 601, true);
    const int32_t expected[10] = {501, 7, 12, 3, 601, 1, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(expected[i], GetInt32LE(record + 4 * i)) << i;
    WriteWatchPermissionRecord(record, {501, 7, 12, 3}, 601, false);
    // Offset 20 is word 5, the permission flag: 1 when allowed, 0 when forbidden.
    EXPECT_EQ(0, GetInt32LE(record + 20));
}
