/*
 * Serves one client on its own thread: it exchanges the greeting, then feeds received bytes to the
 * packet receiver, which calls back with whole messages that are decoded and put in m_pending.
 * After each read Run answers what is pending, trying the game, then the framework's session, then
 * the script; a script rule for the id bypasses the first two. Whatever goes out is queued in the
 * outbox, whose thread alone writes to the socket. Notices can come from other threads, so the
 * state that sending uses is atomic or locked.
 */
#include "tools/server/server_connection.h"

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
#include "tools/server/framework_requests.h"
#include "tools/server/game_session.h"
#include "tools/server/outbox.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

const int MAX_GREETING = 1024;
const int READ_SIZE = 4096;

// Holds the message body by pointer, so a copy shares it; whoever takes a request out of m_pending
// must free the body exactly once.
struct Request
{
    MessageEnvelope envelope;
    NetMessage message;
};

class CServerConnection : public CReceiveSink
{
public:
    CServerConnection(int fd, const ServerConfig& config) : m_fd(fd), m_config(config) {}
    ~CServerConnection() override
    {
        // No session can queue anything once both have stopped.
        m_game.Stop();
        m_framework.Stop();
        // The writer has to be finished before the socket closes, or it could write to a
        // descriptor number that a new connection has been given.
        m_outbox.Stop();
        // Requests remain here when the receiver reported bad data after it had already delivered
        // whole messages.
        for (Request& r : m_pending)
            FreeNetMessageBody(&r.message);
        std::lock_guard<std::mutex> hold(m_fdLock);
        if (!m_closed)
            close(m_fd);
    }

    void Run();

    // Only decodes and queues; the answering waits until ReceiveBytes has returned to Run. A
    // message that cannot be decoded is dropped without ending the connection.
    void OnMessageAssembled(PeerContext&, CByteBuffer& assembled) override
    {
        MessageEnvelope* envelope = nullptr;
        NetMessage* message = nullptr;
        CodecParams codec;
        codec.key = m_config.packetKey;
        codec.keyBits = 128;
        codec.cipherFlags = CODEC_AES;
        codec.maxChunk = NET_MAX_CHUNK;
        if (!DecodeAssembled(assembled.GetData(), assembled.GetSize(), codec, &envelope, &message))
        {
            ServerLog("fd %d: message that cannot be decoded dropped", m_fd);
            return;
        }
        // The two structures are copied and their originals deleted, while the body lives on in
        // the queued copy.
        m_pending.push_back(Request{*envelope, *message});
        delete envelope;
        delete message;
    }

    void OnReplyAssembled(PeerContext&, std::int32_t, CByteBuffer&) override {}

private:
    bool ReadGreeting();
    bool Perform(const Request& request, const ScriptAction& action);
    bool SendMessage(std::int32_t kind, std::int32_t serial, std::int32_t id,
                     const std::string& body, bool badChecksum);
    bool SendNotice(std::int32_t id, const std::string& body);
    bool SendRaw(const void* data, size_t size);
    bool Write(const std::string& bytes);   // the outbox's thread only
    void Drop();
    std::string Body(const Request& request, const ScriptAction& action) const;
    void Shut(bool reset);

    const int m_fd;
    const ServerConfig& m_config;
    PeerContext m_peer;
    std::vector<Request> m_pending;
    std::string m_greeting;
    CByteBuffer m_early;   // bytes that came with the greeting
    // Atomic because a scripted chunk action changes it on the connection's thread while another
    // thread may be sending a notice.
    std::atomic<int> m_maxChunk{NET_MAX_CHUNK};
    std::atomic<std::int32_t> m_sequence{0};
    // Serials of scripted notifications, counted from 1 on the connection's thread only; session
    // notices count in a range of their own.
    std::int32_t m_serial = 0;
    // Everything for this client goes out through its own queue, whichever
    // thread has it; the socket is shut and closed under m_fdLock only.
    std::mutex m_fdLock;
    bool m_closed = false;
    // Declared before the two sessions, so it exists before they can send and is destroyed after
    // them.
    COutbox m_outbox{[this](const std::string& bytes) { return Write(bytes); }, [this] { Drop(); },
                     COutbox::DEFAULT_BOUND};
    std::mutex m_noticeLock;   // the notice serial, counted from every thread
    std::int32_t m_noticeSerial = 0;
    CFrameworkSession m_framework{[this](std::int32_t id, const std::string& body) { return SendNotice(id, body); }};
    CGameSession m_game{[this](std::int32_t id, const std::string& body) { return SendNotice(id, body); }};
};

// True means queued, not delivered: a failed write shows up only in later calls.
bool CServerConnection::SendRaw(const void* data, size_t size)
{
    return m_outbox.Push(std::string(static_cast<const char*>(data), size));
}

bool CServerConnection::Write(const std::string& bytes)
{
    const char* p = bytes.data();
    size_t size = bytes.size();
    // send may take only part of the bytes: if 4096 of 10000 go out, the next round sends the
    // remaining 5904.
    while (size > 0)
    {
        const ssize_t n = send(m_fd, p, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

// Shuts the socket down but does not close it, since the connection's thread may still be using
// the descriptor. Its recv then returns, Run ends and the destructor does the closing.
void CServerConnection::Drop()
{
    ServerLog("fd %d: client reads nothing; dropped", m_fd);
    std::lock_guard<std::mutex> hold(m_fdLock);
    if (!m_closed)
        shutdown(m_fd, SHUT_RDWR);
}

bool CServerConnection::SendNotice(std::int32_t id, const std::string& body)
{
    std::int32_t serial = 0;
    {
        std::lock_guard<std::mutex> hold(m_noticeLock);
        // The first notice gets 0x40000001, far from the scripted serials that start at 1.
        serial = 0x40000000 + ++m_noticeSerial;
    }
    return SendMessage(PACKET_MESSAGE, serial, id, body, false);
}

// Either side may speak first. If the client stays silent for greetWaitMs, the server sends its
// greeting and goes on without waiting for one, so m_greeting stays empty; otherwise the client's
// greeting is read and none is sent back.
bool CServerConnection::ReadGreeting()
{
    pollfd waiting{m_fd, POLLIN, 0};
    if (poll(&waiting, 1, m_config.greetWaitMs) == 0)
    {
        CByteBuffer out;
        AppendGreeting(out, GREETING_TEXT, GREETING_LENGTH);
        ServerLog("fd %d: client waits to be greeted; greeting it", m_fd);
        return SendRaw(out.GetData(), out.GetSize());
    }
    CByteBuffer in;
    for (;;)
    {
        // Zero means more bytes are needed, a negative result is a bad length, and a positive one
        // is the whole greeting with its 4-byte length in front. A result of 36 leaves 32 bytes of
        // text.
        const long size = ParseGreeting(in.GetData(), in.GetSize(), MAX_GREETING);
        if (size < 0)
        {
            ServerLog("fd %d: bad greeting length", m_fd);
            return false;
        }
        if (size > 0)
        {
            m_greeting.assign(reinterpret_cast<const char*>(in.GetData(4)), size_t(size) - 4);
            in.RemoveFront(size_t(size));
            // recv may have taken the start of the first packets along with the greeting; Run must
            // get these bytes or the stream loses its place.
            m_early.Append(in.GetData(), in.GetSize());
            ServerLog("fd %d: greeting of %ld bytes", m_fd, size - 4);
            return true;
        }
        unsigned char buf[READ_SIZE];
        const ssize_t n = recv(m_fd, buf, sizeof(buf), 0);
        if (n <= 0)
            return false;
        in.Append(buf, size_t(n));
    }
}

std::string CServerConnection::Body(const Request& request, const ScriptAction& action) const
{
    switch (action.body)
    {
    case BODY_ECHO:
        return std::string(reinterpret_cast<const char*>(request.message.body),
                           size_t(request.message.bodyLength));
    case BODY_TEXT:
        return action.text;
    case BODY_BYTES:
    {
        std::string bytes(size_t(action.bytes), '\0');
        // Gives 1, 14, 27 and so on, repeating only after 256 bytes, so a shifted or missing piece
        // is easy to notice.
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 13 + 1);
        return bytes;
    }
    case BODY_GREETING:
        return m_greeting;
    case BODY_SERIAL:
        return std::to_string(request.envelope.serial);
    case BODY_EMPTY:
        break;
    }
    return std::string();
}

// Can be called from several threads at once, since its buffers are local. The message only
// borrows the bytes of body, so nothing is freed here. False means that encoding, framing or
// queuing failed.
bool CServerConnection::SendMessage(std::int32_t kind, std::int32_t serial, std::int32_t id,
                                    const std::string& body, bool badChecksum)
{
    NetMessage message;
    message.header.id = id;
    message.bodyLength = std::int32_t(body.size());
    message.body = reinterpret_cast<unsigned char*>(const_cast<char*>(body.data()));
    CodecParams codec;
    codec.key = m_config.packetKey;
    codec.keyBits = 128;
    codec.cipherFlags = CODEC_AES;
    CByteBuffer chunks;
    CByteBuffer packets;
    PacketHeader header;
    header.kind = kind;
    header.serial = serial;
    codec.maxChunk = m_maxChunk;
    if (!EncodeMessageChunks(message, codec, chunks) ||
        !FrameChunks(chunks, header, m_sequence, true, packets))
        return false;
    // Changed after framing, so the packet no longer matches what was computed for it; XOR with a
    // nonzero value is certain to alter the byte.
    if (badChecksum)
        packets.GetData(4 + 12)[0] ^= 0x5a;
    ServerLog("fd %d: send %s id %d serial %d length %d", m_fd,
              kind == PACKET_REPLY ? "reply" : "message", id, serial, message.bodyLength);
    return SendRaw(packets.GetData(), packets.GetSize());
}

// Flush has to come before Stop, which throws away what is still queued. Perform returns false
// after this, which keeps Run from carrying out further actions on the closed socket.
void CServerConnection::Shut(bool reset)
{
    // What was queued before goes out first.
    m_outbox.Flush();
    m_outbox.Stop();
    std::lock_guard<std::mutex> hold(m_fdLock);
    if (reset)
    {
        // Lingering for zero seconds makes close send a reset. There is no shutdown on this path,
        // as that would begin an orderly end first.
        linger abort{1, 0};
        setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
    }
    else
        shutdown(m_fd, SHUT_RDWR);
    close(m_fd);
    // From here on Drop and the destructor leave the descriptor alone, as its number may already
    // belong to another connection.
    m_closed = true;
}

bool CServerConnection::Perform(const Request& request, const ScriptAction& action)
{
    switch (action.kind)
    {
    // The action's number travels in the message header's id: the result code for a reply, the
    // message id for a notification.
    case ACTION_REPLY:
        return SendMessage(PACKET_REPLY, request.envelope.serial, action.value,
                           Body(request, action), false);
    case ACTION_NOTIFY:
        return SendMessage(PACKET_MESSAGE, ++m_serial, action.value, Body(request, action), false);
    case ACTION_BAD_CRC:
        return SendMessage(PACKET_REPLY, request.envelope.serial, action.value, "", true);
    case ACTION_DELAY:
        // Holds up only this client's requests; notices from other threads still go out meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(action.value));
        return true;
    case ACTION_DROP:
        return true;
    case ACTION_GARBAGE:
    {
        // 0xEE bytes: their first word is a negative length, never a packet.
        const std::string garbage(size_t(action.value), '\xee');
        ServerLog("fd %d: send %d garbage bytes", m_fd, action.value);
        return SendRaw(garbage.data(), garbage.size());
    }
    case ACTION_OVERSIZE:
    {
        // Read as a little-endian word this is 0x7fffffff, or 2147483647, the largest positive
        // length.
        unsigned char word[64] = {0xff, 0xff, 0xff, 0x7f};
        ServerLog("fd %d: send an oversized length word", m_fd);
        return SendRaw(word, sizeof(word));
    }
    case ACTION_CHUNK:
        // Applies to everything sent later on this connection, notices included.
        m_maxChunk = action.value;
        return true;
    case ACTION_CLOSE:
    case ACTION_RESET:
        ServerLog("fd %d: %s", m_fd, action.kind == ACTION_RESET ? "reset" : "close");
        Shut(action.kind == ACTION_RESET);
        return false;
    }
    return false;
}

void CServerConnection::Run()
{
    if (!ReadGreeting())
        return;
    ReceiveOrigin origin;
    origin.socket = m_fd;
    origin.maxChunk = NET_MAX_CHUNK;
    origin.maxMessage = NET_DEFAULT_MAX_MESSAGE;
    // A client may send its first request together with the greeting and then wait, so these bytes
    // are handled before the first recv.
    bool good = ReceiveBytes(m_peer, m_early.GetData(), m_early.GetSize(), origin, *this);
    while (good)
    {
        std::vector<Request> ready;
        // Leaves m_pending empty for the next ReceiveBytes; the loop below then owns the bodies.
        ready.swap(m_pending);
        bool open = true;
        // Goes through all requests even after sending has failed, because each body must still be
        // freed; open only holds back further sending.
        for (Request& request : ready)
        {
            ServerLog("fd %d: recv id %d serial %d length %d%s", m_fd, request.message.header.id,
                      request.envelope.serial, request.message.bodyLength,
                      request.envelope.replyWanted ? " (reply wanted)" : "");
            // Puts the reply ahead of the notices. It runs while the game tables are held, which
            // is fine because sending only queues and never waits for the socket.
            const auto sendGame = [&](const FrameworkAnswer& answer, const GameNotices& after) {
                if (open && answer.reply && request.envelope.replyWanted)
                    open = SendMessage(PACKET_REPLY, request.envelope.serial, answer.code, answer.body, false);
                for (const GameNotice& notice : after)
                {
                    if (open)
                        open = SendNotice(notice.id, notice.body);
                }
            };
            if (!m_config.script.HasRule(request.message.header.id) &&
                m_game.Answer(request.message.header.id, request.message.body,
                              size_t(request.message.bodyLength), m_framework, sendGame))
            {
                FreeNetMessageBody(&request.message);
                continue;
            }
            FrameworkAnswer answer;
            if (!m_config.script.HasRule(request.message.header.id) &&
                m_framework.Answer(request.message.header.id, request.message.body,
                                   size_t(request.message.bodyLength), &answer))
            {
                if (open && answer.reply && request.envelope.replyWanted)
                    open = SendMessage(PACKET_REPLY, request.envelope.serial, answer.code, answer.body, false);
                FreeNetMessageBody(&request.message);
                continue;
            }
            // Neither session took the request, or the script has a rule for it. With no matching
            // rule this gives a plain success reply, or nothing when no reply is wanted.
            const auto actions = m_config.script.ActionsFor(request.message.header.id,
                                                            request.envelope.replyWanted != 0);
            for (const ScriptAction& action : actions)
            {
                if (open && !Perform(request, action))
                    open = false;
            }
            FreeNetMessageBody(&request.message);
        }
        if (!open)
            return;
        unsigned char buf[READ_SIZE];
        const ssize_t n = recv(m_fd, buf, sizeof(buf), 0);
        if (n <= 0)
        {
            ServerLog("fd %d: client closed", m_fd);
            return;
        }
        good = ReceiveBytes(m_peer, buf, size_t(n), origin, *this);
    }
    ServerLog("fd %d: bad data from the client; closing", m_fd);
}

// Keeps lines whole when several connections log at once.
std::mutex g_logLock;

} // namespace

void ServerLog(const char* format, ...)
{
    std::lock_guard<std::mutex> hold(g_logLock);
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// However Run returns, the destructor stops the sessions and the writer and closes the socket if
// Shut has not.
void ServeConnection(int fd, const ServerConfig& config)
{
    CServerConnection connection(fd, config);
    connection.Run();
}
