// The local server's answer to the hall's question who is at a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/le_int32.h"
#include "tools/server/table_players.h"

TEST(TablePlayers, WrittenAndReadBackByteByByte)
{
    const std::string body = WriteTablePlayers({{502, 0, 0}, {601, -1, 1}});
    // The body is a four-byte count followed by records of fixed size, with no padding between
    // them.
    ASSERT_EQ(4 + 2 * TABLE_PLAYER_SIZE, body.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    EXPECT_EQ(2, GetInt32LE(bytes));
    EXPECT_EQ(0xF6, bytes[4]);   // 502 = 0x1F6
    EXPECT_EQ(0x01, bytes[5]);
    std::vector<TablePlayer> players;
    ASSERT_TRUE(ReadTablePlayers(bytes, body.size(), &players));
    ASSERT_EQ(2u, players.size());
    EXPECT_EQ(502, players[0].userId);
    EXPECT_EQ(0, players[0].chair);
    EXPECT_EQ(601, players[1].userId);
    // The chair has to survive as a signed value: -1 is written and must not come back as a large
    // positive number.
    EXPECT_EQ(-1, players[1].chair);
    EXPECT_EQ(1, players[1].watching);
}

TEST(TablePlayers, HostileCountsAreRefusedWhole)
{
    std::string body = WriteTablePlayers({{502, 0, 0}});
    auto* bytes = reinterpret_cast<unsigned char*>(&body[0]);
    std::vector<TablePlayer> players;
    struct Case
    {
        int count;
        size_t size;
    };
    // In turn: a negative count, two records claimed with one present, a count over the limit, a
    // record missing its last byte, and a body too short for the count itself. The third case
    // claims 100000 bytes though the buffer holds one record, so the count must be refused before
    // the records are read.
    for (const Case& c : {Case{-1, body.size()}, Case{2, body.size()}, Case{int(TABLE_PLAYERS_MAX) + 1, 100000},
                          Case{1, body.size() - 1}, Case{0, 3}})
    {
        // Overwrites only the count at the front; the record behind it stays the same in all five
        // cases.
        PutInt32LE(bytes, c.count);
        EXPECT_FALSE(ReadTablePlayers(bytes, c.size, &players)) << c.count << " " << c.size;
        EXPECT_TRUE(players.empty());
    }
    EXPECT_FALSE(ReadTablePlayers(nullptr, 4, &players));
}
