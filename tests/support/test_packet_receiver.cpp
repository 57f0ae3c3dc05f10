/*
 * Follows received bytes from raw reads to whole messages and replies. ReceiveBytes adds each read
 * to the peer's receive buffer, cuts out the packets, joins their fragments and hands the result
 * to a sink, which here records it. PeerContext carries the state between reads: unfinished bytes,
 * the message being assembled and the reply slot. A reply is accepted only while the slot expects
 * its serial, so Expect must come before the reply's bytes. The last tests use the slot on its
 * own, including a wait ended from another thread.
 */
#include "support/byte_buffer.h"
#include "support/le_int32.h"
#include "support/message_envelope.h"
#include "support/packet.h"
#include "support/packet_receiver.h"
#include "support/peer_context.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// One delivery as the sink saw it, copied out of the assembled buffer.
struct Assembled
{
    bool reply;
    // Set for replies; a message has 0 here and its serial in the envelope.
    std::int32_t serial;
    MessageEnvelope envelope;
    std::string chunks;   // the chunk bytes joined, without their lengths
    int count;
};

// Overrides just the two delivery hooks, so validation, processing and appending run as the base
// class does them.
class RecordingSink : public CReceiveSink
{
public:
    void OnMessageAssembled(PeerContext&, CByteBuffer& assembled) override
    {
        Record(false, 0, assembled);
    }
    void OnReplyAssembled(PeerContext&, std::int32_t serial, CByteBuffer& assembled) override
    {
        Record(true, serial, assembled);
    }

    std::vector<Assembled> seen;

private:
    // An assembled buffer is the envelope followed by one length word and chunk for each fragment.
    // Chunks "aa", "bb" and "cc" move at forward by 6 each time, giving a count of 3 and the text
    // "aabbcc".
    void Record(bool reply, std::int32_t serial, const CByteBuffer& assembled)
    {
        Assembled a{reply, serial, ReadMessageEnvelope(assembled.GetData()), "", 0};
        std::size_t at = MESSAGE_ENVELOPE_SIZE;
        while (at + 4 <= assembled.GetSize())
        {
            const std::int32_t n = GetInt32LE(assembled.GetData(at));
            a.chunks.append(reinterpret_cast<const char*>(assembled.GetData(at + 4)), size_t(n));
            at += 4 + size_t(n);
            ++a.count;
        }
        seen.push_back(a);
    }
};

// Returns the packet as a string so that tests can join packets with + and cut them with substr.
// The size is passed explicitly because a packet contains zero bytes. The sequence simply repeats
// the fragment number.
std::string Packet(std::int32_t kind, std::int32_t serial, std::int32_t fragment, bool last,
                   const std::string& chunk, bool checksum = true)
{
    PacketHeader h;
    h.kind = kind;
    h.sequence = fragment;
    h.serial = serial;
    h.fragment = fragment;
    h.lastFragment = last ? 1 : 0;
    CByteBuffer out;
    BuildPacket(out, h, reinterpret_cast<const unsigned char*>(chunk.data()), int(chunk.size()),
                checksum);
    return std::string(reinterpret_cast<const char*>(out.GetData()), out.GetSize());
}

class Receiver : public testing::Test
{
protected:
    // The socket and connection id are distinct values that can be recognised in the envelope.
    Receiver()
    {
        origin.socket = 77;
        origin.connectionId = 5;
        origin.maxChunk = 4000;
        origin.maxMessage = 10000;
    }

    // Stands for one read from the socket; the peer keeps its state from one call to the next.
    bool Feed(const std::string& bytes)
    {
        return ReceiveBytes(peer, reinterpret_cast<const unsigned char*>(bytes.data()),
                            bytes.size(), origin, sink);
    }

    PeerContext peer;
    ReceiveOrigin origin;
    RecordingSink sink;
};

TEST_F(Receiver, TwoPacketsInOneRead)
{
    ASSERT_TRUE(Feed(Packet(PACKET_MESSAGE, 1, 1, true, "first") +
                     Packet(PACKET_MESSAGE, 2, 1, true, "second")));
    ASSERT_EQ(2u, sink.seen.size());
    EXPECT_EQ("first", sink.seen[0].chunks);
    EXPECT_EQ("second", sink.seen[1].chunks);
    EXPECT_EQ(2, sink.seen[1].envelope.serial);
    EXPECT_EQ(77, sink.seen[1].envelope.socket);
    EXPECT_EQ(5, sink.seen[1].envelope.connectionId);
    // Nothing is left over once both packets have been taken out.
    EXPECT_EQ(0u, peer.receiveBuffer.GetSize());
}

TEST_F(Receiver, OnePacketOverManyReads)
{
    const std::string bytes = Packet(PACKET_MESSAGE, 1, 1, true, "split across reads");
    // Stops before the last byte: the packet is 60 + 18 = 78 bytes, so 77 one-byte reads must
    // deliver nothing.
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        ASSERT_TRUE(Feed(bytes.substr(i, 1)));
    EXPECT_TRUE(sink.seen.empty());
    ASSERT_TRUE(Feed(bytes.substr(bytes.size() - 1)));
    ASSERT_EQ(1u, sink.seen.size());
    EXPECT_EQ("split across reads", sink.seen[0].chunks);
}

TEST_F(Receiver, ReplyInThreeFragmentsCompletesOnTheThird)
{
    peer.reply.Expect(4);
    ASSERT_TRUE(Feed(Packet(PACKET_REPLY, 4, 1, false, "aa")));
    ASSERT_TRUE(Feed(Packet(PACKET_REPLY, 4, 2, false, "bb")));
    EXPECT_TRUE(sink.seen.empty());
    ASSERT_TRUE(Feed(Packet(PACKET_REPLY, 4, 3, true, "cc")));
    ASSERT_EQ(1u, sink.seen.size());
    EXPECT_TRUE(sink.seen[0].reply);
    EXPECT_EQ(4, sink.seen[0].serial);
    EXPECT_EQ(3, sink.seen[0].count);
    EXPECT_EQ("aabbcc", sink.seen[0].chunks);
}

TEST_F(Receiver, LostMessageFragmentAbandonsOnlyThatMessage)
{
    ASSERT_TRUE(Feed(Packet(PACKET_MESSAGE, 1, 1, false, "one")));
    // Fragment 2 is missing, so message 1 is dropped, yet the stream stays good and Feed returns
    // true.
    ASSERT_TRUE(Feed(Packet(PACKET_MESSAGE, 1, 3, true, "three")));
    // Fragment 4 would follow 3, but must not revive the dropped message.
    ASSERT_TRUE(Feed(Packet(PACKET_MESSAGE, 1, 4, true, "orphan")));
    EXPECT_TRUE(sink.seen.empty());
    ASSERT_TRUE(Feed(Packet(PACKET_MESSAGE, 2, 1, false, "x") +
                     Packet(PACKET_MESSAGE, 2, 2, true, "y")));
    ASSERT_EQ(1u, sink.seen.size());
    EXPECT_EQ("xy", sink.seen[0].chunks);
}

TEST_F(Receiver, RepliesNobodyAwaitsBreakTheStream)
{
    struct Case
    {
        const char* name;
        std::int32_t expected;   // 0: none
        std::int32_t serial;
        std::int32_t fragment;
    };
    // A reply must match the expected serial and start at fragment 1. Unlike a lost message
    // fragment, a mismatch here makes ReceiveBytes fail.
    const Case cases[] = {
        {"no request", 0, 1, 1},
        {"serial above the request's", 3, 4, 1},
        {"fragment out of order", 3, 3, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PeerContext fresh;
        if (c.expected)
            fresh.reply.Expect(c.expected);
        const std::string bytes = Packet(PACKET_REPLY, c.serial, c.fragment, true, "r");
        EXPECT_FALSE(ReceiveBytes(fresh, reinterpret_cast<const unsigned char*>(bytes.data()),
                                  bytes.size(), origin, sink));
        // Starts at -1 so that the 0 below must have been written by GetExpected. It shows that
        // the failure also cleared the expectation.
        std::int32_t expected = -1;
        fresh.reply.GetExpected(&expected, nullptr);
        EXPECT_EQ(0, expected);
    }
    EXPECT_TRUE(sink.seen.empty());
}

TEST_F(Receiver, LateReplyAfterTimeoutIsNotTheNextRequests)
{
    peer.reply.Expect(1);
    NetMessage reply;
    // A timeout of 0 gives up at once, leaving request 1 unanswered.
    EXPECT_EQ(REPLY_WAIT_TIMEOUT, peer.reply.Wait(1, 0, reply));
    peer.reply.Expect(2);
    // A serial below the expected one is an old answer: it is dropped quietly and the stream goes
    // on, whereas a higher serial breaks it.
    ASSERT_TRUE(Feed(Packet(PACKET_REPLY, 1, 1, true, "late")));
    EXPECT_TRUE(sink.seen.empty());
    ASSERT_TRUE(Feed(Packet(PACKET_REPLY, 2, 1, true, "fresh")));
    ASSERT_EQ(1u, sink.seen.size());
    EXPECT_EQ(2, sink.seen[0].serial);
}

TEST_F(Receiver, BadLengthWordIsRefusedAsSoonAsRead)
{
    unsigned char word[4];
    // The largest allowed length word is 4000 + 56, so this is one too many.
    PutInt32LE(word, 4000 + 57);
    ASSERT_FALSE(Feed(std::string(reinterpret_cast<char*>(word), 4)));
    // Nothing after it can be framed, and nothing piles up.
    EXPECT_TRUE(Feed(std::string(100000, 'x')));
    // Once the framing is lost, even a good packet is discarded. Feed returns true, but nothing is
    // delivered or buffered.
    EXPECT_TRUE(Feed(Packet(PACKET_MESSAGE, 1, 1, true, "after")));
    EXPECT_EQ(0u, peer.receiveBuffer.GetSize());
    EXPECT_TRUE(sink.seen.empty());
}

TEST_F(Receiver, BadPacketIsDroppedWithAnError)
{
    std::string bad = Packet(PACKET_MESSAGE, 1, 1, true, "crc");
    // Changes the last chunk byte. The length word is still right, so the receiver knows where the
    // next packet starts.
    bad[bad.size() - 1] ^= 1;
    EXPECT_FALSE(Feed(bad + Packet(PACKET_MESSAGE, 2, 1, true, "next")));
    EXPECT_TRUE(sink.seen.empty());
    // The failed call stopped at the bad packet and left the next one buffered. An empty read is
    // enough to process it.
    EXPECT_TRUE(Feed(""));
    ASSERT_EQ(1u, sink.seen.size());
    EXPECT_EQ("next", sink.seen[0].chunks);
}

TEST_F(Receiver, MessagesBeyondTheLargestAreRefused)
{
    // One chunk of 4000 fits the limit, but the second brings the message to 8000. The partial
    // message is then discarded.
    origin.maxMessage = 6000;
    const std::string chunk(4000, 'm');
    ASSERT_TRUE(Feed(Packet(PACKET_MESSAGE, 1, 1, false, chunk)));
    EXPECT_FALSE(Feed(Packet(PACKET_MESSAGE, 1, 2, false, chunk)));
    EXPECT_EQ(0u, peer.messageBuffer.GetSize());

    // Replies are held to the same limit.
    peer.reply.Expect(1);
    ASSERT_TRUE(Feed(Packet(PACKET_REPLY, 1, 1, false, chunk)));
    EXPECT_FALSE(Feed(Packet(PACKET_REPLY, 1, 2, false, chunk)));
    EXPECT_TRUE(sink.seen.empty());
}

TEST_F(Receiver, TinyFragmentsAreReassembledWithFewMoves)
{
    // Growing by each fragment's need would move the buffer every 1024 bytes.
    const int fragments = 100000;
    // The limit counts chunk bytes alone. With a 4-byte length word for each fragment the buffer
    // grows to about 500000 bytes, yet the message is within the limit.
    origin.maxMessage = fragments + 1;
    int moves = 0;
    const unsigned char* storage = nullptr;
    for (int f = 1; f <= fragments; ++f)
    {
        ASSERT_TRUE(Feed(Packet(PACKET_MESSAGE, 1, f, f == fragments, "z", false)));
        // A changed data pointer means the buffer was moved. The last fragment is left out because
        // the message has been delivered by then.
        if (f < fragments && peer.messageBuffer.GetData() != storage)
        {
            storage = peer.messageBuffer.GetData();
            ++moves;
        }
    }
    ASSERT_EQ(1u, sink.seen.size());
    EXPECT_EQ(std::string(fragments, 'z'), sink.seen[0].chunks);
    // Growing to 500000 bytes in steps of 1024 would take nearly 490 moves, so 40 can only be met
    // by steps that grow with the buffer.
    EXPECT_LE(moves, 40);
}

TEST(ReceiveSteps, EachStepIsTheSinks)
{
    // A sink that counts its steps and can refuse validation.
    class CStepSink : public RecordingSink
    {
    public:
        bool ValidatePacket(PeerContext& peer, const unsigned char* packet, std::int32_t length,
                            const ReceiveOrigin& origin) override
        {
            ++validated;
            // The call is counted before refuse is looked at, so refused packets count as
            // validated too.
            return !refuse && RecordingSink::ValidatePacket(peer, packet, length, origin);
        }
        // This and the other overrides count the call and pass it on, so the receiver behaves as
        // usual while being watched.
        bool ProcessPacket(PeerContext& peer, const unsigned char* packet, std::int32_t length,
                           const ReceiveOrigin& origin) override
        {
            ++processed;
            return RecordingSink::ProcessPacket(peer, packet, length, origin);
        }
        void AppendFragment(CByteBuffer& buffer, const unsigned char* packet, const PacketHeader& header,
                            const ReceiveOrigin& origin) override
        {
            ++appended;
            RecordingSink::AppendFragment(buffer, packet, header, origin);
        }
        void GetExpectedReply(PeerContext& peer, std::int32_t* serial, std::int32_t* fragments) override
        {
            ++asked;
            RecordingSink::GetExpectedReply(peer, serial, fragments);
        }
        int validated = 0, processed = 0, appended = 0, asked = 0;
        bool refuse = false;
    };
    PeerContext peer;
    ReceiveOrigin origin;
    origin.maxChunk = 4000;
    origin.maxMessage = 10000;
    CStepSink sink;
    peer.reply.Expect(3);
    // One message packet and two reply packets make three validations, three processings and three
    // appends. Only the two reply packets ask for the expected reply.
    const std::string bytes = Packet(PACKET_MESSAGE, 1, 1, true, "m") + Packet(PACKET_REPLY, 3, 1, false, "r") +
                              Packet(PACKET_REPLY, 3, 2, true, "s");
    ASSERT_TRUE(ReceiveBytes(peer, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), origin, sink));
    EXPECT_EQ(3, sink.validated);
    EXPECT_EQ(3, sink.processed);
    EXPECT_EQ(3, sink.appended);
    EXPECT_EQ(2, sink.asked);
    ASSERT_EQ(2u, sink.seen.size());
    EXPECT_EQ("rs", sink.seen[1].chunks);

    sink.refuse = true;
    const std::string next = Packet(PACKET_MESSAGE, 2, 1, true, "n");
    EXPECT_FALSE(ReceiveBytes(peer, reinterpret_cast<const unsigned char*>(next.data()), next.size(), origin, sink));
    EXPECT_EQ(3, sink.processed) << "a refused packet is not processed";
}

TEST(ReceiveSteps, ProcessingNeverReadsPastThePacket)
{
    // A chunk length that disagrees with the packet's length, past any validation.
    PeerContext peer;
    ReceiveOrigin origin;
    origin.maxChunk = 4000;
    origin.maxMessage = 10000;
    RecordingSink sink;
    std::string bytes = Packet(PACKET_MESSAGE, 1, 1, true, "abc", false);
    // The chunk length word follows the header. It now claims 4000 bytes where the packet holds 3.
    PutInt32LE(reinterpret_cast<unsigned char*>(&bytes[4 + PACKET_HEADER_SIZE]), 4000);
    // Calls the processing step directly, without validation. It takes the packet from behind its
    // length word, hence the 4 bytes less in pointer and length.
    EXPECT_FALSE(ProcessPacketSteps(peer, reinterpret_cast<const unsigned char*>(bytes.data()) + 4,
                                    static_cast<std::int32_t>(bytes.size() - 4), origin, sink));
    EXPECT_TRUE(sink.seen.empty());
}

TEST_F(Receiver, GreetingModeDropsTheFirstReadWhole)
{
    // While this is set, what arrives is thrown away, packets included.
    peer.greetingPending = true;
    ASSERT_TRUE(Feed("\x05\0\0\0hello" + Packet(PACKET_MESSAGE, 1, 1, true, "dropped")));
    // Ends the first read and raises the signal that WaitSignal sees without waiting. Packets fed
    // after this are delivered.
    EndFirstReadEvent(peer);
    EXPECT_TRUE(peer.reply.WaitSignal(0));
    ASSERT_TRUE(Feed(Packet(PACKET_MESSAGE, 2, 1, true, "kept")));
    ASSERT_EQ(1u, sink.seen.size());
    EXPECT_EQ("kept", sink.seen[0].chunks);
}

TEST(ReplySlot, StoresOnlyForTheWaitingRequest)
{
    CReplySlot slot;
    slot.Expect(7);
    NetMessage stale;
    stale.bodyLength = 3;
    stale.body = new unsigned char[3]{1, 2, 3};
    // The slot waits for 7, so 6 is refused. The caller's body is null afterwards, so the caller
    // has nothing left to free.
    EXPECT_FALSE(slot.Store(6, stale));
    EXPECT_EQ(nullptr, stale.body);

    NetMessage good;
    good.header.id = 10;
    good.bodyLength = 1;
    good.body = new unsigned char[1]{9};
    EXPECT_TRUE(slot.Store(7, good));
    NetMessage out;
    // The reply was stored before the wait began, so Wait finds it there. The body then belongs to
    // the waiter, who frees it.
    ASSERT_EQ(REPLY_WAIT_ARRIVED, slot.Wait(7, 1000, out));
    EXPECT_EQ(10, out.header.id);
    ASSERT_EQ(1, out.bodyLength);
    EXPECT_EQ(9, out.body[0]);
    FreeNetMessageBody(&out);
}

TEST(ReplySlot, StopEndsAWaitAtOnce)
{
    CReplySlot slot;
    slot.Expect(1);
    const auto start = std::chrono::steady_clock::now();
    // The thread uses the slot by reference, so it must be joined before the slot goes out of
    // scope.
    std::thread stopper([&slot] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        slot.Stop();
    });
    NetMessage out;
    EXPECT_EQ(REPLY_WAIT_STOPPED, slot.Wait(1, 120000, out));
    stopper.join();
    // The wait could last 120 seconds, so ending within 30 shows that Stop woke it, with plenty of
    // slack for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

} // namespace
