// The server's connection handler against the client's own portable code,
// over a socket pair: what the Windows tests check under Wine, here under the
// sanitizers.
#include "support/byte_buffer.h"
#include "support/codec_flags.h"
#include "support/greeting.h"
#include "support/message_envelope.h"
#include "support/message_packets.h"
#include "support/net_limits.h"
#include "support/net_message.h"
#include "support/packet.h"
#include "support/packet_receiver.h"
#include "support/peer_context.h"
#include "tools/server/server_connection.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// A decoded message copied out by value, so tests can look at it after Decode has freed the
// originals.
struct Got
{
    bool reply;
    MessageEnvelope envelope;
    std::int32_t id;
    std::string body;
};

// The client's end of the socket pair. Send encodes and frames a request; Read feeds raw bytes to
// ReceiveBytes, which calls the two overrides below when a message is whole, and Decode appends
// the result to got. The counters and the partly received data live in peer, so one object serves
// one connection.
class CClient : public CReceiveSink
{
public:
    explicit CClient(const unsigned char* key)
    {
        m_codec.key = key;
        m_codec.keyBits = 128;
        m_codec.cipherFlags = CODEC_AES;
        m_codec.maxChunk = NET_MAX_CHUNK;
        m_origin.maxChunk = NET_MAX_CHUNK;
        m_origin.maxMessage = NET_DEFAULT_MAX_MESSAGE;
    }

    void OnMessageAssembled(PeerContext&, CByteBuffer& assembled) override
    {
        Decode(false, assembled);
    }
    void OnReplyAssembled(PeerContext&, std::int32_t, CByteBuffer& assembled) override
    {
        Decode(true, assembled);
    }

    void Greet(int fd)
    {
        CByteBuffer out;
        AppendGreeting(out, GREETING_TEXT, GREETING_LENGTH);
        ASSERT_EQ(ssize_t(out.GetSize()), write(fd, out.GetData(), out.GetSize()));
    }

    // The body is first encoded into chunks, then framed into packets under one header. The serial
    // is incremented before use, so the first request on a connection carries 1, as the tests
    // expect.
    void Send(int fd, std::int32_t id, const std::string& body, bool wantReply)
    {
        NetMessage request;
        request.header.id = id;
        request.bodyLength = std::int32_t(body.size());
        // Only borrowed from the caller's string, hence the cast and no FreeNetMessageBody here.
        request.body = reinterpret_cast<unsigned char*>(const_cast<char*>(body.data()));
        CByteBuffer chunks;
        CByteBuffer packets;
        PacketHeader header;
        header.kind = PACKET_MESSAGE;
        header.serial = ++peer.serialCounter;
        header.replyWanted = wantReply;
        // Registered before the bytes go out, so the serial is already expected whenever the
        // answer is read.
        if (wantReply)
            peer.reply.Expect(header.serial);
        ASSERT_TRUE(EncodeMessageChunks(request, m_codec, chunks));
        ASSERT_TRUE(FrameChunks(chunks, header, peer.sequenceCounter, true, packets));
        ASSERT_EQ(ssize_t(packets.GetSize()), write(fd, packets.GetData(), packets.GetSize()));
    }

    // Reads until count messages came, the stream went bad, the peer closed
    // or nothing came for waitMs.
    bool Read(int fd, size_t count, int waitMs = 30000)
    {
        // got is never emptied, so count is the total since the client was made and not the number
        // of new messages: the first test asks for 1, 2, 3 and then 5.
        while (got.size() < count)
        {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, waitMs) != 1)
                return false;
            unsigned char buf[4096];
            const ssize_t n = read(fd, buf, sizeof(buf));
            // closed is set only here, which lets a test tell an ended connection from a time-out
            // or a stream that ReceiveBytes refused.
            if (n <= 0)
            {
                closed = true;
                return false;
            }
            // A read can end inside a packet or hold several; peer carries the unfinished part to
            // the next call.
            if (!ReceiveBytes(peer, buf, size_t(n), m_origin, *this))
                return false;
        }
        return true;
    }

    PeerContext peer;
    std::vector<Got> got;
    bool closed = false;

private:
    // DecodeAssembled hands over a new envelope and message. Both are copied into got first, then
    // the body is freed while the message still points to it, then the two objects.
    void Decode(bool reply, CByteBuffer& assembled)
    {
        MessageEnvelope* envelope = nullptr;
        NetMessage* message = nullptr;
        ASSERT_TRUE(DecodeAssembled(assembled.GetData(), assembled.GetSize(), m_codec, &envelope,
                                    &message));
        got.push_back(Got{reply, *envelope, message->header.id,
                          std::string(reinterpret_cast<char*>(message->body),
                                      size_t(message->bodyLength))});
        FreeNetMessageBody(message);
        delete message;
        delete envelope;
    }

    CodecParams m_codec;
    ReceiveOrigin m_origin;
};

// Runs ServeConnection on its own thread at one end of a socket pair and leaves the other end in
// m_fd for the test.
class ServerConnection : public testing::Test
{
protected:
    void Start(const char* script, int greetWaitMs = 2000)
    {
        for (int i = 0; i < 16; ++i)
            m_config.packetKey[i] = static_cast<unsigned char>(0xa0 + i);
        m_config.greetWaitMs = greetWaitMs;
        std::string error;
        ASSERT_TRUE(m_config.script.Parse(script, &error)) << error;
        int fds[2];
        ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, fds));
        m_fd = fds[0];
        // The thread holds a reference to m_config, not a copy, so the config must stay alive and
        // unchanged until TearDown has joined the thread.
        m_server = std::thread(ServeConnection, fds[1], std::cref(m_config));
    }

    void TearDown() override
    {
        // Closing comes before the join: the server sees the end of the stream and can return,
        // where joining first could wait forever.
        if (m_fd >= 0)
            close(m_fd);
        if (m_server.joinable())
            m_server.join();
    }

    ServerConfig m_config;
    int m_fd = -1;
    std::thread m_server;
};

TEST_F(ServerConnection, RepliesCarryTheRequestsSerial)
{
    Start("on 1 reply 10 echo\non 2 reply 60031 greeting\non 3 chunk 5 ; reply 10 echo\n"
          "on 4 notify 77 text hi ; notify 78 serial\n");
    CClient client(m_config.packetKey);
    client.Greet(m_fd);
    // Larger than the 4096-byte buffer in Read, so the echoed body can't arrive in a single read.
    const std::string big(9000, 'b');
    client.Send(m_fd, 1, big, true);
    ASSERT_TRUE(client.Read(m_fd, 1));
    client.Send(m_fd, 2, "", true);
    ASSERT_TRUE(client.Read(m_fd, 2));
    client.Send(m_fd, 3, "fragmented reply", true);
    ASSERT_TRUE(client.Read(m_fd, 3));
    client.Send(m_fd, 4, "", false);
    // The fourth request awaits no reply but triggers two notices, so the total goes from 3 to 5.
    ASSERT_TRUE(client.Read(m_fd, 5));

    EXPECT_TRUE(client.got[0].reply);
    EXPECT_EQ(1, client.got[0].envelope.serial);
    EXPECT_EQ(10, client.got[0].id);
    EXPECT_EQ(big, client.got[0].body);
    EXPECT_EQ(60031, client.got[1].id);
    EXPECT_EQ(std::string(GREETING_TEXT, GREETING_LENGTH), client.got[1].body);
    EXPECT_EQ(3, client.got[2].envelope.serial);
    EXPECT_EQ("fragmented reply", client.got[2].body);
    EXPECT_FALSE(client.got[3].reply);
    EXPECT_EQ(77, client.got[3].id);
    // Notices are numbered by the server from 1, apart from the client's serials that replies
    // carry. The body "4" below is the serial of the request that caused them, the fourth Send.
    EXPECT_EQ(1, client.got[3].envelope.serial);
    EXPECT_EQ("hi", client.got[3].body);
    EXPECT_EQ("4", client.got[4].body);
    EXPECT_EQ(2, client.got[4].envelope.serial);
}

TEST_F(ServerConnection, GreetsAClientThatWaits)
{
    // The client sends nothing, so after 50 ms the server is the one to greet.
    Start("", 50);
    unsigned char buf[64];
    pollfd p{m_fd, POLLIN, 0};
    ASSERT_EQ(1, poll(&p, 1, 30000));
    const ssize_t n = read(m_fd, buf, sizeof(buf));
    // The greeting is preceded by four bytes, and ParseGreeting returns the length with those four
    // included.
    ASSERT_EQ(4 + GREETING_LENGTH, n);
    EXPECT_EQ(4 + GREETING_LENGTH, ParseGreeting(buf, size_t(n), 64));

    // Then requests work as usual; without a rule the reply is empty with 10.
    CClient client(m_config.packetKey);
    client.Send(m_fd, 9, "x", true);
    ASSERT_TRUE(client.Read(m_fd, 1));
    EXPECT_EQ(10, client.got[0].id);
    EXPECT_EQ("", client.got[0].body);
}

TEST_F(ServerConnection, FaultsTheScriptAsksFor)
{
    struct Case
    {
        const char* script;
        bool closes;   // else the stream goes bad
    };
    const Case cases[] = {
        {"on 1 close", true},
        {"on 1 reset", true},
        {"on 1 garbage 9", false},
        {"on 1 oversize", false},
        {"on 1 badcrc 10", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.script);
        // Ends the previous round's server before m_config is replaced, since its thread still
        // reads it. In the first round there is no socket or thread yet and this does nothing.
        TearDown();
        m_config = ServerConfig();
        Start(c.script);
        CClient client(m_config.packetKey);
        client.Greet(m_fd);
        client.Send(m_fd, 1, "", true);
        // A connection left open stays silent: only then is the wait short.
        EXPECT_FALSE(client.Read(m_fd, 1, c.closes ? 30000 : 5000));
        EXPECT_TRUE(client.got.empty());
        // Read returns false in both kinds of case; closed tells whether the server hung up or
        // sent bytes that can't be taken as packets.
        EXPECT_EQ(c.closes, client.closed);
    }
}

TEST_F(ServerConnection, BadDataFromTheClientEndsTheConnection)
{
    Start("");
    CClient client(m_config.packetKey);
    client.Greet(m_fd);
    // Sent after a valid greeting, so it is the packet parsing that must refuse these bytes; the
    // server's answer is to hang up without sending a message.
    const unsigned char junk[8] = {0xff, 0xff, 0xff, 0xff, 1, 2, 3, 4};
    ASSERT_EQ(8, write(m_fd, junk, sizeof(junk)));
    EXPECT_FALSE(client.Read(m_fd, 1));
    EXPECT_TRUE(client.closed);
}

} // namespace
