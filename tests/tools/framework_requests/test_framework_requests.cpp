/*
 * Checks how the server answers the framework's requests, in one process and without sockets. Each
 * Client owns a session and keeps the notices that the session passes to its callback; a test
 * encodes a record, hands it to the session and looks at the answer's code and body, or at what
 * the other clients were sent. Seats and tables are shared between the sessions, so an enter,
 * leave or chat by one client shows in another. The settings are shared as well, which is why the
 * fixture puts the defaults back around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/net/common/action_record.h"
#include "framework/net/common/chat_record.h"
#include "framework/net/common/enter_record.h"
#include "framework/net/common/request_ids.h"
#include "framework/net/common/result_codes.h"
#include "framework/net/common/small_records.h"
#include "framework/net/common/version_reply.h"
#include "support/le_int32.h"
#include "tests/common/enter_record_bytes.h"
#include "tools/server/framework_requests.h"

namespace
{

struct Notice
{
    std::int32_t id;
    std::string body;
};

// A client's session with the notices it was sent.
struct Client
{
    // Declared before session and therefore destroyed after it, so a callback made while the
    // session ends still finds the vector.
    std::vector<Notice> notices;
    std::unique_ptr<CFrameworkSession> session;
    // The callback holds this Client's address, so a Client has to stay where it was built; a
    // moved one would leave its session writing to the old object.
    Client()
        : session(new CFrameworkSession([this](std::int32_t id, const std::string& body) {
              notices.push_back(Notice{id, body});
              return true;
          }))
    {
    }
    // Expects that the session takes the id. A test of an id it does not take has to call Answer
    // itself.
    FrameworkAnswer Send(std::int32_t id, const std::vector<unsigned char>& body)
    {
        FrameworkAnswer answer;
        EXPECT_TRUE(session->Answer(id, body.data(), body.size(), &answer));
        return answer;
    }
};

// Takes the user first, while EnterRecordBytes wants room, table, user, chair: all are plain
// integers, so a swapped pair would compile.
std::vector<unsigned char> Enter(std::int32_t user, std::int32_t table, std::int32_t chair, bool watching,
                                 std::int32_t room = 0)
{
    return EnterRecordBytes(room, table, user, chair, watching);
}

// Fills in only the user and the text; the table is left out, as the session already knows it from
// the enter.
std::vector<unsigned char> Chat(std::int32_t user, const char* text)
{
    ChatRecord record;
    record.head.userId = user;
    record.text = text;
    std::vector<unsigned char> bytes(CHAT_RECORD_SIZE);
    WriteChatRecord(bytes.data(), record);
    return bytes;
}

class FrameworkRequests : public ::testing::Test
{
protected:
    // Reset before as well as after, so a test starts from the defaults whatever ran earlier in
    // the process.
    void SetUp() override { SetFrameworkSettings(FrameworkSettings()); }
    void TearDown() override { SetFrameworkSettings(FrameworkSettings()); }
};

}  // namespace

TEST_F(FrameworkRequests, VersionReplyCarriesTheRequiredVersion)
{
    FrameworkSettings settings;
    settings.versionMajor = 5;
    settings.versionMinor = 3;
    SetFrameworkSettings(settings);
    Client client;
    const FrameworkAnswer answer = client.Send(REQ_CHECK_VERSION, {});
    EXPECT_TRUE(answer.reply);
    EXPECT_EQ(answer.code, REQ_RESULT_OK);
    const VersionReply version =
        ReadVersionReply(reinterpret_cast<const unsigned char*>(answer.body.data()), answer.body.size());
    EXPECT_EQ(version.major, 5);
    EXPECT_EQ(version.minor, 3);
}

TEST_F(FrameworkRequests, EnterSeatsOrRefuses)
{
    Client first, second, third, watcher;
    // A table without a player cannot be watched; the same request passes further down, once user
    // 41 sits there.
    EXPECT_EQ(watcher.Send(REQ_ENTER_GAME, Enter(40, 7, 0, true)).code, REQ_RESULT_GAME_NOT_READY);
    EXPECT_EQ(first.Send(REQ_ENTER_GAME, Enter(41, 7, 2, false)).code, REQ_RESULT_ENTERED);
    // The refusals differ by cause: chair 2 is taken, user 41 already sits at the table, chair 4
    // is not accepted, user 0 is nobody, and three bytes are too short for a record.
    EXPECT_EQ(second.Send(REQ_ENTER_GAME, Enter(42, 7, 2, false)).code, REQ_RESULT_ENTER_FAILED2);
    EXPECT_EQ(second.Send(REQ_ENTER_GAME, Enter(41, 7, 3, false)).code, REQ_RESULT_ENTER_FAILED3);
    EXPECT_EQ(second.Send(REQ_ENTER_GAME, Enter(42, 7, 4, false)).code, REQ_RESULT_ENTER_FAILED);
    EXPECT_EQ(second.Send(REQ_ENTER_GAME, Enter(0, 7, 1, false)).code, REQ_RESULT_AUTH_FAILED);
    EXPECT_EQ(second.Send(REQ_ENTER_GAME, {1, 2, 3}).code, REQ_RESULT_FAILED);
    EXPECT_EQ(watcher.Send(REQ_ENTER_GAME, Enter(40, 7, 0, true)).code, REQ_RESULT_ENTERED);

    // Leaving frees the chair for the next one.
    std::vector<unsigned char> leave(ACTION_RECORD_SIZE);
    RequestHead own;
    own.userId = 41;
    own.tableNo = 7;
    own.chairNo = 2;
    WriteActionRecord(leave.data(), MakeActionRecord(own, 41, 2, "m"));
    EXPECT_FALSE(first.Send(REQ_LEAVE_GAME, leave).reply);
    EXPECT_EQ(third.Send(REQ_ENTER_GAME, Enter(43, 7, 2, false)).code, REQ_RESULT_ENTERED);

    FrameworkSettings settings;
    // A refusal in the settings wins over the seating rules: table 8 is empty and chair 1 free,
    // yet the enter fails with this code.
    settings.enterRefusal = REQ_RESULT_NO_WATCH_SEAT;
    SetFrameworkSettings(settings);
    EXPECT_EQ(second.Send(REQ_ENTER_GAME, Enter(42, 8, 1, false)).code, REQ_RESULT_NO_WATCH_SEAT);
}

TEST_F(FrameworkRequests, ALeaveInAnotherNameIsDropped)
{
    Client seated, other;
    ASSERT_EQ(seated.Send(REQ_ENTER_GAME, Enter(51, 3, 1, false)).code, REQ_RESULT_ENTERED);
    std::vector<unsigned char> leave(ACTION_RECORD_SIZE);
    RequestHead own;
    own.userId = 52;   // not a user of this table
    own.tableNo = 3;
    WriteActionRecord(leave.data(), MakeActionRecord(own, 51, 1, "m"));
    // The record names user 51 as the one leaving, but its head says 52. No answer tells that it
    // was dropped, so the next enter shows it: chair 1 is still taken.
    other.Send(REQ_LEAVE_GAME, leave);
    EXPECT_EQ(other.Send(REQ_ENTER_GAME, Enter(53, 3, 1, false)).code, REQ_RESULT_ENTER_FAILED2);
}

TEST_F(FrameworkRequests, PlayingQueryAndLeavingARandomSeat)
{
    FrameworkSettings settings;
    settings.playing = true;
    settings.roomOptions = 0x21;
    settings.leaveSeatCode = REQ_RESULT_MUST_WAIT;
    settings.leaveSeatWait = 7;
    SetFrameworkSettings(settings);
    Client client;
    const FrameworkAnswer playing = client.Send(REQ_QUERY_PLAYING, std::vector<unsigned char>(32));
    EXPECT_EQ(playing.code, REQ_RESULT_GAME_IN_PROGRESS);
    // The body is one little-endian 32-bit number: here the room options, and for the random seat
    // below the wait.
    ASSERT_EQ(playing.body.size(), 4u);
    EXPECT_EQ(GetInt32LE(reinterpret_cast<const unsigned char*>(playing.body.data())), 0x21);

    const FrameworkAnswer wait = client.Send(REQ_LEAVE_RANDOM_SEAT, std::vector<unsigned char>(96));
    EXPECT_EQ(wait.code, REQ_RESULT_MUST_WAIT);
    ASSERT_EQ(wait.body.size(), 4u);
    EXPECT_EQ(GetInt32LE(reinterpret_cast<const unsigned char*>(wait.body.data())), 7);
}

TEST_F(FrameworkRequests, ChatGoesToTheTable)
{
    Client a, b, elsewhere;
    ASSERT_EQ(a.Send(REQ_ENTER_GAME, Enter(61, 5, 0, false)).code, REQ_RESULT_ENTERED);
    ASSERT_EQ(b.Send(REQ_ENTER_GAME, Enter(62, 5, 1, false)).code, REQ_RESULT_ENTERED);
    ASSERT_EQ(elsewhere.Send(REQ_ENTER_GAME, Enter(63, 6, 0, false)).code, REQ_RESULT_ENTERED);

    // Chat has no reply and is not sent back to its sender; only the others at table 5 get it, and
    // table 6 hears nothing.
    EXPECT_FALSE(a.Send(REQ_CHAT, Chat(61, "hi")).reply);
    ASSERT_EQ(b.notices.size(), 1u);
    EXPECT_EQ(b.notices[0].id, REQ_CHAT);
    EXPECT_EQ(ReadChatRecord(reinterpret_cast<const unsigned char*>(b.notices[0].body.data())).text, "hi");
    EXPECT_TRUE(a.notices.empty());
    EXPECT_TRUE(elsewhere.notices.empty());

    // This id does reach the sender too: a gets its first notice here and b its second.
    a.Send(REQ_CHAT_NO_ECHO, Chat(61, "again"));
    EXPECT_EQ(a.notices.size(), 1u);
    EXPECT_EQ(b.notices.size(), 2u);

    // This session entered as user 61, so a line in the name of 62 is not passed on.
    a.Send(REQ_CHAT, Chat(62, "in b's name"));   // dropped
    a.Send(REQ_CHAT, {1, 2, 3});                  // dropped
    EXPECT_EQ(b.notices.size(), 2u);

    std::vector<unsigned char> call(CALL_RECORD_SIZE);
    RequestHead head;
    head.userId = 62;
    WriteCallRecord(call.data(), head, 61, 0);
    b.Send(REQ_CALL_PLAYER, call);
    // The call is a's second notice, after the chat line that came back to it.
    ASSERT_EQ(a.notices.size(), 2u);
    EXPECT_EQ(a.notices[1].id, REQ_CALL_PLAYER);
}

TEST_F(FrameworkRequests, RoomsKeepTheirTablesApart)
{
    Client here, there;
    // Both take chair 0 of table 4, which works only because the room is part of what identifies a
    // table.
    ASSERT_EQ(here.Send(REQ_ENTER_GAME, Enter(71, 4, 0, false, 1)).code, REQ_RESULT_ENTERED);
    ASSERT_EQ(there.Send(REQ_ENTER_GAME, Enter(72, 4, 0, false, 2)).code, REQ_RESULT_ENTERED);
    here.Send(REQ_CHAT, Chat(71, "only room 1"));
    EXPECT_TRUE(there.notices.empty());
}

TEST_F(FrameworkRequests, OtherIdsAreNotTheFrameworks)
{
    Client client;
    FrameworkAnswer answer;
    // False tells the caller that the id was not handled here. Send is not used, since it expects
    // true.
    EXPECT_FALSE(client.session->Answer(221080, nullptr, 0, &answer));
}
