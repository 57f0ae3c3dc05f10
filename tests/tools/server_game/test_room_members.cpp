// The member features of a table of the local server: the switches of its
// settings file told to a client that entered, the member flag of the users
// it knows as members, and the check-in silver.
#include "tools/server/game_room.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_req_ids.h"
#include "records/player_entry.h"
#include "tests/common/temp_file.h"

namespace
{

// Seats a member, another player and a watcher in a room through MakeRoom and checks what the room
// tells them and keeps about them. The requests go through Relay, and nobody gets ready, so no
// round runs. SwitchesAfterEntering reports a client as entered and decodes the one notice that
// answers it, while CheckIn builds the silver record whose effect is read back from the seated
// user.
const std::int32_t kMember = 601;
const std::int32_t kOther = 602;

// User and chair are only what the record claims; the client key given to Relay decides who is
// credited.
std::vector<unsigned char> CheckIn(std::int32_t user, int chair, std::int32_t amount)
{
    CheckInSilverRecord record;
    record.head.userId = user;
    record.head.chairNo = chair;
    record.amount = amount;
    std::vector<unsigned char> body(CHECK_IN_SILVER_SIZE);
    WriteCheckInSilver(body.data(), record);
    return body;
}

// Clients 1 (a member, chair 0) and 2 (chair 2), a watcher 3 of chair 0.
std::unique_ptr<CGameRoom> MakeRoom(const std::string& settings)
{
    GameRoomOptions options;
    options.serverSettings = settings;
    options.members = {kMember};
    std::unique_ptr<CGameRoom> room(new CGameRoom(1, 2, options));
    GameNotices out;
    room->Enter(1, kMember, 0, false, &out);
    room->Enter(2, kOther, 2, false, &out);
    // The watcher names chair 0, which client 1 already holds; the watching flag lets both enter
    // there.
    room->Enter(3, 603, 0, true, &out);
    return room;
}

MemberSwitchesNotice SwitchesAfterEntering(CGameRoom& room)
{
    GameNotices out;
    // The report carries no body. It comes from client 2, who is not a member, so the switches are
    // told to non-members too.
    room.Relay(2, REQ_TABLE_ENTERED, nullptr, 0, &out);
    MemberSwitchesNotice switches;
    EXPECT_EQ(1u, out.size());
    // EXPECT_EQ does not stop the function, so out[0] may be read only after this check.
    if (out.size() == 1)
    {
        EXPECT_EQ(2, out[0].member);
        EXPECT_EQ(REQ_MEMBER_SWITCHES, out[0].id);
        EXPECT_TRUE(ReadMemberSwitches(reinterpret_cast<const unsigned char*>(out[0].body.data()),
                                       out[0].body.size(), &switches, nullptr));
    }
    return switches;
}

}  // namespace

TEST(RoomMembers, TheEnteredClientHearsTheSwitchesOfTheSettingsFile)
{
    struct Case
    {
        const char* settings;
        MemberSwitchesNotice expected;
    };
    // The second case shows that a value of 2 counts as on and an absent key as off; the third,
    // that the same key under another section has no effect.
    const Case cases[] = {
        {"[memberfunction]\r\ndoubleopen=1\r\nreduceopen=0\r\ncheckinopen=1\r\n", {1, 0, 1}},
        {"[memberfunction]\r\nreduceopen=2\r\n", {0, 1, 0}},
        {"[Game]\r\ncheckinopen=1\r\n", {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        const std::string path = FreshTestTempPath("server.ini");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // MakeRoom gets the path.
        std::ofstream(path, std::ios::binary) << c.settings;
        std::unique_ptr<CGameRoom> room = MakeRoom(path);
        const MemberSwitchesNotice got = SwitchesAfterEntering(*room);
        // Both sides are reduced to on or off, so the test does not fix which nonzero value stands
        // for on.
        EXPECT_EQ(c.expected.doubleScore != 0, got.doubleScore != 0) << c.settings;
        EXPECT_EQ(c.expected.waiveLoss != 0, got.waiveLoss != 0) << c.settings;
        EXPECT_EQ(c.expected.checkIn != 0, got.checkIn != 0) << c.settings;
    }
    // Without a settings file every switch is off.
    const MemberSwitchesNotice none = SwitchesAfterEntering(*MakeRoom(TestTempPath("missing.ini")));
    EXPECT_EQ(0, none.doubleScore | none.waiveLoss | none.checkIn);
}

TEST(RoomMembers, TheServersMembersCarryTheMemberFlag)
{
    std::unique_ptr<CGameRoom> room = MakeRoom("");
    ASSERT_NE(nullptr, room->Rules().GetSeatUser(0));
    ASSERT_NE(nullptr, room->Rules().GetSeatUser(2));
    EXPECT_TRUE(room->Rules().GetSeatUser(0)->flags & USER_FLAG_MEMBER);
    EXPECT_FALSE(room->Rules().GetSeatUser(2)->flags & USER_FLAG_MEMBER);
}

TEST(RoomMembers, TheCheckInSilverGoesToTheSendersSilverNotHisScore)
{
    std::unique_ptr<CGameRoom> room = MakeRoom("");
    // The pointer is kept across the relays, so each check reads the seated user's current
    // figures.
    CTableUser* member = room->Rules().GetSeatUser(0);
    ASSERT_NE(nullptr, member);
    const int score = member->score;
    const int silver = member->deposit;
    struct Case
    {
        int client;
        std::int32_t claimedUser;
        int claimedChair;
        std::int32_t amount;
        int added;
    };
    // Only the first two rows add silver, 70 in all. Zero, a negative amount, 100001 and the
    // watcher's request leave the total as it was.
    const Case cases[] = {
        {1, kMember, 0, 50, 50},
        {1, kOther, 2, 20, 20},   // what the record claims does not matter
        {1, kMember, 0, 0, 0},
        {1, kMember, 0, -30, 0},
        {1, kMember, 0, 100001, 0},
        {3, 603, 0, 40, 0},       // a watcher has no silver at the table
    };
    // The sum runs on through the cases, so a wrong credit in one row also shows in the rows after
    // it.
    int expected = silver;
    for (const Case& c : cases)
    {
        const std::vector<unsigned char> body = CheckIn(c.claimedUser, c.claimedChair, c.amount);
        GameNotices out;
        room->Relay(c.client, REQ_LEVEL_SCORE, body.data(), body.size(), &out);
        expected += c.added;
        EXPECT_EQ(expected, member->deposit) << "amount " << c.amount << " from client " << c.client;
        EXPECT_EQ(score, member->score);
        EXPECT_TRUE(out.empty());
    }
    // The second row claimed this user and chair, yet his silver is untouched: the 20 went to
    // client 1, who sent it.
    EXPECT_EQ(10000, room->Rules().GetSeatUser(2)->deposit);
}
