// The channel against a peer that floods it with one-byte fragments: the
// network thread keeps up, reassembles what comes, and Close ends it while
// the flood goes on.
#include "support/byte_buffer.h"
#include "support/greeting.h"
#include "support/net_limits.h"
#include "support/packet.h"
#include "support/win/net_channel.h"

#include "tests/common/win/notify_thread.h"
#include "tests/support/win/loopback_peer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Only guards against a hang; nothing here asserts how long anything took.
const std::chrono::seconds GUARD(60);

bool WaitUntil(const std::function<bool()>& condition)
{
    const auto end = Clock::now() + GUARD;
    while (!condition())
    {
        if (Clock::now() > end)
            return false;
        Sleep(20);
    }
    return true;
}

struct FloodState
{
    std::atomic<long long> sent{0};
    std::atomic<bool> gaveUp{false};   // the guard ran out with the channel still there
};

// Messages of a million one-byte fragments, one after another, sent in
// batches of 65536 packets, until the connection goes, the test ends or the
// guard runs out.
void Flood(CLoopbackPeer& peer, FloodState& state)
{
    const std::int32_t fragmentsPerMessage = 1000000;
    const int packetsPerBatch = 65536;
    const auto end = Clock::now() + GUARD;
    const unsigned char byte = 'f';
    PacketHeader h;
    h.kind = PACKET_MESSAGE;
    h.serial = 1;
    while (!peer.Ending() && Clock::now() < end)
    {
        CByteBuffer batch;
        batch.Reserve(static_cast<std::size_t>(packetsPerBatch) * (4 + PACKET_OVERHEAD + 1));
        for (int i = 0; i < packetsPerBatch; ++i)
        {
            ++h.sequence;
            if (++h.fragment > fragmentsPerMessage)
            {
                ++h.serial;
                h.fragment = 1;
            }
            h.lastFragment = h.fragment == fragmentsPerMessage ? 1 : 0;
            BuildPacket(batch, h, &byte, 1, false);
        }
        if (!peer.Send(batch.GetData(), batch.GetSize()))
            return;
        state.sent += static_cast<long long>(batch.GetSize());
    }
    state.gaveUp = !peer.Ending();
}

class ChannelFlood : public LoopbackChannelTest
{
protected:
    int Connect(int port)
    {
        return m_channel.Connect("127.0.0.1", port, 5, nullptr, m_notify.Id(), 0, GREETING_TEXT,
                                 GREETING_LENGTH, 3000, 0);
    }

    CNotifyThread m_notify;
    CNetChannel m_channel{nullptr, 0, 0, 0, 1, NET_MAX_CHUNK};
};

TEST_F(ChannelFlood, CloseEndsTheThreadWhileThePeerFloods)
{
    FloodState state;
    CLoopbackPeer peer([&](CLoopbackPeer& p) { Flood(p, state); });
    // The flood starts with the greeting: the thread's ready message, which
    // Connect waits for, must get through it.
    ASSERT_EQ(1, Connect(peer.Port()));
    ASSERT_TRUE(WaitUntil([&] { return state.sent > 16 * 1024 * 1024; })) << "the flood did not start";

    std::atomic<bool> closed{false};
    std::atomic<bool> closedWhileFlooding{false};
    std::thread closer([&] {
        m_channel.Close();
        closedWhileFlooding = !state.gaveUp;
        closed = true;
    });
    // Close comes back while the peer floods, not once the peer gives up.
    EXPECT_TRUE(WaitUntil([&] { return closed.load(); }));
    closer.join();
    EXPECT_TRUE(closedWhileFlooding);
    EXPECT_EQ(INVALID_SOCKET, m_channel.GetSocket());
}

TEST_F(ChannelFlood, AMessageInOneByteFragmentsArrivesWhole)
{
    std::string body(256 * 1024, '\0');
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>('a' + i % 23);
    CLoopbackPeer peer([&](CLoopbackPeer& p) {
        p.SendMessage(PACKET_MESSAGE, 1, 7001, body, 1);
        p.SendMessage(PACKET_MESSAGE, 2, 7002, "after");
        while (!p.Ending())
            Sleep(20);
    });
    ASSERT_EQ(1, Connect(peer.Port()));
    const auto got = m_notify.WaitFor(2, 60000);
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(7001, got[0].id);
    EXPECT_TRUE(got[0].body == body) << "body of " << got[0].body.size() << " bytes differs";
    EXPECT_EQ(7002, got[1].id);
    EXPECT_EQ("after", got[1].body);
    m_channel.Close();
}

TEST_F(ChannelFlood, WhatCameBeforeTheCloseIsReadWhole)
{
    // More than one read notification's share, then the peer is gone.
    const std::string body(300 * 1024, 'c');
    CLoopbackPeer peer([&](CLoopbackPeer& p) { p.SendMessage(PACKET_MESSAGE, 1, 7003, body); });
    ASSERT_EQ(1, Connect(peer.Port()));
    const auto got = m_notify.WaitFor(2, 60000);
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(7003, got[0].id);
    EXPECT_TRUE(got[0].body == body);
    EXPECT_EQ(NET_EVENT_CLOSED, got[1].id);
    m_channel.Close();
}

} // namespace
