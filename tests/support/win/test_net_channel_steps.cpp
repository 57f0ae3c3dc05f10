// The channel's own work goes through its overridable steps: a subclass that
// overrides each sees it run, and one that makes a step answer no changes
// what the channel does.
#include "support/byte_buffer.h"
#include "support/greeting.h"
#include "support/net_limits.h"
#include "support/net_message.h"
#include "support/packet_header.h"
#include "support/win/net_channel.h"

#include "tests/common/win/notify_thread.h"
#include "tests/support/win/loopback_peer.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

namespace {

const std::int32_t NOTICE_ID = 7200;
const std::int32_t REQUEST_ID = 7300;

// Counts every step; the one named in refuse answers no (or does nothing).
class CStepChannel : public CNetChannel
{
public:
    explicit CStepChannel(std::string refuse)
        : CNetChannel(nullptr, 0, 0, 0, 1, NET_MAX_CHUNK), m_refuse(std::move(refuse))
    {
    }
    // The network thread calls these overrides: it ends before they go.
    ~CStepChannel() override { Close(); }

    // A step that never ran gets a zero entry from operator [], so the answer is 0 and not an
    // error.
    int Calls(const std::string& step)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_calls[step];
    }

    // Step counts the call before the answer is chosen, so a refused step is counted too, and the
    // base method is then skipped altogether.
    int ValidatePacket(const unsigned char* packet, int length, PeerContext* peer) override
    {
        return Step("ValidatePacket") ? 0 : CNetChannel::ValidatePacket(packet, length, peer);
    }
    int ProcessPacket(const unsigned char* packet, int length, PeerContext* peer) override
    {
        return Step("ProcessPacket") ? 0 : CNetChannel::ProcessPacket(packet, length, peer);
    }
    void AppendFragment(CByteBuffer& buffer, const unsigned char* packet,
                        const PacketHeader* header) override
    {
        if (!Step("AppendFragment"))
            CNetChannel::AppendFragment(buffer, packet, header);
    }
    // With no return value to refuse by, the refusing path must still write both outputs, or the
    // caller would go on with whatever they held.
    void GetExpectedReply(int* serial, int* fragments, PeerContext* peer) override
    {
        if (!Step("GetExpectedReply"))
        {
            CNetChannel::GetExpectedReply(serial, fragments, peer);
            return;
        }
        *serial = 0;   // as if no reply were awaited
        *fragments = 0;
    }
    int SendFragments(CByteBuffer& chunks, int replyWanted, int forceChecksum, const char* host,
                      int port) override
    {
        return Step("SendFragments")
                   ? 0
                   : CNetChannel::SendFragments(chunks, replyWanted, forceChecksum, host, port);
    }
    int SendPacket(const unsigned char* chunk, int chunkLength, PacketHeader* header,
                   int forceChecksum, const char* host, int port) override
    {
        return Step("SendPacket")
                   ? 0
                   : CNetChannel::SendPacket(chunk, chunkLength, header, forceChecksum, host, port);
    }
    int SplitMessage(CByteBuffer& in, CByteBuffer& out, int maxChunk) override
    {
        return Step("SplitMessage") ? 0 : CNetChannel::SplitMessage(in, out, maxChunk);
    }
    int JoinMessage(CByteBuffer& in, CByteBuffer& out, int maxChunk) override
    {
        return Step("JoinMessage") ? 0 : CNetChannel::JoinMessage(in, out, maxChunk);
    }
    PeerContext* FindPeer(const char* host, int port, std::string* key) override
    {
        return Step("FindPeer") ? nullptr : CNetChannel::FindPeer(host, port, key);
    }
    PeerContext* FirstPeer(std::string* key) override
    {
        return Step("FirstPeer") ? nullptr : CNetChannel::FirstPeer(key);
    }
    void SetPeer(const char* host, int port, PeerContext* peer) override
    {
        if (!Step("SetPeer"))
            CNetChannel::SetPeer(host, port, peer);
    }

private:
    // True means refuse. The lock covers only the count and the comparison and is released before
    // the override calls its base method: a base step that runs another step comes back here on
    // the same thread, and std::mutex can't be locked twice by one thread.
    bool Step(const char* name)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        ++m_calls[name];
        return m_refuse == name;
    }

    std::string m_refuse;
    std::mutex m_lock;
    std::map<std::string, int> m_calls;
};

// A notice first, then the reply to one request in fragments of 8 bytes.
void NoticeThenReply(CLoopbackPeer& peer)
{
    // Sent before the request is read, so the notice doesn't depend on it: it can arrive even
    // where a refused step keeps the request from going out.
    peer.SendMessage(PACKET_MESSAGE, 1, NOTICE_ID, "notice");
    PeerMessage request;
    if (peer.Read(&request))
        peer.SendMessage(PACKET_REPLY, request.envelope.serial, 10, "reply to " + request.body, 8);
    while (!peer.Ending() && peer.Read(&request))
    {
    }
}

// The -1 values lie outside the 0 and 1 the tests expect, so a field that SendRequest left unset
// fails the comparison.
struct Outcome
{
    int result = -1;
    int timedOut = -1;
    std::string body;
};

Outcome Request(CNetChannel& channel, int timeoutMs)
{
    const std::string body = "ping";
    MessageEnvelope envelope;
    envelope.socket = static_cast<std::int32_t>(channel.GetSocket());
    envelope.replyWanted = 1;
    NetMessage request;
    request.header.id = REQUEST_ID;
    request.bodyLength = static_cast<std::int32_t>(body.size());
    // Points into the local string, which outlives the call. The bytes are only lent to the
    // request, so nothing here frees them.
    request.body = reinterpret_cast<unsigned char*>(const_cast<char*>(body.data()));
    NetMessage reply;
    Outcome out;
    out.result = channel.SendRequest(&envelope, &request, &reply, &out.timedOut, timeoutMs, 0, 0,
                                     1, nullptr, 0);
    // Only a successful call leaves a body to read. It is copied by its length before
    // FreeNetMessageBody releases it, so Outcome owns its text.
    if (out.result)
    {
        out.body.assign(reinterpret_cast<char*>(reply.body), static_cast<size_t>(reply.bodyLength));
        FreeNetMessageBody(&reply);
    }
    return out;
}

class ChannelSteps : public LoopbackChannelTest
{
};

TEST_F(ChannelSteps, EveryStepRunsOnTheChannelsOwnRoad)
{
    // Locals are destroyed in reverse order: the channel closes first, while the notify thread and
    // the peer it talks to still exist.
    CLoopbackPeer peer(NoticeThenReply);
    CNotifyThread notify;
    CStepChannel channel("");
    ASSERT_EQ(1, channel.Connect("127.0.0.1", peer.Port(), 5, nullptr, notify.Id(), 0,
                                 GREETING_TEXT, GREETING_LENGTH, 3000, 0));
    const Outcome out = Request(channel, 30000);
    ASSERT_EQ(1, out.result);
    EXPECT_EQ("reply to ping", out.body);
    EXPECT_EQ(1u, notify.WaitFor(NOTICE_ID, 1, 30000).size());
    // Closing ends the network thread, so the counts read below no longer change.
    channel.Close();
    for (const char* step : {"ValidatePacket", "ProcessPacket", "AppendFragment", "GetExpectedReply",
                             "SendFragments", "SendPacket", "SplitMessage", "JoinMessage", "FindPeer",
                             "FirstPeer", "SetPeer"})
        EXPECT_GT(channel.Calls(step), 0) << step;
    // The reply came in fragments of 8 bytes: one step per fragment.
    EXPECT_GT(channel.Calls("GetExpectedReply"), 1);
}

TEST_F(ChannelSteps, AStepThatAnswersNoChangesWhatTheChannelDoes)
{
    struct Case
    {
        const char* step;
        int result;
        int timedOut;
        bool notice;   // the server's notice reaches the user
        bool error;    // NET_EVENT_ERROR reaches the user
    };
    // timedOut tells two kinds of failure apart. With 0 the request fails without waiting out its
    // time, as when SendPacket refuses; with 1 it waits in vain, as when JoinMessage refuses.
    // GetExpectedReply spoils only the reply, so the notice still arrives. ValidatePacket and
    // ProcessPacket also raise the error event, while a refused AppendFragment loses the data
    // without one.
    const Case cases[] = {
        {"FindPeer", 1, 0, true, false},   // the first peer serves
        {"ValidatePacket", 0, 1, false, true},
        {"ProcessPacket", 0, 1, false, true},
        {"AppendFragment", 0, 1, false, false},
        {"GetExpectedReply", 0, 1, true, false},
        {"JoinMessage", 0, 1, false, false},
        {"SplitMessage", 0, 0, true, false},
        {"SendFragments", 0, 0, true, false},
        {"SendPacket", 0, 0, true, false},
        {"FirstPeer", 0, 0, false, false},
        {"SetPeer", 0, 0, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.step);
        CLoopbackPeer peer(NoticeThenReply);
        CNotifyThread notify;
        CStepChannel channel(c.step);
        ASSERT_EQ(1, channel.Connect("127.0.0.1", peer.Port(), 5, nullptr, notify.Id(), 0,
                                     GREETING_TEXT, GREETING_LENGTH, 3000, 0));
        // Five rows expect a timeout and wait it out: about 15 seconds together at 3000 ms,
        // against 150 at 30000. Where a reply is due, the long limit costs nothing unless the
        // reply is late.
        const Outcome out = Request(channel, c.result ? 30000 : 3000);
        EXPECT_EQ(c.result, out.result);
        EXPECT_EQ(c.timedOut, out.timedOut);
        // Expected events are awaited before Close, because they come through another thread and
        // closing early could cut them off.
        if (c.notice)
        {
            EXPECT_EQ(1u, notify.WaitFor(NOTICE_ID, 1, 30000).size());
        }
        if (c.error)
        {
            EXPECT_FALSE(notify.WaitFor(NET_EVENT_ERROR, 1, 30000).empty());
        }
        channel.Close();
        // With the channel closed, a wait of 0 ms can check absence as well as presence. An event
        // awaited above is looked up a second time here, so WaitFor has to keep what it has
        // already reported.
        EXPECT_EQ(c.notice, !notify.WaitFor(NOTICE_ID, 1, 0).empty());
        EXPECT_EQ(c.error, !notify.WaitFor(NET_EVENT_ERROR, 1, 0).empty());
        EXPECT_GT(channel.Calls(c.step), 0);
    }
}

} // namespace
