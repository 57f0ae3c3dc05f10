// A scripted client of the local server: the client's own portable wire
// code over one end of a socket pair whose other end the server serves.
#pragma once

#include "framework/net/common/enter_record.h"
#include "tests/common/enter_record_bytes.h"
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

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <string>
#include <thread>

// The framework's enter record: to sit in (or watch) a chair of a table.
inline std::string EnterRecordBody(std::int32_t room, std::int32_t table, std::int32_t user, std::int32_t chair,
                                   bool watching = false)
{
    const std::vector<unsigned char> bytes = EnterRecordBytes(room, table, user, chair, watching);
    return std::string(bytes.begin(), bytes.end());
}

struct ServerMessage
{
    bool reply = false;
    std::int32_t serial = 0;
    std::int32_t id = 0;   // result code of a reply, notification id otherwise
    std::string body;
};

class CGameClient : public CReceiveSink
{
public:
    // Served in this process, on the other end of a socket pair.
    explicit CGameClient(const ServerConfig& config) : m_config(config)
    {
        int fds[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0)
        {
            m_server = std::thread(ServeConnection, fds[1], std::cref(m_config));
            Start(fds[0]);
        }
    }
    // Over a connection to a server elsewhere (the client owns fd; -1: none).
    CGameClient(const ServerConfig& config, int fd) : m_config(config)
    {
        if (fd >= 0)
            Start(fd);
    }
    ~CGameClient() override { Close(); }

    void Close()
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
        if (m_server.joinable())
            m_server.join();
    }

    void OnMessageAssembled(PeerContext&, CByteBuffer& assembled) override { Decode(false, assembled); }
    void OnReplyAssembled(PeerContext&, std::int32_t, CByteBuffer& assembled) override { Decode(true, assembled); }

    // One-way: nothing comes back for it.
    void Post(std::int32_t id, const std::string& body) { Send(id, body, false); }

    // Awaited: the reply, with every notice that came before it kept; a
    // reply with id -1 when none came within the time.
    ServerMessage Request(std::int32_t id, const std::string& body)
    {
        const std::int32_t serial = Send(id, body, true);
        for (;;)
        {
            for (auto it = m_replies.begin(); it != m_replies.end(); ++it)
            {
                if (it->serial == serial)
                {
                    ServerMessage reply = *it;
                    m_replies.erase(it);
                    return reply;
                }
            }
            if (!ReadSome(5000))
            {
                ServerMessage none;
                none.reply = true;
                none.id = -1;
                return none;
            }
        }
    }

    // The next notice; false when none came within ms.
    bool NextNotice(ServerMessage* notice, int ms = 5000)
    {
        while (m_notices.empty())
        {
            if (!ReadSome(ms))
                return false;
        }
        *notice = m_notices.front();
        m_notices.pop_front();
        return true;
    }

    // Whether a notice of that id came (waiting up to ms for more), the others kept.
    bool Expect(std::int32_t id, ServerMessage* found, int ms = 5000)
    {
        for (;;)
        {
            for (auto it = m_notices.begin(); it != m_notices.end(); ++it)
            {
                if (it->id == id)
                {
                    *found = *it;
                    m_notices.erase(it);
                    return true;
                }
            }
            if (!ReadSome(ms))
                return false;
        }
    }

    std::deque<ServerMessage>& Notices() { return m_notices; }

private:
    void Start(int fd)
    {
        m_codec.key = m_config.packetKey;
        m_codec.keyBits = 128;
        m_codec.cipherFlags = CODEC_AES;
        m_codec.maxChunk = NET_MAX_CHUNK;
        m_origin.maxChunk = NET_MAX_CHUNK;
        m_origin.maxMessage = NET_DEFAULT_MAX_MESSAGE;
        m_fd = fd;
        CByteBuffer out;
        AppendGreeting(out, GREETING_TEXT, GREETING_LENGTH);
        Write(out);
    }

    std::int32_t Send(std::int32_t id, const std::string& body, bool wantReply)
    {
        NetMessage request;
        request.header.id = id;
        request.bodyLength = std::int32_t(body.size());
        request.body = reinterpret_cast<unsigned char*>(const_cast<char*>(body.data()));
        CByteBuffer chunks;
        CByteBuffer packets;
        PacketHeader header;
        header.kind = PACKET_MESSAGE;
        header.serial = ++m_peer.serialCounter;
        header.replyWanted = wantReply;
        if (wantReply)
            m_peer.reply.Expect(header.serial);
        if (EncodeMessageChunks(request, m_codec, chunks) &&
            FrameChunks(chunks, header, m_peer.sequenceCounter, true, packets))
            Write(packets);
        return header.serial;
    }

    void Write(CByteBuffer& bytes)
    {
        if (m_fd >= 0)
            (void)!write(m_fd, bytes.GetData(), bytes.GetSize());
    }

    bool ReadSome(int ms)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (m_fd < 0 || poll(&p, 1, ms) != 1)
            return false;
        unsigned char buf[8192];
        const ssize_t n = read(m_fd, buf, sizeof buf);
        return n > 0 && ReceiveBytes(m_peer, buf, size_t(n), m_origin, *this);
    }

    void Decode(bool reply, CByteBuffer& assembled)
    {
        MessageEnvelope* envelope = nullptr;
        NetMessage* message = nullptr;
        if (!DecodeAssembled(assembled.GetData(), assembled.GetSize(), m_codec, &envelope, &message))
            return;
        ServerMessage got;
        got.reply = reply;
        got.serial = envelope->serial;
        got.id = message->header.id;
        got.body.assign(reinterpret_cast<char*>(message->body), size_t(message->bodyLength));
        (reply ? m_replies : m_notices).push_back(got);
        FreeNetMessageBody(message);
        delete message;
        delete envelope;
    }

    const ServerConfig& m_config;
    int m_fd = -1;
    std::thread m_server;
    PeerContext m_peer;
    CodecParams m_codec;
    ReceiveOrigin m_origin;
    std::deque<ServerMessage> m_notices;
    std::deque<ServerMessage> m_replies;
};
