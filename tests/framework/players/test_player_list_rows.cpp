// Where rows go and what they say, against the application's tables.
#include "framework/views/common/player_list_rows.h"

#include <gtest/gtest.h>

namespace
{

// Keeps the entry's chair equal to its index in the seat table, as the row order is worked out
// from chairs.
void Seat(EnterTables* t, int chair, int32_t user, const char* name)
{
    PlayerEntry& e = t->seats[chair];
    e.SetUserId(user);
    e.SetName(name);
    e.SetChair(chair);
}

// The slot is only the place in the watcher table; the chair is the seat being watched. The entry
// is returned so that a test can use it at once.
PlayerEntry& Watch(EnterTables* t, int slot, int32_t user, const char* name, int chair)
{
    PlayerEntry& e = t->watchers[slot];
    e.SetUserId(user);
    e.SetName(name);
    e.SetChair(chair);
    e.SetLookOn(1);
    return e;
}

// The answer is the index at which the new row is to be inserted. Rows 10, 11, 13 stand for chairs
// 0, 1, 3, so chair 2 goes in at index 2. Chair 5 follows all the seated rows at 3, and a watcher
// goes to the very end at 4.
TEST(PlayerListRows, SeatedRowsKeepChairOrderAndWatchersStayLast)
{
    EnterTables t;
    Seat(&t, 0, 10, "a");
    Seat(&t, 1, 11, "b");
    Seat(&t, 2, 12, "c");
    Seat(&t, 3, 13, "d");
    Watch(&t, 0, 20, "w", 1);
    // Rows: chair 0, chair 1, chair 3, a watcher; chair 2 goes before chair 3.
    const std::vector<int32_t> rows = {10, 11, 13, 20};
    EXPECT_EQ(PlayerRowPosition(t, rows, t.seats[2]), 2);
    EXPECT_EQ(PlayerRowPosition(t, {11, 13, 20}, t.seats[0]), 0);
    PlayerEntry late = t.seats[3];
    late.SetChair(5);
    EXPECT_EQ(PlayerRowPosition(t, rows, late), 3); // before the watcher
    EXPECT_EQ(PlayerRowPosition(t, rows, t.watchers[0]), 4);
    EXPECT_EQ(PlayerRowPosition(t, {}, t.seats[1]), 0);
    // A row whose user is gone from the tables (no chair) is passed over.
    EXPECT_EQ(PlayerRowPosition(t, {10, 99, 13}, t.seats[2]), 2);
}

// User 12 has both a seat at chair 2 and a watcher slot. The seat decides, so the new row goes
// between 10 and 12.
TEST(PlayerListRows, AUserSeatedAndWatchingCountsAsSeated)
{
    EnterTables t;
    Seat(&t, 0, 10, "a");
    Seat(&t, 2, 12, "c");
    Watch(&t, 0, 12, "c", 0);
    EXPECT_EQ(PlayerRowPosition(t, {10, 12}, t.seats[1]), 1);
}

// Numbers become plain decimal text. The last column stays empty for a seated player; for a
// watcher it holds the name found at the watched chair, here chair 2.
TEST(PlayerListRows, TextsOfAPlayerAndOfAWatcher)
{
    EnterTables t;
    Seat(&t, 2, 12, "东家");
    t.seats[2].SetLevelName("秀才");
    t.seats[2].SetScore(-35);
    t.seats[2].SetSilver(1200);
    PlayerRowTexts p = PlayerRowTextsOf(t, t.seats[2]);
    EXPECT_EQ(p.name, "东家");
    EXPECT_EQ(p.level, "秀才");
    EXPECT_EQ(p.score, "-35");
    EXPECT_EQ(p.silver, "1200");
    EXPECT_EQ(p.watched, "");
    EXPECT_EQ(PlayerRowTextsOf(t, Watch(&t, 1, 30, "看客", 2)).watched, "东家");
    // A watcher's chair from the hall outside the seats names nobody.
    EXPECT_EQ(PlayerRowTextsOf(t, Watch(&t, 2, 31, "x", 8)).watched, "");
    EXPECT_EQ(PlayerRowTextsOf(t, Watch(&t, 3, 32, "y", -1)).watched, "");
}

// A listed entry needs a user and a name. A viewer at a hidden table sees only their own row.
TEST(PlayerListRows, WhoIsListed)
{
    EnterTables t;
    Seat(&t, 0, 10, "own");
    Seat(&t, 1, 11, "other");
    // A copy, so clearing its name leaves seat 1 as it was for the later checks.
    PlayerEntry nameless = t.seats[1];
    nameless.SetName("");
    const PlayerListViewer open{10, false};
    const PlayerListViewer hidden{10, true};
    EXPECT_TRUE(IsListedEntry(open, t.seats[1]));
    EXPECT_FALSE(IsListedEntry(open, nameless));
    EXPECT_FALSE(IsListedEntry(open, t.seats[5]));
    EXPECT_TRUE(IsListedEntry(hidden, t.seats[0]));
    EXPECT_FALSE(IsListedEntry(hidden, t.seats[1]));
}

// The flag brings the silver column forward from fourth to second place; silver and score also
// trade their 80 and 60.
TEST(PlayerListRows, ColumnsOfTheRoom)
{
    EXPECT_STREQ(PlayerColumnSpec(true), "用户名|140|0|银子|80|0|级别|60|0|积分|60|0|旁观对象|100|0|");
    EXPECT_STREQ(PlayerColumnSpec(false), "用户名|140|0|级别|60|0|积分|80|0|银子|60|0|旁观对象|100|0|");
}

}  // namespace
