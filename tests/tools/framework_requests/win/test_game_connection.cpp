// The game-server connection against the local server on loopback (started
// by with-framework-server around this program).
#include "framework/net/game_connection.h"

#include "framework/app/game_app.h"
#include "tests/common/win/notify_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/net/common/chat_record.h"
#include "framework/net/common/enter_record.h"
#include "framework/net/common/reply_decisions.h"
#include "framework/net/common/request_ids.h"
#include "framework/net/common/low_income_record.h"
#include "framework/net/common/result_codes.h"
#include "framework/net/common/safe_box_records.h"
#include "framework/net/common/small_records.h"
#include "support/le_int32.h"
#include "support/win/socket_window.h"

namespace
{

using Clock = std::chrono::steady_clock;

// Version 4.1 satisfies the server's usual requirement; only a server set to ask for more, such as
// 5.0, refuses it.
RequestContext Context(std::int32_t user, std::int32_t table, std::int32_t chair)
{
    RequestContext context;
    context.head.userId = user;
    context.head.roomId = 9;
    context.head.tableNo = table;
    context.head.chairNo = chair;
    context.machineId = "00e04c000001";
    context.versionMajor = 4;
    context.versionMinor = 1;
    return context;
}

class GameConnectionTest : public testing::Test
{
protected:
    // Runs before the first fixture object exists, and so before its connections are built:
    // Winsock and the window class have to be there by then.
    static void SetUpTestSuite()
    {
        WSADATA data;
        ::WSAStartup(MAKEWORD(2, 2), &data);
        RegisterSocketWindowClass();
    }

    void SetUp() override
    {
        const char* port = std::getenv("VORN_SERVER_PORT");
        m_port = port ? std::atoi(port) : 0;
        ASSERT_NE(0, m_port) << "run through with-framework-server";
        const char* settings = std::getenv("VORN_DEPLOY_SETTINGS");
        // The packet key has to be loaded before Start, because SetCipherKey fails without it.
        ASSERT_TRUE(settings && m_a.LoadPacketKey(settings) && m_b.LoadPacketKey(settings));
    }

    // Also closes connections that a test never started, or has closed already.
    void TearDown() override
    {
        m_a.Close();
        m_b.Close();
    }

    // Connected, with the version checked, as the start-up does it.
    void Start(CGameConnection& connection, const RequestContext& context)
    {
        // A file that does not exist leaves the connection without a proxy, so the tests do not
        // depend on the machine's own settings. The context, cipher key and notify thread are all
        // set before Connect.
        connection.LoadProxySettings("Z:\\nonexistent\\hall.ini");
        connection.SetRequestContext(context);
        ASSERT_TRUE(connection.SetCipherKey());
        connection.SetNotifyThread(m_notify.Id());
        int proxyFailed = 0;
        ASSERT_TRUE(connection.Connect("", "127.0.0.1", m_port, &proxyFailed));
        EXPECT_EQ(proxyFailed, 0);
    }

    // Enters at the connection's own seat; the refusal's text in text.
    int Enter(CGameConnection& connection, bool watching, CString& text, bool randomSeat = false)
    {
        // Changes a copy of the context and sets it back, so the user, table and chair chosen by
        // the test stay. The own player is filled in here because EnterGame refuses to send
        // without it.
        RequestContext context = connection.GetRequestContext();
        context.watching = watching;
        context.randomSeatRoom = randomSeat;
        context.hasOwnPlayer = true;
        context.ownPlayer.SetUserId(context.head.userId);
        connection.SetRequestContext(context);
        // Cleared so that a refusal text left from an earlier call cannot satisfy the next check.
        text = "";
        return connection.EnterGame(text);
    }

    int m_port = 0;
    // Declared before the connections, so it is destroyed after them and outlives whatever they
    // still post to it. Both connections report to this one thread, so their notices arrive in one
    // common list.
    CNotifyThread m_notify;
    CGameConnection m_a{nullptr, 0, 0, 0};
    CGameConnection m_b{nullptr, 0, 0, 0};
};

// A connection whose requests would each wait two minutes for a reply: a
// guard of one minute tells a request that ends early from one that waits.
class CLongWaitConnection : public CGameConnection
{
public:
    CLongWaitConnection() : CGameConnection(nullptr, 0, 0, 0) {}
    // In seconds, and the same for every request id.
    int GetRequestTimeout(std::int32_t) override { return 120; }
};
// Lies far above the caps of a few hundred milliseconds and far below the 120 seconds, so a slow
// machine does not blur the two outcomes.
const auto kGuard = std::chrono::seconds(60);

// The application whose seats and room the requests read and change.
class CSeatsApp : public CGameApp
{
public:
    // A test only has to construct one: it is never handed to a connection, yet the requests find
    // it and read or change its seats and room options.
    CSeatsApp() : CGameApp("Vorn", 31377, 4, 1) {}
};

// Sends an empty head record and waits for the reply. The result code is returned, and sent
// receives what SendRequest returned, which is 0 when the request failed.
std::int32_t SendAwaited(CGameConnection& connection, std::int32_t id, CString& text, int* sent,
                         std::string* body = nullptr)
{
    unsigned char record[HEAD_RECORD_SIZE] = {};
    // Goes in as the record's size and comes back as the reply's size, which is what the copy into
    // body uses.
    int length = static_cast<int>(sizeof record);
    std::int32_t result = 0;
    unsigned char* reply = nullptr;
    *sent = connection.SendRequest(text, id, length, record, result, &reply, 1);
    // Without a reply block body keeps its old content, so a caller can fill it beforehand and see
    // that nothing was handed out.
    if (body && reply)
        body->assign(reinterpret_cast<char*>(reply), std::size_t(length));
    // The reply block is the caller's to free; deleting null does nothing.
    delete[] reply;
    return result;
}

}  // namespace

TEST_F(GameConnectionTest, VersionCheckPasses)
{
    Start(m_a, Context(1001, 1, 0));
    CString text("unchanged");
    std::int32_t major = -1;
    std::int32_t minor = -1;
    EXPECT_TRUE(m_a.CheckVersion(text, &major, &minor));
    // A passed check leaves the caller's text alone; only a refusal writes to it.
    EXPECT_STREQ(text, "unchanged");
}

TEST_F(GameConnectionTest, VersionRefused)
{
    // The server of this case requires version 5.0.
    Start(m_a, Context(1002, 1, 0));
    CString text;
    std::int32_t major = -1;
    std::int32_t minor = -1;
    // The client says 4.1. Besides the text, the refusal hands back the version the server
    // requires, which replaces the -1.
    EXPECT_FALSE(m_a.CheckVersion(text, &major, &minor));
    EXPECT_STREQ(text, "您的游戏程序太旧了,必须下载新的程序才能玩游戏。");
    EXPECT_EQ(major, 5);
}

TEST_F(GameConnectionTest, EnterAcceptedAndRefused)
{
    Start(m_a, Context(1101, 11, 2));
    Start(m_b, Context(1102, 11, 2));
    CString text;
    EXPECT_FALSE(Enter(m_b, true, text));   // nobody plays there yet
    EXPECT_STREQ(text, "游戏还没有准备好,请稍候再旁观。");
    EXPECT_TRUE(Enter(m_a, false, text, true));   // a random-seat room's request carries the player
    // The decision drawn from the server's reply stays readable after EnterGame: the player
    // entered a table where no game runs yet, so the no-start countdown is to be armed.
    EXPECT_TRUE(m_a.GetLastEnterDecision().armNoStartCountdown);
    EXPECT_FALSE(m_a.GetLastEnterDecision().joinedRunningGame);
    EXPECT_FALSE(Enter(m_b, false, text));   // the chair is taken
    // A taken chair, a missing chair and a user who is already seated are different refusals, but
    // the player reads the same text for each.
    EXPECT_STREQ(text, "进入游戏失败，请重新开始。");
    // Replaces the whole context, own player included; Enter fills that in again.
    m_b.SetRequestContext(Context(1102, 11, 9));   // no such chair
    EXPECT_FALSE(Enter(m_b, false, text));
    EXPECT_STREQ(text, "进入游戏失败，请重新开始。");
    m_b.SetRequestContext(Context(1101, 11, 3));   // the same user twice
    EXPECT_FALSE(Enter(m_b, false, text));
    EXPECT_STREQ(text, "进入游戏失败，请重新开始。");
    m_b.SetRequestContext(Context(1102, 11, 2));
    EXPECT_TRUE(Enter(m_b, true, text));   // watching is fine now

    // Leaving frees the chair. The leave has no reply; the server answers a
    // connection's requests in order, so the version check's reply after it
    // shows the leave was handled.
    EXPECT_TRUE(m_a.LeaveGame(1101, 2));
    std::int32_t major = 0;
    std::int32_t minor = 0;
    ASSERT_TRUE(m_a.CheckVersion(text, &major, &minor));
    // This connection still watches the table, so it starts afresh before it asks for the chair as
    // a player.
    m_b.Close();
    Start(m_b, Context(1102, 11, 2));
    EXPECT_TRUE(Enter(m_b, false, text));
}

TEST_F(GameConnectionTest, EnterRefusedWithoutTheOwnPlayer)
{
    Start(m_a, Context(1111, 11, 3));
    CString text;
    // Calls EnterGame directly, because the Enter helper would supply the own player.
    EXPECT_FALSE(m_a.EnterGame(text));   // nothing sent: no player entry
    EXPECT_STREQ(text, "对象不存在。");
}

TEST_F(GameConnectionTest, ServerTextBecomesTheErrorText)
{
    Start(m_a, Context(1201, 12, 0));
    CString text;
    int sent = 1;
    std::string body = "x";
    // The server answers this id with words of its own. They become the error text instead of a
    // reply body, and the request counts as failed.
    EXPECT_EQ(SendAwaited(m_a, 209002, text, &sent, &body), REQ_RESULT_SERVER_TEXT);
    EXPECT_EQ(sent, 0);
    EXPECT_STREQ(text, "server's own words");
    EXPECT_EQ(body, "x");   // no body handed out
}

TEST_F(GameConnectionTest, TimeoutReportedWithItsCode)
{
    // The server never answers this one: the capped wait ends it.
    CLongWaitConnection connection;
    // The fixture's SetUp loads the key only into its own two connections.
    ASSERT_TRUE(connection.LoadPacketKey(std::getenv("VORN_DEPLOY_SETTINGS")));
    Start(connection, Context(1301, 13, 0));
    // The cap is in milliseconds and overrules the longer wait of 120 seconds that
    // GetRequestTimeout gives.
    connection.SetRequestTimeoutCap(300);
    CString text;
    int sent = 1;
    const auto start = Clock::now();
    EXPECT_EQ(SendAwaited(connection, 209003, text, &sent), REQ_RESULT_TIMEOUT);
    EXPECT_LT(Clock::now() - start, kGuard) << "the cap did not shorten the wait";
    EXPECT_EQ(sent, 0);
    EXPECT_STREQ(text, "请求处理超时。");
}

TEST_F(GameConnectionTest, PlayingQueryAnswered)
{
    Start(m_a, Context(1351, 13, 1));
    EXPECT_FALSE(m_a.QueryPlaying());   // the server's table is idle
}

TEST_F(GameConnectionTest, PlayingQueryReplySetsTheRoomOptions)
{
    // The server of this case answers with the no-quit option.
    CSeatsApp app;
    Start(m_a, Context(1353, 13, 3));
    // Checked beforehand, so that the option found afterwards can only have come from the reply.
    ASSERT_FALSE(app.IsNoQuitRoom());
    // False means that no game keeps the player, yet the options in the same reply are still taken
    // over into the application.
    EXPECT_FALSE(m_a.QueryPlaying());
    EXPECT_EQ(0x4000, app.GetRoomOptions());
    EXPECT_TRUE(app.IsNoQuitRoom());
}

TEST_F(GameConnectionTest, PlayingQueryThatTimesOutLetsThePlayerLeave)
{
    // The server of this case answers the query after 1500 ms, and would say
    // a game runs: unanswered in time, the query does not keep the player.
    Start(m_a, Context(1352, 13, 2));
    // 300 ms run out well before the answer due after 1500 ms, so the query ends on its timeout.
    m_a.SetRequestTimeoutCap(300);
    EXPECT_FALSE(m_a.QueryPlaying());
}

TEST_F(GameConnectionTest, NotConnectedReportedWithoutWaiting)
{
    CLongWaitConnection connection;
    CString text;
    int sent = 1;
    const auto start = Clock::now();
    // The connection was never opened, so the request has to fail at once with a code of its own
    // instead of waiting out its 120 seconds.
    EXPECT_EQ(SendAwaited(connection, REQ_TABLE_DATA, text, &sent), REQ_RESULT_NOT_CONNECTED);
    EXPECT_LT(Clock::now() - start, kGuard) << "it waited for a reply";
    EXPECT_EQ(sent, 0);
    EXPECT_STREQ(text, "与服务器连接断开。");
}

TEST_F(GameConnectionTest, OneWayRequestsAndUnlistedCodes)
{
    Start(m_a, Context(1401, 14, 0));
    CString text("mine");
    int sent = 0;
    // A result code without an error text still counts as a completed request: sent is 1 and the
    // caller's text stays.
    EXPECT_EQ(SendAwaited(m_a, 209004, text, &sent), REQ_RESULT_GAME_IN_PROGRESS);
    EXPECT_EQ(sent, 1);
    EXPECT_STREQ(text, "mine");

    unsigned char record[HEAD_RECORD_SIZE] = {};
    int length = static_cast<int>(sizeof record);
    // Starts with values that are plainly wrong, to show that a one-way request resets the result,
    // the length and the reply.
    std::int32_t result = 77;
    // Only a non-null marker, not a block to free; SendRequest overwrites it with null.
    unsigned char* reply = reinterpret_cast<unsigned char*>(&result);
    // The last argument 0 asks for no wait. The server has a code for this id, as seen above, but
    // the call returns without it, so result is 0.
    EXPECT_TRUE(m_a.SendRequest(text, 209004, length, record, result, &reply, 0));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(reply, nullptr);
}

TEST_F(GameConnectionTest, PulseCarriesTheReplyTimes)
{
    Start(m_a, Context(1501, 15, 0));
    // Sent before any awaited request has finished, so its figures have to be 0.
    ASSERT_TRUE(m_a.SendPulse());
    CString text;
    int sent = 0;
    SendAwaited(m_a, 209001, text, &sent);   // about 1500 ms late
    ASSERT_EQ(sent, 1);
    ASSERT_TRUE(m_a.SendPulse());
    // Follows the second pulse directly, to show that sending a pulse clears the figures and that
    // pulses themselves are not counted.
    ASSERT_TRUE(m_a.SendPulse());
    // The server sends each pulse back, so the notices show what the client wrote into them.
    const auto pulses = m_notify.WaitFor(REQ_PULSE, 3, 30000);
    ASSERT_EQ(pulses.size(), 3u);
    PulseRecord figures[3];
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_EQ(pulses[i].body.size(), PULSE_RECORD_SIZE);
        figures[i] = ReadPulseRecord(reinterpret_cast<const unsigned char*>(pulses[i].body.data()));
        EXPECT_EQ(figures[i].userId, 1501);
    }
    EXPECT_EQ(figures[0].averageMs, 0);
    EXPECT_EQ(figures[0].maximumMs, 0);
    // Leaves 100 ms of room below the server's delay of about 1500 ms.
    EXPECT_GE(figures[1].averageMs, 1400);
    EXPECT_LT(figures[1].averageMs, 30000);   // milliseconds, not a finer unit
    // One reply was timed between the two pulses, so the average and the maximum are the same.
    EXPECT_EQ(figures[1].maximumMs, figures[1].averageMs);
    EXPECT_EQ(figures[2].averageMs, 0);   // counted again from zero
}

TEST_F(GameConnectionTest, ChatReachesTheTable)
{
    Start(m_a, Context(1601, 16, 0));
    Start(m_b, Context(1602, 16, 1));
    CString text;
    ASSERT_TRUE(Enter(m_a, false, text));
    ASSERT_TRUE(Enter(m_b, false, text));
    const std::string line = std::string(60, 'a') + "你好";   // the character would cross the limit
    EXPECT_TRUE(m_a.SendChat(line.c_str()));
    // One notice is enough, although both connections report here: the server does not return
    // REQ_CHAT to its sender, so it is the one for m_b.
    const auto chats = m_notify.WaitFor(REQ_CHAT, 1, 30000);
    ASSERT_EQ(chats.size(), 1u);
    ASSERT_EQ(chats[0].body.size(), CHAT_RECORD_SIZE);
    const ChatRecord chat = ReadChatRecord(reinterpret_cast<const unsigned char*>(chats[0].body.data()));
    EXPECT_EQ(chat.head.userId, 1601);
    // The character that does not fit is dropped whole rather than cut in the middle, which leaves
    // the 60 letters.
    EXPECT_EQ(chat.text, std::string(60, 'a'));
}

TEST_F(GameConnectionTest, CallCarriesTheCalledUsersChair)
{
    CSeatsApp app;
    // CallPlayer is given only a user id. It looks up the chair in the application's seats, so the
    // called user has to be entered there first.
    PlayerEntry& called = app.GetTables().seats[1];
    called.SetUserId(2102);
    called.SetChair(1);
    Start(m_a, Context(2101, 21, 0));
    Start(m_b, Context(2102, 21, 1));
    CString text;
    ASSERT_TRUE(Enter(m_a, false, text));
    ASSERT_TRUE(Enter(m_b, false, text));
    // The server relays each call to both players at the table.
    EXPECT_TRUE(m_a.CallPlayer(2102));
    // One call gives two notices, one for each connection, and both land in m_notify.
    const auto calls = m_notify.WaitFor(REQ_CALL_PLAYER, 2, 10000);
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls)
    {
        ASSERT_EQ(call.body.size(), CALL_RECORD_SIZE);
        const auto* record = reinterpret_cast<const unsigned char*>(call.body.data());
        // The record holds the caller at offset 0, the called user at 16 and that user's chair at
        // 20.
        EXPECT_EQ(GetInt32LE(record), 2101);
        EXPECT_EQ(GetInt32LE(record + 16), 2102);
        EXPECT_EQ(GetInt32LE(record + 20), 1);
    }
    // A user the client does not know: -1.
    EXPECT_TRUE(m_a.CallPlayer(2199));
    // The count covers all calls so far: the first two notices are still in the list, so the new
    // ones are at index 2 and 3.
    const auto more = m_notify.WaitFor(REQ_CALL_PLAYER, 4, 10000);
    ASSERT_EQ(more.size(), 4u);
    for (std::size_t i = 2; i < 4; ++i)
        EXPECT_EQ(GetInt32LE(reinterpret_cast<const unsigned char*>(more[i].body.data()) + 20), -1);
}

TEST_F(GameConnectionTest, NoCipherWithoutThePacketKey)
{
    CGameConnection connection(nullptr, 0, 0, 0);
    EXPECT_FALSE(connection.SetCipherKey());
    // A load that fails must not leave a key behind, so SetCipherKey is tried once more after it.
    EXPECT_FALSE(connection.LoadPacketKey("Z:\\nonexistent\\deploy.ini"));
    EXPECT_FALSE(connection.SetCipherKey());
}

TEST_F(GameConnectionTest, UnreachableProxyIsReported)
{
    char path[MAX_PATH];
    ::GetTempPathA(sizeof path, path);
    // GetTempPathA returns the folder with its closing backslash, so the file name can follow
    // directly.
    std::string ini = std::string(path) + "vorn-conn-proxy.ini";
    ::WritePrivateProfileStringA("PROXY", "Need", "1", ini.c_str());
    ::WritePrivateProfileStringA("PROXY", "Host", "127.0.0.1", ini.c_str());
    ::WritePrivateProfileStringA("PROXY", "Port", "1", ini.c_str());
    ::WritePrivateProfileStringA("PROXY", "Sock", "3", ini.c_str());
    // Start is not used here, as it would load settings without a proxy.
    m_a.LoadProxySettings(ini.c_str());
    m_a.SetCipherKey();
    m_a.SetNotifyThread(m_notify.Id());
    int proxyFailed = 0;
    EXPECT_FALSE(m_a.Connect("", "127.0.0.1", m_port, &proxyFailed));
    // Tells a proxy that could not be reached from a server that could not; the server itself is
    // up during this test.
    EXPECT_EQ(proxyFailed, 1);
    EXPECT_STREQ(m_a.GetProxyHost(), "127.0.0.1");
    ::DeleteFileA(ini.c_str());
}

TEST_F(GameConnectionTest, ReplyBlocksAreCopiedOnlyWhenWhole)
{
    RequestContext context = Context(1701, 17, 0);
    // The safe box requests below depend on this permission in the context.
    context.canUseSafeBox = true;
    Start(m_a, context);
    CString text;
    unsigned char open[SAFE_BOX_OPEN_BLOCK_SIZE + 1] = {};
    // A marker: it has to survive, because a reply of the wrong size must leave the caller's block
    // untouched.
    open[0] = 0x77;
    EXPECT_FALSE(m_a.OpenSafeBox(text, open));   // 8 bytes for a 32-byte block
    EXPECT_EQ(open[0], 0x77);

    unsigned char query[SAFE_BOX_QUERY_BLOCK_SIZE] = {};
    std::int32_t result = 0;
    EXPECT_TRUE(m_a.QuerySafeBox(text, query, result));
    EXPECT_EQ(result, REQ_RESULT_OK);
    // At index 1 the pattern gives 1 * 13 + 1 = 14, so the block was really copied.
    EXPECT_EQ(query[1], 14);   // the server's byte pattern: i * 13 + 1

    unsigned char config[LOW_INCOME_CONFIG_BLOCK_SIZE] = {};
    EXPECT_TRUE(m_a.GetLowIncomeConfig(text, 5, config));
    // 123 * 13 + 1 is 1600, which leaves 64 in one byte; the cast makes the same cut.
    EXPECT_EQ(config[123], static_cast<unsigned char>(123 * 13 + 1));

    // Another marker, which may change only when the reply holds a whole amount.
    std::int32_t amount = -5;
    EXPECT_FALSE(m_a.TakeLowIncome(text, 5, 0, amount));   // a 2-byte body has no amount
    EXPECT_EQ(amount, -5);
    EXPECT_FALSE(m_a.TakeLowIncome(text, 5, 2, amount));   // no such kind: nothing sent

    EXPECT_FALSE(m_a.TakeFromSafeBox(text, 100, 1234));
    EXPECT_STREQ(text, "您的保险箱里的银子不够。");
}

// Records the silver prompts instead of showing them.
class CSilverPromptApp : public CGameApp
{
public:
    CSilverPromptApp() : CGameApp("Vorn", 31377, 4, 1) {}
    void PromptTakeSilver(const unsigned char* body, int size) override
    {
        // A size of -1 means that the prompt was never called, while 0 would mean a call with an
        // empty body.
        m_takeSize = size;
        m_firstByte = body && size > 0 ? body[0] : -1;
    }
    int m_takeSize = -1;
    int m_firstByte = -1;
};

TEST_F(GameConnectionTest, StartWithLimitsOffersSilverWhenTheServerSaysTooLittle)
{
    CSilverPromptApp app;
    Start(m_a, Context(1801, 18, 0));
    CString text;
    // The start is refused with 0, and the server's body goes on to the application's prompt.
    EXPECT_EQ(0, m_a.StartWithLimits(text));
    EXPECT_EQ(16, app.m_takeSize);
    // The same value that the pattern i * 13 + 1 gives at index 0, so the body is passed on from
    // its beginning.
    EXPECT_EQ(1, app.m_firstByte);
}

TEST_F(GameConnectionTest, ASecondConnectReplacesTheFirst)
{
    Start(m_a, Context(1801, 18, 0));
    const int first = m_a.GetConnectionId();
    // There is no Close in between: Connect itself has to drop the old connection. The changed id
    // shows a new one, and the version check shows that it works.
    Start(m_a, Context(1801, 18, 0));
    EXPECT_NE(m_a.GetConnectionId(), first);
    CString text;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    EXPECT_TRUE(m_a.CheckVersion(text, &major, &minor));
}

TEST_F(GameConnectionTest, ServerClosingMidRequestEndsInATimeout)
{
    Start(m_a, Context(1901, 19, 0));
    // Keeps the test short, since the closing does not end the waiting request with a code of its
    // own: it runs into this cap.
    m_a.SetRequestTimeoutCap(500);
    CString text;
    int sent = 1;
    EXPECT_EQ(SendAwaited(m_a, 209005, text, &sent), REQ_RESULT_TIMEOUT);
    EXPECT_EQ(sent, 0);
    EXPECT_STREQ(text, "请求处理超时。");
    // The closing is reported separately, as a notice to the thread.
    EXPECT_EQ(m_notify.WaitFor(NET_EVENT_CLOSED, 1, 30000).size(), 1u);
}

TEST_F(GameConnectionTest, EnterRefusedByTheServer)
{
    // The server of this case refuses every enter with "no watch seat".
    Start(m_a, Context(1951, 19, 1));
    CString text;
    // Asks to watch, and the server's refusal code is turned into its own text, unlike the general
    // failure text of a taken chair.
    EXPECT_FALSE(Enter(m_a, true, text));
    EXPECT_STREQ(text, "没有空余的旁观位置。");
}
