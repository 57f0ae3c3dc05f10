// Seat and watcher lookups, and the seat updates from server records with
// their bad cases: counts, chairs and lengths outside the records and tables.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "records/player_info_record.h"
#include "framework/app/common/seat_tables.h"
#include "support/le_int32.h"

namespace
{

// One player as the builders below write it into a record. The level has a default, so {12, 2,
// "乙"} leaves it at 0.
struct Player
{
    int userId;
    int chair;
    std::string name;
    int level = 0;
};

// Writes one player into the 136 bytes that start at b[at]: user id at 0, chair at 16, portrait at
// 24, name at 36, level at 88. The caller must have sized b for them. Bytes not written here keep
// the zeros of the builder's vector, which also end a name shorter than 32 bytes.
void PutPlayer(std::vector<unsigned char>& b, size_t at, const Player& p)
{
    PutInt32LE(&b[at + 0], p.userId);
    PutInt32LE(&b[at + 16], p.chair);
    // The portrait is derived from the user id so that a test can tell whose it is: user 11 gets
    // 111.
    PutInt32LE(&b[at + 24], 100 + p.userId);
    PutInt32LE(&b[at + 88], p.level);
    std::memcpy(&b[at + 36], p.name.data(), std::min<size_t>(p.name.size(), 32));
}

// Builds a table assignment: a 64-byte head with the table at 4, the count at 8 and user ids from
// 12, then 136 bytes a player. A countOverride of 0 or more replaces the true count but adds no
// bytes, which is how the tests get counts that disagree with the length.
std::vector<unsigned char> Assignment(int table, const std::vector<Player>& players, int countOverride = -1)
{
    std::vector<unsigned char> b(64 + 136 * players.size(), 0);
    PutInt32LE(&b[4], table);
    PutInt32LE(&b[8], countOverride >= 0 ? countOverride : int(players.size()));
    // Thirteen ids of 4 bytes from offset 12 end exactly at 64, where the first player starts, so
    // a longer list must stop here.
    for (size_t i = 0; i < players.size() && i < 13; ++i)
        PutInt32LE(&b[12 + 4 * i], players[i].userId);
    for (size_t i = 0; i < players.size(); ++i)
        PutPlayer(b, 64 + 136 * i, players[i]);
    return b;
}

// Builds a table move. Its head is 68 bytes and, unlike the assignment's, names the own chair (at
// 12) and carries no list of ids; the table is at 8 and the count at 16.
std::vector<unsigned char> Move(int table, int chair, const std::vector<Player>& players, int countOverride = -1)
{
    std::vector<unsigned char> b(68 + 136 * players.size(), 0);
    PutInt32LE(&b[8], table);
    PutInt32LE(&b[12], chair);
    PutInt32LE(&b[16], countOverride >= 0 ? countOverride : int(players.size()));
    for (size_t i = 0; i < players.size(); ++i)
        PutPlayer(b, 68 + 136 * i, players[i]);
    return b;
}

// Builds the reply to entering a table: a 60-byte head with the count at 8, the players, then tail
// extra bytes that belong to no player.
std::vector<unsigned char> EnterReply(const std::vector<Player>& players, size_t tail, int countOverride = -1)
{
    std::vector<unsigned char> b(60 + 136 * players.size() + tail, 0);
    PutInt32LE(&b[8], countOverride >= 0 ? countOverride : int(players.size()));
    for (size_t i = 0; i < players.size(); ++i)
        PutPlayer(b, 60 + 136 * i, players[i]);
    // The tail counts up from 1, so a tail pointer that is off by a byte or still inside a player
    // shows in the first value read.
    for (size_t i = 0; i < tail; ++i)
        b[60 + 136 * players.size() + i] = static_cast<unsigned char>(i + 1);
    return b;
}

class SeatTablesTest : public ::testing::Test
{
protected:
    // GoogleTest makes a new fixture for each test, so every test starts from fresh tables and
    // from the place below.
    std::unique_ptr<EnterTables> tables = std::make_unique<EnterTables>();
    // User 501 at table 3, chair 1. The refused records are checked against these numbers.
    OwnPlace own{501, 3, 1};
    std::string error;

    // Fills a seat directly, without the functions under test. The chair is both the index into
    // seats and the value stored in the entry.
    void Seat(int chair, int userId, const char* name, const char* nick = "", int flags = 0)
    {
        PlayerEntry& e = tables->seats[chair];
        e.SetUserId(userId);
        e.SetChair(chair);
        e.SetName(name);
        e.SetNickname(nick);
        e.SetFlags(flags);
    }
    // Fills a watcher entry. The slot is only an index and is not stored as a chair.
    void Watch(int slot, int userId, const char* name, int flags = 0)
    {
        PlayerEntry& e = tables->watchers[slot];
        e.SetUserId(userId);
        e.SetName(name);
        e.SetFlags(flags);
        e.SetLookOn(1);
    }
    // The user ids in chair order with 0 for a free seat, so one comparison checks the occupied
    // and the empty chairs together.
    std::vector<int> SeatUsers() const
    {
        std::vector<int> ids;
        for (const PlayerEntry& e : tables->seats)
            ids.push_back(e.GetUserId());
        return ids;
    }
};

TEST_F(SeatTablesTest, LookupsSearchSeatsThenWatchers)
{
    Seat(0, 11, "甲", "", USER_FLAG_MEMBER);
    Seat(2, 12, "乙", "小乙");
    // User 12 is entered twice, on chair 2 without a flag and here with the highlight flag, so
    // each lookup below shows which of the two entries it used.
    Watch(0, 12, "乙", USER_FLAG_HIGHLIGHT);
    Watch(1, 13, "丙");
    EXPECT_EQ(&tables->seats[0], FindPlayerEntry(*tables, 11));
    EXPECT_EQ(&tables->seats[2], FindPlayerEntry(*tables, 12));
    EXPECT_EQ(&tables->watchers[1], FindPlayerEntry(*tables, 13));
    EXPECT_EQ(nullptr, FindPlayerEntry(*tables, 99));
    EXPECT_EQ(nullptr, FindPlayerEntry(*tables, 0));  // free entries are nobody
    EXPECT_EQ("甲", DisplayNameOf(tables->seats[0]));
    EXPECT_EQ("乙[小乙]", DisplayNameOf(tables->seats[2]));
    // Seated and watching: the watcher entry answers the highlight question.
    EXPECT_TRUE(IsHighlightUserIn(*tables, 12));
    EXPECT_FALSE(IsHighlightUserIn(*tables, 11));
    // Being in the watcher table is not enough: 12 also has a seat and so does not count as a
    // watcher, while 13 only watches.
    EXPECT_FALSE(IsWatcherUserIn(*tables, 12));
    EXPECT_TRUE(IsWatcherUserIn(*tables, 13));
    EXPECT_FALSE(IsWatcherUserIn(*tables, 11));
}

TEST_F(SeatTablesTest, AssignmentSeatsPlayersAndFindsOwnChair)
{
    tables->levelNames = {"新手", "入门"};
    // A player left over from before. The record does not name chair 5, and the user must still be
    // gone afterwards, because an assignment replaces the whole table.
    Seat(5, 77, "旧");
    const auto record = Assignment(9, {{11, 0, "甲", 1}, {501, 1, "我"}, {12, 2, "乙"}});
    ASSERT_EQ(3, ApplyTableAssignment(tables.get(), &own, record.data(), record.size(), &error)) << error;
    EXPECT_EQ(9, own.tableNo);
    EXPECT_EQ(1, own.chairNo);
    EXPECT_EQ(9, tables->table.GetTableNo());
    EXPECT_EQ(3, tables->table.GetPlayerCount());
    EXPECT_EQ((std::vector<int>{11, 501, 12, 0, 0, 0, 0, 0}), SeatUsers());
    // The level indexes levelNames from 0, so level 1 gives the second name.
    EXPECT_STREQ("入门", tables->seats[0].GetLevelName());
    EXPECT_EQ(111, tables->seats[0].GetPortraitId());
}

TEST_F(SeatTablesTest, MoveSeatsByEachRecordsChair)
{
    // Chair 3 comes before chair 0 in the record, so seating by position in the record would put
    // 501 on chair 0 and fail.
    const auto record = Move(4, 3, {{501, 3, "我"}, {11, 0, "甲"}});
    ASSERT_EQ(2, ApplyTableMove(tables.get(), &own, record.data(), record.size(), &error)) << error;
    EXPECT_EQ(4, own.tableNo);
    EXPECT_EQ(3, own.chairNo);
    EXPECT_EQ((std::vector<int>{11, 0, 0, 501, 0, 0, 0, 0}), SeatUsers());
}

// A refusal returns -1 with an error text and leaves both the seats and the own place as they
// were. The functions therefore have to check the whole record before they write the first seat.
TEST_F(SeatTablesTest, BadRecordsAreRefusedAndChangeNothing)
{
    Seat(5, 77, "旧");
    // Four players make an assignment of 64 + 4 * 136 = 608 bytes. A count of 5 would need 744,
    // and a count of 9 is also more than the 8 seats. In the case with chair -1 the first player
    // is valid, so seating while still checking would leave user 11 behind.
    const std::vector<Player> four = {{11, 0, "a"}, {12, 1, "b"}, {13, 2, "c"}, {14, 3, "d"}};
    struct Case
    {
        const char* what;
        std::vector<unsigned char> record;
        bool move;
    } cases[] = {
        {"assignment count beyond the seats", Assignment(1, four, 9), false},
        {"assignment count beyond the bytes", Assignment(1, four, 5), false},
        {"assignment huge count", Assignment(1, four, 0x7FFFFFFF), false},
        {"assignment shorter than its head", std::vector<unsigned char>(40, 0), false},
        {"move count beyond the bytes", Move(1, 0, four, 6), true},
        {"move own chair outside", Move(1, 8, four), true},
        {"move player chair outside", Move(1, 0, {{11, 0, "a"}, {12, -1, "b"}}), true},
        {"move shorter than its head", std::vector<unsigned char>(67, 0), true},
    };
    for (const Case& c : cases)
    {
        // Cleared for each case, or the text of an earlier refusal would satisfy the check for a
        // message.
        error.clear();
        const int n = c.move ? ApplyTableMove(tables.get(), &own, c.record.data(), c.record.size(), &error)
                             : ApplyTableAssignment(tables.get(), &own, c.record.data(), c.record.size(), &error);
        EXPECT_EQ(-1, n) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0, 77, 0, 0}), SeatUsers()) << c.what;
        EXPECT_EQ(3, own.tableNo) << c.what;
        EXPECT_EQ(1, own.chairNo) << c.what;
    }
}

// The own user's entry is kept as it is locally, even when the reply carries another name for it.
// Bytes after the last player are handed back as a pointer and a size.
TEST_F(SeatTablesTest, EnterReplyKeepsOwnSeatAndHandsBackTheTail)
{
    Seat(1, 501, "我自己");
    EnterReplyTail tail;
    auto exact = EnterReply({{11, 0, "甲"}, {501, 1, "服务器的我"}}, 0);
    // The own player is not overwritten but still counts, so the result is 2. The record is
    // exactly 60 + 2 * 136 = 332 bytes, which leaves a null tail of size 0.
    ASSERT_EQ(2, ApplyTableEnterRecord(tables.get(), 501, exact.data(), exact.size(), &tail, &error));
    EXPECT_EQ(nullptr, tail.data);
    EXPECT_EQ(0u, tail.size);
    EXPECT_STREQ("我自己", tables->seats[1].GetName());
    EXPECT_EQ(11, tables->seats[0].GetUserId());

    // 60 + 136 + 20 = 216 bytes: the tail starts at offset 196 with the value 1.
    auto longer = EnterReply({{11, 0, "甲"}}, 20);
    ASSERT_EQ(1, ApplyTableEnterRecord(tables.get(), 501, longer.data(), longer.size(), &tail, &error));
    ASSERT_EQ(20u, tail.size);
    EXPECT_EQ(1, tail.data[0]);

    auto tooMany = EnterReply({{11, 0, "甲"}}, 0, 9);
    EXPECT_EQ(-1, ApplyTableEnterRecord(tables.get(), 501, tooMany.data(), tooMany.size(), &tail, &error));
    auto cut = EnterReply({{11, 0, "甲"}, {12, 1, "乙"}}, 0);
    // One byte short of the second player: 331 bytes where 332 are needed.
    cut.resize(cut.size() - 1);
    EXPECT_EQ(-1, ApplyTableEnterRecord(tables.get(), 501, cut.data(), cut.size(), &tail, &error));
    EXPECT_EQ(-1, ApplyTableEnterRecord(tables.get(), 501, nullptr, 0, &tail, &error));
}

TEST_F(SeatTablesTest, SeatNamesOnlyForMatchingSeatsAndCutToTheField)
{
    Seat(0, 11, "旧甲");
    Seat(1, 12, "旧乙");
    // The record has 52 bytes for each seat, a user id and then 48 bytes of name, so seat 1 starts
    // at 52.
    std::vector<unsigned char> names(SEAT_NAMES_SIZE, 0);
    PutInt32LE(&names[0], 11);
    std::memset(&names[4], 'n', 48);  // no terminator inside the 48 bytes
    PutInt32LE(&names[52], 99);       // another user on seat 1: not renamed
    std::memcpy(&names[56], "别人", 4);
    ASSERT_TRUE(UpdateSeatNames(tables.get(), names.data(), names.size()));
    // The 48 letters are cut to 31, and the stored name still ends with a terminator.
    EXPECT_EQ(std::string(31, 'n'), tables->seats[0].GetName());
    EXPECT_STREQ("旧乙", tables->seats[1].GetName());
    EXPECT_FALSE(UpdateSeatNames(tables.get(), names.data(), names.size() - 1));
}

// The clothing rows share one seat and run in order: the second row stores 5, and the refused rows
// after it must leave that 5 in place. Moving or adding a row changes what the later ones expect.
TEST_F(SeatTablesTest, ClothingAndMemberUpdates)
{
    Seat(2, 12, "乙");
    tables->seats[2].SetClothing(3);
    struct Case
    {
        const char* what;
        int userId, chair, value;
        bool changed;
        int clothingAfter;
    } clothing[] = {
        {"same value", 12, 2, 3, false, 3},
        {"new value", 12, 2, 5, true, 5},
        {"negative value", 12, 2, -1, false, 5},
        {"chair outside", 12, 8, 6, false, 5},
        {"chair differs", 12, 1, 6, false, 5},
        {"unknown user", 99, 2, 6, false, 5},
    };
    for (const Case& c : clothing)
    {
        // The result says whether something changed, not whether the user was found: setting 3
        // over 3 answers false.
        EXPECT_EQ(c.changed, UpdateUserClothing(tables.get(), c.userId, c.chair, c.value)) << c.what;
        EXPECT_EQ(c.clothingAfter, tables->seats[2].GetClothing()) << c.what;
    }
    EXPECT_TRUE(UpdateUserMember(tables.get(), 12, 2, 7));
    EXPECT_EQ(USER_FLAG_MEMBER, tables->seats[2].GetFlags());
    // 7 and 1 both mean member, so the flag is already set and nothing changes.
    EXPECT_FALSE(UpdateUserMember(tables.get(), 12, 2, 1));
    EXPECT_FALSE(UpdateUserMember(tables.get(), 12, -1, 0));
    EXPECT_TRUE(UpdateUserMember(tables.get(), 12, 2, 0));
    EXPECT_EQ(0, tables->seats[2].GetFlags());
}

}  // namespace
