// The channel against the local game server on loopback (started by
// tools/server/with-server around this program, script channel.script).
#include "support/codec_flags.h"
#include "support/greeting.h"
#include "support/net_limits.h"
#include "support/net_message.h"
#include "support/win/net_channel.h"
#include "support/win/socket_window.h"

#include "tests/common/win/notify_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Gives 0 when the variable is unset or not a number, which SetUp takes as a run without the
// server.
int ServerPort()
{
    const char* port = std::getenv("VORN_SERVER_PORT");
    return port ? std::atoi(port) : 0;
}

// The packet key from the deployment settings the server reads too.
bool ReadPacketKey(unsigned char key[16])
{
    const char* path = std::getenv("VORN_DEPLOY_SETTINGS");
    if (!path)
        return false;
    // Twice the needed room, so a value longer than 32 digits is seen as too long and refused
    // instead of being cut to fit.
    char hex[64] = {};
    GetPrivateProfileStringA("GameServer", "PacketKey", "", hex, sizeof(hex), path);
    if (std::string(hex).size() != 32)
        return false;
    // Two digits make one byte: "0A" at offset 2 * i becomes 10 in key[i].
    for (int i = 0; i < 16; ++i)
        key[i] = static_cast<unsigned char>(std::stoi(std::string(hex + 2 * i, 2), nullptr, 16));
    return true;
}

// Each test gets its own channel and notify thread but connects by itself, since the tests differ
// in how they connect. The server is shared by them all, and the request id picks its behaviour.
class ChannelTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Winsock must be started before any socket call; both steps hold for the whole process,
        // so once for the suite is enough.
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        RegisterSocketWindowClass();
    }

    void SetUp() override
    {
        m_port = ServerPort();
        ASSERT_NE(0, m_port) << "run through tools/server/with-server";
        ASSERT_TRUE(ReadPacketKey(m_key)) << "no packet key in VORN_DEPLOY_SETTINGS";
        m_channel.SetCodec(m_key, 128, CODEC_AES, 0);
    }

    // Also runs after tests that closed the channel themselves, so closing twice has to be
    // harmless.
    void TearDown() override { m_channel.Close(); }

    // A port of 0 stands for the server's own. The 5 is the connect time-out in seconds; the test
    // of a hanging connect passes 1 there and measures about a second.
    int Connect(int greetingMode = 0, int port = 0)
    {
        return m_channel.Connect("127.0.0.1", port ? port : m_port, 5, nullptr,
                                 m_notify.Id(), greetingMode, GREETING_TEXT, GREETING_LENGTH,
                                 3000, 0);
    }

    struct Outcome
    {
        int result;
        int timedOut;
        std::int32_t code;
        std::string body;
    };

    // Sends one request and, if a reply was awaited and came, copies its id and body into the
    // Outcome. With wantReply false the result only says whether the request was sent.
    Outcome Request(std::int32_t id, const std::string& body, int timeoutMs, bool wantReply = true)
    {
        MessageEnvelope envelope;
        envelope.socket = static_cast<std::int32_t>(m_channel.GetSocket());
        envelope.replyWanted = wantReply ? 1 : 0;
        NetMessage request;
        request.header.id = id;
        request.bodyLength = std::int32_t(body.size());
        request.body = reinterpret_cast<unsigned char*>(const_cast<char*>(body.data()));
        NetMessage reply;
        // timedOut starts at -1, a value the tests don't expect, so a check for 0 or 1 also proves
        // that SendRequest set it.
        Outcome out{0, -1, 0, ""};
        out.result = m_channel.SendRequest(&envelope, &request, &reply, &out.timedOut, timeoutMs,
                                           0, 0, 1, nullptr, 0);
        // The reply's body is freed only after a successful awaited request, and only once it has
        // been copied.
        if (out.result && wantReply)
        {
            out.code = reply.header.id;
            out.body.assign(reinterpret_cast<char*>(reply.body), size_t(reply.bodyLength));
            FreeNetMessageBody(&reply);
        }
        return out;
    }

    int m_port = 0;
    unsigned char m_key[16] = {};
    CNotifyThread m_notify;
    // Declared after m_notify and so destroyed before it: the notify thread is still there while
    // the channel goes away.
    CNetChannel m_channel{nullptr, 0, 0, 0, 1, NET_MAX_CHUNK};
};

TEST_F(ChannelTest, ServerSeesTheGreetingBytes)
{
    ASSERT_EQ(1, Connect());
    // Request 101 is answered with the greeting the server received, which shows what Connect
    // really sent.
    const Outcome out = Request(101, "", 30000);
    ASSERT_EQ(1, out.result);
    EXPECT_EQ(10, out.code);
    EXPECT_EQ(std::string(GREETING_TEXT, GREETING_LENGTH), out.body);
}

TEST_F(ChannelTest, RequestsAreAnsweredWhateverTheirSize)
{
    ASSERT_EQ(1, Connect());
    for (size_t size : {size_t(0), size_t(100), size_t(9000)})
    {
        std::string body(size, '\0');
        // A repeating alphabet instead of one letter, so that pieces put together in the wrong
        // order show up in the comparison.
        for (size_t i = 0; i < size; ++i)
            body[i] = char('a' + i % 26);
        const Outcome out = Request(100, body, 30000);
        ASSERT_EQ(1, out.result) << size;
        EXPECT_EQ(10, out.code);
        EXPECT_EQ(body, out.body);
    }
    // A reply cut into hundreds of fragments.
    const std::string body(3000, 'f');
    const Outcome out = Request(110, body, 10000);
    ASSERT_EQ(1, out.result);
    EXPECT_EQ(body, out.body);
    // Replies belong to the waiting caller; none of them may also turn up on the notify thread.
    EXPECT_TRUE(m_notify.WaitFor(1, 0).empty());
}

TEST_F(ChannelTest, RequestWithoutReplyTimesOut)
{
    ASSERT_EQ(1, Connect());
    const auto start = Clock::now();
    const Outcome out = Request(103, "", 400);
    const auto waited = Clock::now() - start;
    EXPECT_EQ(0, out.result);
    EXPECT_EQ(1, out.timedOut);
    // A little under the 400 ms asked for, to leave room for coarse timers.
    EXPECT_GE(waited, std::chrono::milliseconds(350));
    EXPECT_LT(waited, std::chrono::milliseconds(30000));   // a wait past its time would not end
}

TEST_F(ChannelTest, LateReplyIsNotHandedToTheNextRequest)
{
    ASSERT_EQ(1, Connect());
    // 300 ms is shorter than the server's delay for 102, so its reply is still on the way when the
    // wait ends.
    const Outcome first = Request(102, "", 300);
    EXPECT_EQ(0, first.result);
    EXPECT_EQ(1, first.timedOut);
    // The server sends "late" for the first while this one waits.
    const Outcome second = Request(100, "next", 30000);
    ASSERT_EQ(1, second.result);
    EXPECT_EQ("next", second.body);
    // The late reply has to be dropped silently, so the thread is watched a further 200 ms for an
    // event.
    EXPECT_TRUE(m_notify.WaitFor(1, 200).empty()) << "a late reply is no error";
}

TEST_F(ChannelTest, CloseEndsAWaitAtOnce)
{
    ASSERT_EQ(1, Connect());
    Outcome out{};
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    std::thread waiter([&] {
        const Outcome got = Request(114, "", 120000);
        // The request runs without the lock, which guards only the handing over of the result;
        // otherwise the timed wait below could not look at done.
        std::lock_guard<std::mutex> hold(lock);
        out = got;
        done = true;
        ended.notify_all();
    });
    // The server never answers; its notice says the request is out.
    EXPECT_EQ(1u, m_notify.WaitFor(5003, 1, 60000).size());
    m_channel.Close();
    bool endedByTheClose = false;
    {
        std::unique_lock<std::mutex> hold(lock);
        // The predicate covers a waiter that finished before this line. Sixty seconds is well
        // under the request's 120, so a wait that merely ran out can't pass as one ended by Close.
        endedByTheClose = ended.wait_for(hold, std::chrono::seconds(60), [&] { return done; });
    }
    waiter.join();
    EXPECT_TRUE(endedByTheClose) << "the wait ran on towards its two minutes";
    EXPECT_EQ(0, out.result);
    // A wait ended by Close also reports timedOut as 1, so that flag alone doesn't prove that the
    // time ran out.
    EXPECT_EQ(1, out.timedOut);
}

TEST_F(ChannelTest, OneAwaitedRequestAtATime)
{
    ASSERT_EQ(1, Connect());
    Outcome first{};
    // first is written without a lock, so it may be read only after the join.
    std::thread waiter([&] { first = Request(114, "", 120000); });
    // Once the server has the first, it awaits a reply that never comes.
    EXPECT_EQ(1u, m_notify.WaitFor(5003, 1, 60000).size());
    const Outcome second = Request(100, "x", 30000);
    // The second request is refused while the first waits. timedOut of 0 sets this apart from a
    // request that was sent and got no answer.
    EXPECT_EQ(0, second.result);
    EXPECT_EQ(0, second.timedOut);
    m_channel.Close();
    waiter.join();
    EXPECT_EQ(0, first.result);
}

TEST_F(ChannelTest, SecondConnectionHasANewIdAndSerialsFromOne)
{
    ASSERT_EQ(1, Connect());
    const int firstId = m_channel.GetConnectionId();
    // Request 112 is answered with its own serial as text, which makes the channel's numbering
    // visible.
    EXPECT_EQ("1", Request(112, "", 30000).body);
    EXPECT_EQ("2", Request(112, "", 30000).body);
    m_channel.Close();
    EXPECT_EQ(0, m_channel.GetConnectionId());
    ASSERT_EQ(1, Connect());
    // Connection ids keep growing over the life of the channel, while the serials start again at
    // 1.
    EXPECT_GT(m_channel.GetConnectionId(), firstId);
    EXPECT_EQ("1", Request(112, "", 30000).body);
}

TEST_F(ChannelTest, ServerMessagesArriveOnTheNotifyThread)
{
    ASSERT_EQ(1, Connect());
    // No reply is awaited, so a time-out of 0 is enough and the call returns once the request is
    // sent.
    ASSERT_EQ(1, Request(104, "payload", 0, false).result);
    const auto got = m_notify.WaitFor(2, 30000);
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(5001, got[0].id);
    EXPECT_EQ("hello", got[0].body);
    EXPECT_EQ(5002, got[1].id);
    EXPECT_EQ("payload", got[1].body);
    // The server numbers its own messages from 1, whatever serial the request had.
    EXPECT_EQ(1, got[0].envelope.serial);
    EXPECT_EQ(2, got[1].envelope.serial);
    EXPECT_EQ(m_channel.GetConnectionId(), got[1].envelope.connectionId);
}

TEST_F(ChannelTest, BrokenConnectionsAreReported)
{
    // One way of breaking the connection and the event it must lead to; an event of 0 accepts
    // either a close or an error.
    struct Case
    {
        std::int32_t request;
        bool wantReply;
        std::int32_t event;
    };
    const Case cases[] = {
        {105, false, NET_EVENT_CLOSED},   // the server closes
        {106, false, NET_EVENT_ERROR},    // garbage
        {107, true, NET_EVENT_ERROR},     // a reply with a bad checksum
        {108, false, NET_EVENT_ERROR},    // a length word beyond the largest packet
        // A reset: an error on Windows; Wine reads it as an orderly close.
        {109, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.request);
        // A new thread object for each case keeps an event left over from the previous one from
        // being counted. It is also why Connect is called on the channel directly: the helper
        // always passes m_notify.
        CNotifyThread notify;
        ASSERT_EQ(1, m_channel.Connect("127.0.0.1", m_port, 5, nullptr, notify.Id(), 0,
                                       GREETING_TEXT, GREETING_LENGTH, 3000, 0));
        // The result is ignored because the breakage is judged by the event that follows.
        Request(c.request, "", 1000, c.wantReply);
        const auto got = notify.WaitFor(1, 30000);
        ASSERT_FALSE(got.empty());
        if (c.event)
            EXPECT_EQ(c.event, got[0].id);
        else
            EXPECT_TRUE(got[0].id == NET_EVENT_CLOSED || got[0].id == NET_EVENT_ERROR);
        // Serial 0 marks an event made by the channel itself, as server messages count from 1.
        EXPECT_EQ(0, got[0].envelope.serial);
        // Must be compared before Close, which sets the channel's id back to 0.
        EXPECT_EQ(m_channel.GetConnectionId(), got[0].envelope.connectionId);
        m_channel.Close();
    }
}

TEST_F(ChannelTest, SendGivingUpPartWayBreaksTheConnection)
{
    ASSERT_EQ(1, Connect());
    // The server sleeps and reads nothing; the socket buffers fill.
    ASSERT_EQ(1, Request(113, "", 0, false).result);
    // 32 MiB is far more than the socket buffers take while the server isn't reading, so the send
    // stops part way.
    const std::string huge(32 * 1024 * 1024, 'h');
    const Outcome out = Request(100, huge, 0, false);
    EXPECT_EQ(0, out.result);
    // Giving up while sending is not reported as a time-out; only the result and the event show
    // it.
    EXPECT_EQ(0, out.timedOut);
    const auto got = m_notify.WaitFor(1, 30000);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(NET_EVENT_ERROR, got[0].id);
    // Nothing more goes out on a stream that cannot be framed.
    EXPECT_EQ(0, Request(100, "x", 1000).result);
}

TEST_F(ChannelTest, UnreachablePortFailsWithinTheTimeout)
{
    // A port that was free a moment ago: nothing listens there.
    SOCKET probe = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    int size = sizeof(address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    // Port 0 in bind had the system choose a free port; closing the socket frees it again while
    // address keeps the number.
    closesocket(probe);
    const auto start = Clock::now();
    EXPECT_EQ(0, m_channel.Connect("127.0.0.1", ntohs(address.sin_port), 60, nullptr,
                                   m_notify.Id(), 0, GREETING_TEXT, GREETING_LENGTH, 0, 0));
    // The limit given is 60 seconds, so ending within 30 shows that the refusal was noticed and
    // not waited out.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(30000));
    EXPECT_EQ(INVALID_SOCKET, m_channel.GetSocket());
}

TEST_F(ChannelTest, ConnectThatHangsEndsAtItsTimeout)
{
    // A listener that never accepts, its queue filled: further connects hang.
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(listener, 1);
    int size = sizeof(address);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    std::vector<SOCKET> queued;
    for (int i = 0; i < 8; ++i)
    {
        SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        // Non-blocking, so that connects beyond the queue's room return at once instead of hanging
        // the test itself. Their results don't matter.
        u_long nonBlocking = 1;
        ioctlsocket(s, FIONBIO, &nonBlocking);
        connect(s, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        queued.push_back(s);
    }
    // Gives the pending connects time to fill the queue before the measured one starts.
    Sleep(200);
    const auto start = Clock::now();
    const int result = m_channel.Connect("127.0.0.1", ntohs(address.sin_port), 1, nullptr,
                                         m_notify.Id(), 0, GREETING_TEXT, GREETING_LENGTH, 0, 0);
    const auto waited = Clock::now() - start;
    // These sockets hold the queue full, so they may be closed only after the measured Connect has
    // returned.
    for (SOCKET s : queued)
        closesocket(s);
    closesocket(listener);
    EXPECT_EQ(0, result);
    // The lower bound shows that the connect really waited out its second; a refusal would have
    // come back sooner.
    EXPECT_GE(waited, std::chrono::milliseconds(900));
    EXPECT_LT(waited, std::chrono::milliseconds(30000));   // without its own time-out it hangs far longer
}

TEST_F(ChannelTest, GreetingModeWaitsForTheServersGreeting)
{
    // In this mode the greeting comes from the server, which sends one when the client stays
    // silent. The echo then shows that the greeting's bytes were not mistaken for the start of a
    // packet.
    ASSERT_EQ(1, Connect(1));
    const Outcome out = Request(100, "after greeting", 30000);
    ASSERT_EQ(1, out.result);
    EXPECT_EQ("after greeting", out.body);
}

} // namespace
