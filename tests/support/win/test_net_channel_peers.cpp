// The channel's peer records have one owner, however often they are stored.
#include "support/net_limits.h"
#include "support/peer_context.h"
#include "support/win/net_channel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(ChannelPeers, ARecordStoredAgainKeepsItsOneOwner)
{
    CNetChannel channel(nullptr, 0, 0, 0, 1, NET_MAX_CHUNK);
    ASSERT_EQ(1, channel.AddPeer("host", 1));
    std::string key;
    PeerContext* peer = channel.FindPeer("host", 1, &key);
    ASSERT_NE(nullptr, peer);
    EXPECT_EQ("host:1", key);
    const std::weak_ptr<PeerContext> watch = peer->weak_from_this();
    EXPECT_EQ(1, watch.use_count());

    // Under its own key again, and under a second one: the same owner.
    channel.SetPeer("host", 1, peer);
    channel.SetPeer("other", 2, peer);
    EXPECT_EQ(peer, channel.FindPeer("host", 1, nullptr));
    EXPECT_EQ(peer, channel.FindPeer("other", 2, nullptr));
    EXPECT_EQ(2, watch.use_count());
    peer->serialCounter = 41;
    EXPECT_EQ(41, channel.FindPeer("other", 2, nullptr)->serialCounter.load());

    channel.FreePeers();
    EXPECT_TRUE(watch.expired()) << "freed once, by its one owner";
    EXPECT_EQ(nullptr, channel.FirstPeer(nullptr));
}

TEST(ChannelPeers, ANewRecordPassesToTheChannel)
{
    CNetChannel channel(nullptr, 0, 0, 0, 1, NET_MAX_CHUNK);
    PeerContext* fresh = new PeerContext();
    channel.SetPeer(nullptr, 0, fresh);
    std::string key;
    EXPECT_EQ(fresh, channel.FirstPeer(&key));
    EXPECT_EQ(":0", key);
    const std::weak_ptr<PeerContext> watch = fresh->weak_from_this();
    EXPECT_EQ(1, watch.use_count());

    // Adding under the same key replaces the record, which goes.
    ASSERT_EQ(1, channel.AddPeer(nullptr, 0));
    EXPECT_TRUE(watch.expired());
    EXPECT_NE(nullptr, channel.FirstPeer(nullptr));
    channel.SetPeer("ignored", 3, nullptr);
    EXPECT_EQ(nullptr, channel.FindPeer("ignored", 3, nullptr));
}

} // namespace
