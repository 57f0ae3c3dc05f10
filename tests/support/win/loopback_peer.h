/*
 * Gives a channel test a scriptable remote end that runs on its own thread. The constructor opens
 * the port and starts Serve, which accepts the channel, collects its greeting and calls the
 * script. The script talks through Send, SendMessage and Read; Read passes received bytes to
 * ReceiveBytes, which calls back OnMessageAssembled to fill the queue that Read empties. The
 * connection closes when the script returns, and the destructor waits for that.
 */
#pragma once
// The other end of a channel's connection, in the test program: it listens
// on a free loopback port, takes one connection, reads the greeting and then
// runs the test's script on the socket. Messages travel with the codec's
// layers off, as they do before a key is set.
#include "support/byte_buffer.h"
#include "support/greeting.h"
#include "support/message_envelope.h"
#include "support/message_packets.h"
#include "support/net_limits.h"
#include "support/net_message.h"
#include "support/packet.h"
#include "support/packet_receiver.h"
#include "support/peer_context.h"
#include "support/win/socket_window.h"

#include <gtest/gtest.h>
#include <winsock2.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <thread>

struct PeerMessage
{
    MessageEnvelope envelope;
    std::int32_t id = 0;
    std::string body;
};

class CLoopbackPeer : public CReceiveSink
{
public:
    using Script = std::function<void(CLoopbackPeer&)>;

    explicit CLoopbackPeer(Script script) : m_script(std::move(script))
    {
        m_codec.maxChunk = NET_MAX_CHUNK;
        m_origin.maxChunk = NET_MAX_CHUNK;
        m_origin.maxMessage = NET_DEFAULT_MAX_MESSAGE;
        m_listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        // The zeroed address leaves the port at 0, so the system picks a free one and getsockname
        // reports which.
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // Listening starts before the constructor returns, so a test can connect at once even if
        // the thread has not reached accept yet.
        listen(m_listener, 1);
        int size = sizeof(address);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        // Started last, when the members Serve uses are constructed and the listener is ready.
        m_thread = std::thread([this] { Serve(); });
    }

    ~CLoopbackPeer() override
    {
        // The order matters: the flag tells a running script to stop, closing the listener
        // releases an accept that no one answered, and only then can join return. A script that
        // loops without checking Ending would block here.
        m_ending = true;
        closesocket(m_listener);
        if (m_thread.joinable())
            m_thread.join();
    }

    int Port() const { return m_port; }
    // Set when the test ends: scripts that run on stop sending.
    bool Ending() const { return m_ending; }
    // Filled by the peer's thread before the script starts, with no lock. The script can read it
    // freely; another thread first needs a signal from the script.
    const std::string& Greeting() const { return m_greeting; }

    bool Send(const void* data, std::size_t size)
    {
        const char* p = static_cast<const char*>(data);
        while (size > 0)
        {
            // send may take only part of the data, so the loop continues with the rest. Zero or an
            // error ends it with false.
            const int n = send(m_socket, p, static_cast<int>(size), 0);
            if (n <= 0)
                return false;
            p += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    // One message of kind PACKET_MESSAGE or PACKET_REPLY, in chunks of at most maxChunk.
    bool SendMessage(std::int32_t kind, std::int32_t serial, std::int32_t id, const std::string& body,
                     int maxChunk = NET_MAX_CHUNK)
    {
        NetMessage message;
        message.header.id = id;
        message.bodyLength = static_cast<std::int32_t>(body.size());
        // The message borrows the string's storage for the duration of the call, so its body is
        // not freed here.
        message.body = reinterpret_cast<unsigned char*>(const_cast<char*>(body.data()));
        // A copy, so that a chunk size chosen for one message does not change m_codec, which
        // decoding also uses.
        CodecParams codec = m_codec;
        codec.maxChunk = maxChunk;
        PacketHeader header;
        header.kind = kind;
        header.serial = serial;
        CByteBuffer chunks, packets;
        // Each step runs only if the one before succeeded. With maxChunk 1, a body travels as
        // one-byte fragments. All messages share m_sequence.
        return EncodeMessageChunks(message, codec, chunks) &&
               FrameChunks(chunks, header, m_sequence, false, packets) &&
               Send(packets.GetData(), packets.GetSize());
    }

    // The next message from the channel; false when none came within ms or
    // the connection ended.
    bool Read(PeerMessage* out, int ms = 30000)
    {
        // One recv may bring part of a message or several, so the loop reads until the queue holds
        // one and leaves extras for later calls. The limit applies to each wait rather than to the
        // whole call.
        while (m_received.empty())
        {
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(m_socket, &readable);
            // Whole seconds and the rest in microseconds: 1500 ms becomes 1 and 500000.
            timeval limit = {ms / 1000, (ms % 1000) * 1000};
            if (select(0, &readable, nullptr, nullptr, &limit) != 1)
                return false;
            unsigned char buffer[4096];
            const int n = recv(m_socket, reinterpret_cast<char*>(buffer), sizeof(buffer), 0);
            if (n <= 0 || !ReceiveBytes(m_peer, buffer, static_cast<std::size_t>(n), m_origin, *this))
                return false;
        }
        *out = m_received.front();
        m_received.pop_front();
        return true;
    }

    // Runs inside Read, on the same thread, so the queue needs no lock. A message that does not
    // decode is dropped and Read goes on waiting.
    void OnMessageAssembled(PeerContext&, CByteBuffer& assembled) override
    {
        MessageEnvelope* envelope = nullptr;
        NetMessage* message = nullptr;
        if (!DecodeAssembled(assembled.GetData(), assembled.GetSize(), m_codec, &envelope, &message))
            return;
        PeerMessage got;
        got.envelope = *envelope;
        got.id = message->header.id;
        got.body.assign(reinterpret_cast<const char*>(message->body),
                        static_cast<std::size_t>(message->bodyLength));
        m_received.push_back(got);
        // The decoded objects belong to this method. Their contents have been copied by now, and
        // the body must go before the message that points to it.
        FreeNetMessageBody(message);
        delete message;
        delete envelope;
    }
    // Replies are ignored, so Read delivers messages alone.
    void OnReplyAssembled(PeerContext&, std::int32_t, CByteBuffer&) override {}

private:
    void Serve()
    {
        m_socket = accept(m_listener, nullptr, nullptr);
        if (m_socket == INVALID_SOCKET)
            return;
        CByteBuffer in;
        long size = 0;
        // Zero means the greeting is still incomplete. If the connection ends first, size stays 0
        // and the script is skipped.
        while ((size = ParseGreeting(in.GetData(), in.GetSize(), 1024)) == 0)
        {
            char buffer[256];
            const int n = recv(m_socket, buffer, sizeof(buffer), 0);
            if (n <= 0)
                break;
            in.Append(buffer, static_cast<std::size_t>(n));
        }
        if (size > 0)
        {
            // The parsed size counts four leading bytes that are not part of the text, so a size
            // of 20 yields 16 characters.
            m_greeting.assign(reinterpret_cast<const char*>(in.GetData(4)), std::size_t(size) - 4);
            m_script(*this);
        }
        closesocket(m_socket);
    }

    Script m_script;
    SOCKET m_listener = INVALID_SOCKET;
    SOCKET m_socket = INVALID_SOCKET;
    int m_port = 0;
    std::thread m_thread;
    // Atomic because the destructor sets it on the test's thread while the script polls it on the
    // peer's.
    std::atomic<bool> m_ending{false};
    std::string m_greeting;
    CodecParams m_codec;
    ReceiveOrigin m_origin;
    PeerContext m_peer;
    std::atomic<std::int32_t> m_sequence{0};
    std::deque<PeerMessage> m_received;
};

// Tests of a channel against a loopback peer: sockets and the socket
// window's class, once for the suite.
class LoopbackChannelTest : public testing::Test
{
protected:
    // Winsock has to be started before a CLoopbackPeer constructor calls socket.
    static void SetUpTestSuite()
    {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        RegisterSocketWindowClass();
    }
};
