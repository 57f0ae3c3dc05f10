/*
 * Checks how a received block of bytes is unpacked into the seat, watcher, table and room tables,
 * or refused without touching them. Most tests describe a block with EnterDataBuilder, turn it
 * into bytes with Build and pass it to the fixture's Store. The tables live in the fixture, so a
 * second Store in the same test meets the contents of the first; tests that need empty tables
 * replace them beforehand. The last test covers the conversion between a wire record and a seat
 * entry and does not use the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "framework/app/common/enter_data.h"
#include "records/player_info_record.h"
#include "tests/framework/enter_data_builder.h"

namespace
{
// User 501 in chair 2, launched to play. A 1 in the third place means launched to watch.
const OwnSeat kOwn = {501, 2, 0};

// The framework builds a new fixture for each test, so tables and error text carry over between
// Store calls but not between tests.
class EnterDataTest : public ::testing::Test
{
protected:
    std::unique_ptr<EnterTables> tables = std::make_unique<EnterTables>();
    std::string error;

    EnterResult Store(const std::vector<unsigned char>& block, const OwnSeat& own = kOwn)
    {
        return StoreEnterData(block.data(), block.size(), own, tables.get(), &error);
    }
    // Lists the user id of every seat, with the chair number as index. 0 stands for an empty
    // chair.
    std::vector<int> SeatUsers() const
    {
        std::vector<int> ids;
        for (const PlayerEntry& e : tables->seats)
            ids.push_back(e.GetUserId());
        return ids;
    }
};

// Players are sent as 503, 501, 500 but land by chair number, at 3, 2 and 0. Watchers keep the
// order in which they were sent, although 601 names chair 2 and 602 chair 0.
TEST_F(EnterDataTest, PlayersGoToTheirChairsAndWatchersInOrder)
{
    EnterDataBuilder b;
    // An entry gives user id, chair, status, look-on flag and name, in that order.
    b.players = {{503, 3, 0, 0, "丙"}, {501, 2, 0, 0, "自己"}, {500, 0, 0, 0, "甲"}};
    b.watchers = {{601, 2, 0, 1, "看客一"}, {602, 0, 0, 1, "看客二"}};
    ASSERT_EQ(Store(b.Build()), ENTER_OK);
    EXPECT_EQ(SeatUsers(), (std::vector<int>{500, 0, 501, 503, 0, 0, 0, 0}));
    EXPECT_STREQ(tables->seats[2].GetName(), "自己");
    EXPECT_EQ(tables->seats[3].GetSilver(), 1503);
    EXPECT_EQ(tables->watchers[0].GetUserId(), 601);
    EXPECT_EQ(tables->watchers[1].GetUserId(), 602);
    EXPECT_EQ(tables->watchers[2].GetUserId(), 0);
    // The count covers the three players and leaves the two watchers out.
    EXPECT_EQ(tables->table.GetPlayerCount(), 3);
    EXPECT_EQ(tables->table.GetTableNo(), 12);
    EXPECT_STREQ(tables->room.GetAreaName(), "华东区");
    EXPECT_STREQ(tables->room.GetRoomName(), "新手房");
}

// User id, chair and look-on state must all match the launch record. A block that is well formed
// but lacks such an entry gives ENTER_OWN_MISSING, a different result from a malformed one.
TEST_F(EnterDataTest, OwnEntryMustAgreeWithTheLaunchRecord)
{
    struct Case
    {
        const char* name;
        EnterDataBuilder::Entry own;
        bool asWatcher;
        EnterResult expected;
    };
    const Case cases[] = {
        {"seated where launched", {501, 2, 0, 0, "me"}, false, ENTER_OK},
        {"other chair", {501, 1, 0, 0, "me"}, false, ENTER_OWN_MISSING},
        {"watching while launched to play", {501, 2, 0, 1, "me"}, true, ENTER_OWN_MISSING},
        {"absent", {777, 2, 0, 0, "x"}, false, ENTER_OWN_MISSING},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // New tables for each case, so that nothing stored by the previous case can influence this
        // one.
        tables = std::make_unique<EnterTables>();
        EnterDataBuilder b;
        (c.asWatcher ? b.watchers : b.players).push_back(c.own);
        EXPECT_EQ(Store(b.Build()), c.expected);
    }
    // A watcher launched to watch is found among the watchers.
    tables = std::make_unique<EnterTables>();
    EnterDataBuilder b;
    b.watchers = {{501, 2, 0, 1, "me"}};
    EXPECT_EQ(Store(b.Build(), OwnSeat{501, 2, 1}), ENTER_OK);
}

// With 0x40 set and 0x2 clear, players with status 12 are left out unless they are the user
// himself. In the first case 510 goes, 511 stays because its status is 3, and 501 stays despite
// its status 12, so the count drops from 3 to 2.
TEST_F(EnterDataTest, RandomSeatRoomsDropOthersWaiting)
{
    struct Case
    {
        int config;
        std::vector<int> seats;
        int kept;
    };
    // Entries: own (status 12), another at chair 0 with status 12, one at chair 1 with status 3.
    const Case cases[] = {
        {0x40, {0, 511, 501, 0, 0, 0, 0, 0}, 2},         // random seats: the other waiting one goes
        {0x40 | 0x2, {510, 511, 501, 0, 0, 0, 0, 0}, 3},  // bit 1 keeps everyone
        {0, {510, 511, 501, 0, 0, 0, 0, 0}, 3},           // not a random-seat room
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.config);
        tables = std::make_unique<EnterTables>();
        EnterDataBuilder b;
        b.roomConfig = c.config;
        b.players = {{501, 2, 12, 0, "me"}, {510, 0, 12, 0, "a"}, {511, 1, 3, 0, "b"}};
        // The watcher behind a dropped player is still read from its own offset.
        b.watchers = {{601, 0, 0, 1, "w"}};
        ASSERT_EQ(Store(b.Build()), ENTER_OK);
        EXPECT_EQ(SeatUsers(), c.seats);
        EXPECT_EQ(tables->table.GetPlayerCount(), c.kept);
        EXPECT_EQ(tables->watchers[0].GetUserId(), 601);
    }
}

// Names are separated by '|' and reading stops at the first empty one, so "高手" after the double
// bar is not stored.
TEST_F(EnterDataTest, LevelNamesUpToTheFirstEmptyOne)
{
    EnterDataBuilder b;
    b.players = {{501, 2, 0, 0, "me"}};
    b.levelNames = true;
    b.levelBlock = "新手|学徒||高手";
    ASSERT_EQ(Store(b.Build()), ENTER_OK);
    EXPECT_EQ(tables->levelNames, (std::vector<std::string>{"新手", "学徒"}));

    // A block full to its last byte, with no terminator, and more than 60 names.
    std::string full;
    // 360 bytes of "a|" make 180 one-letter names, three times what is kept. With no zero byte in
    // the block, the reader must stop at the block's end by its length.
    while (full.size() < 360)
        full += "a|";
    full.resize(360);
    b.levelBlock = full;
    ASSERT_EQ(Store(b.Build()), ENTER_OK);
    EXPECT_EQ(tables->levelNames.size(), 60u);

    // Without the room's flag the names stay as they were.
    EnterDataBuilder plain;
    // This block has no level names, so the 60 names from the previous Store must survive it.
    plain.players = {{501, 2, 0, 0, "me"}};
    ASSERT_EQ(Store(plain.Build()), ENTER_OK);
    EXPECT_EQ(tables->levelNames.size(), 60u);
}

// A block has to be checked completely before anything is written, because a refusal must leave
// the earlier contents in place. A valid block is stored first so that there is something to lose.
TEST_F(EnterDataTest, MalformedBlocksAreRefusedWhole)
{
    EnterDataBuilder good;
    good.players = {{501, 2, 0, 0, "me"}};
    good.watchers = {{601, 0, 0, 1, "w"}};
    ASSERT_EQ(Store(good.Build()), ENTER_OK);
    const std::vector<int> before = SeatUsers();

    struct Case
    {
        const char* name;
        std::vector<unsigned char> block;
    };
    std::vector<Case> cases;
    cases.push_back({"shorter than the records", std::vector<unsigned char>(619, 0)});
    {
        EnterDataBuilder b = good;
        // The override changes the count in the block but not the entries that follow. 9 is one
        // more than the eight chairs.
        b.playerCountOverride = 9;
        cases.push_back({"more players than seats", b.Build()});
        b.playerCountOverride = -1;
        cases.push_back({"negative player count", b.Build()});
    }
    {
        EnterDataBuilder b = good;
        b.watcherCountOverride = 65;
        cases.push_back({"more watchers than the table holds", b.Build()});
        // Two watchers are within the table's limit, but only one was sent, so this block must
        // fail on its length and not on the count.
        b.watcherCountOverride = 2;
        cases.push_back({"counts need more bytes than sent", b.Build()});
    }
    // -1 and 8 lie just outside the chairs 0 to 7. 1 << 30 would overflow a 32-bit offset once
    // multiplied by an entry size, so the range check has to come before any such arithmetic.
    for (int chair : {-1, 8, 1 << 30})
    {
        EnterDataBuilder b = good;
        b.players.push_back({700, chair, 0, 0, "bad"});
        cases.push_back({"chair out of range", b.Build()});
    }
    {
        EnterDataBuilder b = good;
        b.levelNames = true;
        std::vector<unsigned char> block = b.Build();
        // A single missing byte at the end of the names is enough to refuse the block.
        block.resize(block.size() - 1);
        cases.push_back({"level-name block cut short", block});
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared so that a non-empty text afterwards must come from this call.
        error.clear();
        EXPECT_EQ(Store(c.block), ENTER_BAD_BLOCK);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(SeatUsers(), before);
        EXPECT_EQ(tables->watchers[0].GetUserId(), 601);
        EXPECT_EQ(tables->watchers[1].GetUserId(), 0);
        EXPECT_EQ(tables->table.GetPlayerCount(), 1);
    }
    // The error pointer may be null; the refusal is then reported by the result alone.
    EXPECT_EQ(StoreEnterData(nullptr, 0, kOwn, tables.get(), nullptr), ENTER_BAD_BLOCK);
}

TEST_F(EnterDataTest, TextsAreTerminatedInsideTheirFields)
{
    EnterDataBuilder b;
    // A name of 40 bytes exceeds its 32-byte field, so 31 characters and the closing zero remain.
    b.players = {{501, 2, 0, 0, std::string(40, 'n')}};
    std::vector<unsigned char> block = b.Build();
    // Bytes 212 to 275 are the 64-byte room name. Filling them all leaves no terminator in the
    // data, so the reader must end the text itself after 63 characters.
    std::fill(block.begin() + 212, block.begin() + 276, 'r');
    ASSERT_EQ(Store(block), ENTER_OK);
    EXPECT_EQ(std::string(tables->seats[2].GetName()), std::string(31, 'n'));
    EXPECT_EQ(std::string(tables->room.GetRoomName()), std::string(63, 'r'));
}

// Random counts, chairs and lengths: every block is stored within the tables
// or refused without a change (the sanitizers watch every read and write).
TEST_F(EnterDataTest, RandomBlocksNeverReachPastTheData)
{
    // The fixed seed makes every run use the same blocks, so a failing round can be repeated.
    std::mt19937 rng(8);
    for (int round = 0; round < 2000; round++)
    {
        EnterDataBuilder b;
        // The mask 0x42 leaves only the random-seat bit and the bit that keeps everyone, giving
        // their four combinations.
        b.roomConfig = static_cast<int>(rng() & 0x42);
        b.levelNames = rng() % 2;
        b.levelBlock = std::string(rng() % 361, '|');
        // Up to 9 players and 65 watchers, so both counts can go one past their limit.
        const int players = static_cast<int>(rng() % 10), watchers = static_cast<int>(rng() % 66);
        for (int i = 0; i < players; i++)
            b.players.push_back({static_cast<int>(rng() % 4), static_cast<int>(rng() % 11) - 1,
                                 static_cast<int>(rng() % 13), 0, "p"});
        for (int i = 0; i < watchers; i++)
            b.watchers.push_back({static_cast<int>(rng() % 4), 0, 0, 1, "w"});
        // In about one round of four the stated count, from -2 to 9, is independent of the entries
        // present.
        if (rng() % 4 == 0)
            b.playerCountOverride = static_cast<int>(rng() % 12) - 2;
        std::vector<unsigned char> block = b.Build();
        // About a third of the rounds lose up to 399 bytes at the end. The minimum keeps the
        // subtraction from wrapping below zero when the block is shorter than the cut.
        block.resize(block.size() - (rng() % 3 == 0 ? std::min<size_t>(block.size(), rng() % 400) : 0));
        // Taken anew each round because the tables are not reset; a refusal is compared with
        // whatever earlier rounds left.
        const std::vector<int> before = SeatUsers();
        const EnterResult r = StoreEnterData(block.data(), block.size(), kOwn, tables.get(), &error);
        if (r == ENTER_BAD_BLOCK)
            ASSERT_EQ(SeatUsers(), before);
        else
            ASSERT_LE(tables->table.GetPlayerCount(), MAX_SEATS);
    }
}

TEST(PlayerInfoRecord, ConvertsToAnEntryAndBack)
{
    unsigned char wire[PLAYER_INFO_SIZE] = {};
    // Each integer holds 1000 plus its own offset, so an expected value names its source: 1084
    // comes from offset 84. The text fields at 36 and 68 are overwritten afterwards.
    for (int off = 0; off < 120; off += 4)
        PutInt32LE(wire + off, 1000 + off);
    std::memset(wire + 36, 'N', 32);  // no terminator
    std::memcpy(wire + 68, "昵称", 4);
    std::memset(wire + 72, 0, 12);
    PutInt32LE(wire + 116, 3599);
    PlayerInfoRecord record;
    ASSERT_FALSE(ReadPlayerInfoRecord(wire, sizeof wire - 1, &record));
    ASSERT_TRUE(ReadPlayerInfoRecord(wire, sizeof wire, &record));

    PlayerEntry entry;
    // Set before the conversion, so that a fill which cleared the whole entry would be noticed.
    entry.SetInt(172, 77);  // not named by the conversion: kept
    FillPlayerEntryFields(&entry, record, "高手");
    EXPECT_EQ(entry.GetUserId(), 1000);
    EXPECT_EQ(entry.GetTableNo(), 1012);
    EXPECT_EQ(entry.GetChair(), 1016);
    EXPECT_EQ(entry.GetExtraA(), 1020);
    EXPECT_EQ(entry.GetPortraitId(), 1024);
    EXPECT_EQ(entry.GetExtraB(), 1028);
    EXPECT_EQ(entry.GetClothing(), 1032);
    EXPECT_EQ(entry.GetSilver(), 1084);
    EXPECT_EQ(entry.GetLevelIndex(), 1088);
    EXPECT_EQ(entry.GetScore(), 1092);
    EXPECT_EQ(entry.GetExtraC(), 1096);
    EXPECT_EQ(entry.GetExtraD(0), 1100);
    EXPECT_EQ(entry.GetExtraD(4), 3599);
    EXPECT_EQ(entry.GetExtraE(), 59);
    EXPECT_EQ(std::string(entry.GetName()), std::string(31, 'N'));
    EXPECT_STREQ(entry.GetNickname(), "昵称");
    EXPECT_STREQ(entry.GetLevelName(), "高手");
    EXPECT_EQ(entry.Int(172), 77);

    PlayerInfoRecord back;
    PlayerEntryToInfoRecord(&back, entry);
    // The text bytes from 36 to 83 are left out here; the nickname is compared as a string below.
    for (int off : {0, 4, 8, 12, 16, 20, 24, 28, 32, 84, 88, 92, 96, 100, 116})
        EXPECT_EQ(back.Int(off), record.Int(off)) << off;
    EXPECT_STREQ(back.GetNickname(), "昵称");
    EXPECT_EQ(back.Int(120), 0);
}
}
