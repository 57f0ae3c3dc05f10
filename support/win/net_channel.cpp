/*
 * Runs a TCP connection that carries messages cut into packets. Start prepares the socket, the
 * peer record and the greeting, then starts a network thread whose hidden window receives the
 * socket notifications. That thread reads bytes and feeds the receiving core, which calls back
 * into the channel through CSink; messages are posted to the notify window or thread, and replies
 * are stored in the peer record, where SendRequest waits for them. Callers send on their own
 * threads, one message at a time under m_sendLock. Close ends the thread before it releases what
 * the thread uses.
 */
#include "support/win/net_channel.h"

#include "support/byte_buffer.h"
#include "support/chunk_list.h"
#include "support/greeting.h"
#include "support/incoming_message.h"
#include "support/le_int32.h"
#include "support/log.h"
#include "support/message_packets.h"
#include "support/net_limits.h"
#include "support/packet.h"
#include "support/packet_receiver.h"
#include "support/posted_records.h"
#include "support/win/socket_address.h"
#include "support/win/socket_window.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Shared by all channels of the process; the first id handed out is 1.
std::atomic<int> g_connectionCounter{0};

const DWORD SEND_WAIT_MS = 1000;
// Failed posts before WaitThreadReady gives up. Each follows a wait of 100 ms, so a thread without
// a message queue gets about 5 seconds.
const int READY_POSTS = 51;
// Sleeps of 100 ms each, so Close waits about 3 seconds at most for requests under way.
const int CLOSE_WAIT_TRIES = 30;
// The network thread looks at the stop event between any two pieces it reads,
// so it ends within moments; this bound only keeps Close from hanging on a
// thread stuck in the system.
const DWORD THREAD_END_WAIT_MS = 10000;
const DWORD QUIT_REPOST_MS = 100;
// Pieces read for one read notification. A peer that sends faster than it
// is read would otherwise keep the thread from its messages (ready, quit)
// for ever; the socket notifies again while bytes are left.
const int PIECES_PER_NOTIFICATION = 16;

DWORD WINAPI NetThreadProc(LPVOID channel)
{
    return static_cast<DWORD>(static_cast<CNetChannel*>(channel)->RunNetThread());
}

// Counts a call in and, on every way out, out again.
class CInFlight
{
public:
    explicit CInFlight(std::atomic<int>& counter) : m_counter(counter) { ++m_counter; }
    ~CInFlight() { --m_counter; }

private:
    std::atomic<int>& m_counter;
};

// Taken by reference and set to null, so that a repeated Close does not close the same handle
// again.
void CloseHandleOnce(HANDLE& handle)
{
    if (handle)
        CloseHandle(handle);
    handle = nullptr;
}

} // namespace

int NextConnectionId()
{
    return ++g_connectionCounter;
}

std::string MakePeerKey(const char* host, int port)
{
    // The 16 extra characters hold the colon, a port of up to 11 characters with its sign, and the
    // terminator. Longer hosts are cut, so names that differ only after NET_MAX_HOST characters
    // share a key.
    char key[NET_MAX_HOST + 16];
    std::snprintf(key, sizeof(key), "%.*s:%d", NET_MAX_HOST, host ? host : "", port);
    return key;
}

// The receiving core's steps, each through the channel's own operation.
class CNetChannel::CSink : public CReceiveSink
{
public:
    // The sink only borrows the channel; it is made on the stack for one receive call.
    explicit CSink(CNetChannel& channel) : m_channel(channel) {}
    void OnMessageAssembled(PeerContext& peer, CByteBuffer& assembled) override
    {
        m_channel.OnMessage(assembled.GetData(), static_cast<int>(assembled.GetSize()), &peer);
    }
    void OnReplyAssembled(PeerContext& peer, std::int32_t, CByteBuffer& assembled) override
    {
        m_channel.OnReply(assembled.GetData(), static_cast<int>(assembled.GetSize()), &peer);
    }
    bool ValidatePacket(PeerContext& peer, const unsigned char* packet, std::int32_t length,
                        const ReceiveOrigin&) override
    {
        return m_channel.ValidatePacket(packet, length, &peer) != 0;
    }
    bool ProcessPacket(PeerContext& peer, const unsigned char* packet, std::int32_t length,
                       const ReceiveOrigin&) override
    {
        return m_channel.ProcessPacket(packet, length, &peer) != 0;
    }
    void AppendFragment(CByteBuffer& buffer, const unsigned char* packet,
                        const PacketHeader& header, const ReceiveOrigin&) override
    {
        m_channel.AppendFragment(buffer, packet, &header);
    }
    void GetExpectedReply(PeerContext& peer, std::int32_t* serial, std::int32_t* fragments) override
    {
        // The core counts in std::int32_t and the channel in int, so the values go through locals
        // and no pointer is cast.
        int s = 0;
        int f = 0;
        m_channel.GetExpectedReply(&s, &f, &peer);
        *serial = s;
        *fragments = f;
    }

private:
    CNetChannel& m_channel;
};

CNetChannel::CNetChannel(const unsigned char* key, int keyBits, int cipherFlags,
                         int compressionFlags, int alwaysChecksum, int maxChunk)
    : m_key(key), m_keyBits(keyBits), m_cipherFlags(cipherFlags),
      m_compressionFlags(compressionFlags), m_alwaysChecksum(alwaysChecksum),
      m_maxChunk(maxChunk < 1 || maxChunk > NET_MAX_CHUNK ? NET_MAX_CHUNK : maxChunk)
{
}

CNetChannel::~CNetChannel()
{
    // A channel left running would have its thread outlive it; one whose
    // thread is stuck waits for it here, since freeing under it would crash.
    CNetChannel::Close();
    if (m_thread)
    {
        WaitForSingleObject(m_thread, INFINITE);
        // The first Close left everything in place when the thread missed its time limit. Now that
        // the thread has ended, this one releases the rest.
        CNetChannel::Close();
    }
}

int CNetChannel::Connect(const char* host, int port, int timeoutSeconds, HWND notifyWindow,
                         DWORD notifyThread, int greetingMode, const void* greeting,
                         int greetingLength, int greetingWaitMs, int socketArgument)
{
    const SOCKET s = CreateSocket(socketArgument);
    if (s == INVALID_SOCKET)
        return 0;
    return Start(s, notifyWindow, notifyThread, greetingMode, greeting, greetingLength,
                 greetingWaitMs, host, port, timeoutSeconds, 0);
}

int CNetChannel::AttachConnected(SOCKET s, HWND notifyWindow, DWORD notifyThread,
                                 int greetingMode, const void* greeting, int greetingLength,
                                 int greetingWaitMs, const char* host, int port,
                                 int timeoutSeconds)
{
    return Start(s, notifyWindow, notifyThread, greetingMode, greeting, greetingLength,
                 greetingWaitMs, host, port, timeoutSeconds, 1);
}

// The order matters: events, connection, peer record and greeting come before the thread, which
// uses the socket, the events and the peer as soon as it runs. Without greetingMode the greeting
// is sent here; with it, nothing is sent and the call waits for the peer instead.
int CNetChannel::Start(SOCKET s, HWND notifyWindow, DWORD notifyThread, int greetingMode,
                       const void* greeting, int greetingLength, int greetingWaitMs,
                       const char* host, int port, int timeoutSeconds, int skipConnect)
{
    // A channel still in use is closed first. If its thread does not end, m_thread stays set and
    // the new connection is refused.
    if (m_thread)
        Close();
    if (m_thread)
        return 0;   // the last connection's thread has not ended
    m_notifyWindow = notifyWindow;
    m_notifyThread = notifyThread;
    m_greetingMode = greetingMode;
    // The stop and ready events are manual-reset and stay set for whoever looks later. The
    // writable event is auto-reset, so one wait uses up one signal.
    m_stopEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    m_writableEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    m_readyEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    m_socket = s;
    m_connectionId = NextConnectionId();
    // The chain stops at the first failure, and Close then takes back whatever had been set up by
    // that point.
    if (!m_stopEvent || !m_writableEvent || !m_readyEvent ||
        !ConnectWithTimeout(host, port, timeoutSeconds, skipConnect) || !AddPeer(host, port) ||
        (!greetingMode && !SendRaw(greeting, greetingLength, host, port)))
    {
        Close();
        return 0;
    }
    m_thread = CreateThread(nullptr, 0, NetThreadProc, this, 0, &m_threadId);
    if (!m_thread || !WaitThreadReady(m_threadId))
    {
        Close();
        return 0;
    }
    // The answer now depends on the peer's signal arriving within greetingWaitMs. A time-out
    // answers 0 without a Close here.
    if (greetingMode)
        return WaitPeerEvent(greetingWaitMs, host, port);
    return 1;
}

void CNetChannel::StopPeers()
{
    std::lock_guard<std::mutex> hold(m_peerLock);
    for (auto& entry : m_peers)
        entry.second->reply.Stop();
}

// The stop event alone does not wake a thread asleep in GetMessageA, so WM_QUIT is posted as well.
// False means that the thread still runs and that nothing it uses may be released.
bool CNetChannel::EndNetThread()
{
    if (!m_thread)
        return true;
    // The network thread cannot wait for its own end, so a Close called on it goes straight on to
    // the handle.
    if (GetCurrentThreadId() != m_threadId)
    {
        // The first quit goes at once; it is posted again in case the queue
        // was not there yet.
        PostThreadMessageA(m_threadId, WM_QUIT, 0, 0);
        DWORD waited = 0;
        while (WaitForSingleObject(m_thread, QUIT_REPOST_MS) == WAIT_TIMEOUT)
        {
            // Each time-out counts as 100 ms, so the 100th reaches THREAD_END_WAIT_MS and ends the
            // wait.
            waited += QUIT_REPOST_MS;
            if (waited >= THREAD_END_WAIT_MS)
            {
                // What the thread may still touch is kept; a later Close tries again.
                LogWrite("network thread did not end within %lu ms",
                         static_cast<unsigned long>(THREAD_END_WAIT_MS));
                return false;
            }
            PostThreadMessageA(m_threadId, WM_QUIT, 0, 0);
        }
    }
    CloseHandleOnce(m_thread);
    m_threadId = 0;
    return true;
}

void CNetChannel::Close()
{
    // The thread ends before anything it uses goes.
    if (m_stopEvent)
        SetEvent(m_stopEvent);
    StopPeers();
    // On this early return socket, events and peers are all kept, and a later Close can go through
    // the same steps again.
    if (!EndNetThread())
        return;
    if (m_socket != INVALID_SOCKET)
        closesocket(m_socket);
    m_socket = INVALID_SOCKET;
    m_connectionId = 0;
    m_bytesReceived = 0;
    m_readEvents = 0;
    // Marked before the wait, so that new sends are refused while those under way run out.
    MarkPeersBusy();
    // A request that outlasts this wait still holds its peer record by shared pointer, so
    // FreePeers does not destroy the record under it.
    for (int i = 0; i < CLOSE_WAIT_TRIES && m_requestsInFlight > 0; ++i)
        Sleep(100);
    FreePeers();
    CloseHandleOnce(m_writableEvent);
    CloseHandleOnce(m_stopEvent);
    CloseHandleOnce(m_readyEvent);
}

SOCKET CNetChannel::GetSocket()
{
    return m_socket;
}

int CNetChannel::GetConnectionId()
{
    return m_connectionId.load();
}

int CNetChannel::SetConnectionId(int id)
{
    // Answers the id that was replaced, exchanged in one atomic step.
    return m_connectionId.exchange(id);
}

int CNetChannel::IsConnected()
{
    return IsSocketConnected(m_socket);
}

// The four values change together under m_codecLock, and Codec reads them under the same lock, so
// one message does not mix old and new settings. The key's bytes are not copied here and must stay
// valid while messages are coded with it.
int CNetChannel::SetCodec(const unsigned char* key, int keyBits, int cipherFlags,
                          int compressionFlags)
{
    std::lock_guard<std::mutex> hold(m_codecLock);
    m_key = key;
    m_keyBits = keyBits;
    m_cipherFlags = cipherFlags;
    m_compressionFlags = compressionFlags;
    return 1;
}

// SendRequest and SendFragments refuse a peer whose busy count is above 0. The next Start puts a
// fresh record in its place.
void CNetChannel::MarkPeersBusy()
{
    std::lock_guard<std::mutex> hold(m_peerLock);
    for (auto& entry : m_peers)
        ++entry.second->busy;
}

void CNetChannel::FreePeers()
{
    // Declared outside the locked block, so the records are let go only after m_peerLock is free
    // again.
    std::map<std::string, PeerPtr> gone;
    {
        std::lock_guard<std::mutex> hold(m_peerLock);
        gone.swap(m_peers);
    }
}

int CNetChannel::AddPeer(const char* host, int port)
{
    PeerPtr peer = std::make_shared<PeerContext>();
    peer->greetingPending = m_greetingMode != 0;
    // The raw pointer is enough: SetPeer finds the shared owner through weak_from_this, and the
    // map keeps the record after the local pointer is gone.
    SetPeer(host, port, peer.get());
    return 1;
}

// Turns a raw pointer into a shared one by searching the map for it. The pointer is compared but
// not followed, since the record may have been freed after the lookup; the answer is then null.
CNetChannel::PeerPtr CNetChannel::Hold(PeerContext* peer)
{
    if (!peer)
        return nullptr;
    std::lock_guard<std::mutex> hold(m_peerLock);
    for (const auto& entry : m_peers)
    {
        if (entry.second.get() == peer)
            return entry.second;
    }
    return nullptr;
}

// Without a record for host and port the first peer is taken. Received data relies on this:
// RecvBytes leaves the sender empty, so the key is :0, which matches no record made for a named
// host.
CNetChannel::PeerPtr CNetChannel::PeerFor(const char* host, int port, std::string* key)
{
    PeerContext* peer = FindPeer(host, port, key);
    if (!peer)
        peer = FirstPeer(key);
    return Hold(peer);
}

// The pointer is good only as long as the map keeps the record, so code that goes on using it
// passes it through Hold. The key is written on a hit only.
PeerContext* CNetChannel::FindPeer(const char* host, int port, std::string* key)
{
    std::lock_guard<std::mutex> hold(m_peerLock);
    const std::string wanted = MakePeerKey(host, port);
    const auto found = m_peers.find(wanted);
    if (found == m_peers.end())
        return nullptr;
    if (key)
        *key = wanted;
    return found->second.get();
}

// First in the order of the keys, not in the order in which peers were added.
PeerContext* CNetChannel::FirstPeer(std::string* key)
{
    std::lock_guard<std::mutex> hold(m_peerLock);
    if (m_peers.empty())
        return nullptr;
    if (key)
        *key = m_peers.begin()->first;
    return m_peers.begin()->second.get();
}

void CNetChannel::SetPeer(const char* host, int port, PeerContext* peer)
{
    if (!peer)
        return;
    // A record that has an owner already is shared with it, never owned a
    // second time; a new heap record with none passes to the channel.
    PeerPtr owner = peer->weak_from_this().lock();
    if (!owner)
        owner = PeerPtr(peer);
    std::lock_guard<std::mutex> hold(m_peerLock);
    // An older record under the same key is replaced; a call that still holds it keeps it alive
    // until it is done.
    m_peers[MakePeerKey(host, port)] = std::move(owner);
}

SOCKET CNetChannel::CreateSocket(int)
{
    return socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
}

int CNetChannel::ConnectWithTimeout(const char* host, int port, int timeoutSeconds, int skip)
{
    // An attached socket is connected already, so nothing is resolved and its blocking mode is
    // left alone.
    if (skip)
        return 1;
    sockaddr_in address;
    if (!ResolveAddress(host, port, &address))
        return 0;
    // Non-blocking, so that the time-out really bounds the connect.
    u_long nonBlocking = 1;
    if (ioctlsocket(m_socket, FIONBIO, &nonBlocking) != 0)
        return 0;
    // On a non-blocking socket WSAEWOULDBLOCK means that the connect is under way, and the block
    // below waits for its outcome. Other errors are final.
    int connected = connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (!connected && WSAGetLastError() == WSAEWOULDBLOCK)
    {
        fd_set writable;
        fd_set failed;
        FD_ZERO(&writable);
        FD_ZERO(&failed);
        FD_SET(m_socket, &writable);
        // Windows reports a failed connect in the third set, not as writable, so both sets must be
        // watched or a refusal would look like a time-out.
        FD_SET(m_socket, &failed);
        // A negative time becomes 0, which makes select look once without waiting.
        timeval limit = {timeoutSeconds < 0 ? 0 : timeoutSeconds, 0};
        const int ready = select(0, nullptr, &writable, &failed, &limit);
        // The cause is set as the last error for the log line below: a time-out when select
        // answered 0, else the socket's own error, or WSAECONNREFUSED when none was read.
        int error = 0;
        int size = sizeof(error);
        if (ready > 0 && FD_ISSET(m_socket, &writable) && !FD_ISSET(m_socket, &failed) &&
            getsockopt(m_socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) == 0 &&
            error == 0)
            connected = 1;
        else
            WSASetLastError(ready == 0 ? WSAETIMEDOUT : (error ? error : WSAECONNREFUSED));
    }
    if (!connected)
    {
        LogWrite("connect to %.31s:%d failed, error %d", host ? host : "", port, WSAGetLastError());
        return 0;
    }
    // The greeting goes out before the network thread takes the socket over.
    u_long blocking = 0;
    // WSAAsyncSelect on the network thread makes the socket non-blocking again.
    return ioctlsocket(m_socket, FIONBIO, &blocking) == 0;
}

int CNetChannel::Bind(const char* host, int port)
{
    sockaddr_in address;
    if (!ResolveAddress(host, port, &address))
        return 0;
    return bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
}

// Must run on the network thread, because a window's messages go to the thread that created it.
// The window has no size and is not made visible; it exists for the notifications.
HWND CNetChannel::CreateSocketWindow()
{
    if (!RegisterSocketWindowClass())
        return nullptr;
    return CreateWindowExA(0, SOCKET_WINDOW_CLASS, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// Posts WM_NETTHREAD_READY until the thread's message loop answers by setting m_readyEvent. Posts
// fail while the thread has no queue, and only those failures are counted; otherwise the loop ends
// when the thread is ready, has ended or is told to stop.
int CNetChannel::WaitThreadReady(DWORD threadId)
{
    for (int failures = 0;;)
    {
        // This wait is also the pause between two tries.
        if (WaitForSingleObject(m_stopEvent, 100) == WAIT_OBJECT_0)
            return 0;
        // RunNetThread returns at once when its window or WSAAsyncSelect fails, and that is
        // noticed here.
        if (WaitForSingleObject(m_thread, 0) == WAIT_OBJECT_0)
            return 0;
        if (!PostThreadMessageA(threadId, WM_NETTHREAD_READY, 0, 0))
        {
            if (++failures >= READY_POSTS)
                return 0;
            continue;
        }
        if (WaitForSingleObject(m_readyEvent, 100) == WAIT_OBJECT_0)
            return 1;
    }
}

int CNetChannel::RunNetThread()
{
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);   // the queue exists from here
    m_socketWindow = CreateSocketWindow();
    // WSAAsyncSelect answers 0 on success, so a nonzero result leads into the failure branch.
    if (!m_socketWindow ||
        WSAAsyncSelect(m_socket, m_socketWindow, WM_SOCKET_NOTIFY, FD_READ | FD_WRITE | FD_CLOSE))
    {
        if (m_socketWindow)
            DestroyWindow(m_socketWindow);
        m_socketWindow = nullptr;
        return 0;
    }
    // GetMessageA answers 0 for WM_QUIT and -1 for an error, and both end the loop. The stop event
    // is checked after each message is taken, so once it is set that message is dropped.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0 && !IsStopping())
    {
        // A message posted to the thread carries no window, which sets it apart from a window
        // message with the same number.
        if (msg.message == WM_NETTHREAD_READY && !msg.hwnd)
        {
            SetEvent(m_readyEvent);
            continue;
        }
        if (msg.message == WM_SOCKET_NOTIFY && msg.hwnd == m_socketWindow)
        {
            const int event = WSAGETSELECTEVENT(msg.lParam);
            const int error = WSAGETSELECTERROR(msg.lParam);
            if (event == FD_CLOSE)
            {
                // What came before the close is read first, all of it: no
                // read notification follows a close.
                int good = 1;
                int before = 0;
                // One OnReadable takes a limited number of pieces, so it is repeated until a pass
                // adds no bytes. The byte count has to be compared because OnReadable also answers
                // 1 when there was nothing to read.
                do
                {
                    before = m_bytesReceived;
                    good = OnReadable();
                } while (good && m_bytesReceived != before && !IsStopping());
                if (error || !good)
                    OnSocketError();
                else
                    OnSocketClose();
            }
            else if (error)
                OnSocketError();
            else if (event == FD_READ && !OnReadable())
                OnSocketError();
            else if (event == FD_WRITE)
                OnWritable();
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // An event mask of 0 cancels the notifications before the window they go to is destroyed.
    WSAAsyncSelect(m_socket, m_socketWindow, 0, 0);
    DestroyWindow(m_socketWindow);
    m_socketWindow = nullptr;
    return 0;
}

int CNetChannel::ValidatePacket(const unsigned char* packet, int length, PeerContext*)
{
    // Codec is called here only to read the chunk limit; its other values are not used.
    return ValidatePacketBytes(packet, length, Codec(0, 0).maxChunk) ? 1 : 0;
}

int CNetChannel::ProcessPacket(const unsigned char* packet, int length, PeerContext* peer)
{
    if (!peer)
        return 0;
    // The core gets here through CSink; a second sink lets the steps that follow call back into
    // the same channel.
    CSink sink(*this);
    return ProcessPacketSteps(*peer, packet, length, Origin(), sink) ? 1 : 0;
}

ReceiveOrigin CNetChannel::Origin()
{
    ReceiveOrigin origin;
    origin.socket = static_cast<std::int32_t>(m_socket);
    origin.connectionId = m_connectionId;
    origin.maxChunk = Codec(0, 0).maxChunk;
    origin.maxMessage = NET_DEFAULT_MAX_MESSAGE;
    return origin;
}

// A flag argument of 0 means the channel's own setting, not none. SendRequest passes its arguments
// straight through, so a caller cannot switch a setting off for one message with 0.
CodecParams CNetChannel::Codec(int cipherFlags, int compressionFlags)
{
    std::lock_guard<std::mutex> hold(m_codecLock);
    CodecParams codec;
    codec.key = m_key;
    codec.keyBits = m_keyBits;
    codec.cipherFlags = cipherFlags ? cipherFlags : m_cipherFlags;
    codec.compressionFlags = compressionFlags ? compressionFlags : m_compressionFlags;
    codec.maxChunk = m_maxChunk;
    return codec;
}

int CNetChannel::Decode(const unsigned char* data, int length, MessageEnvelope** envelope,
                        NetMessage** message)
{
    const CodecParams codec = Codec(0, 0);
    const auto join = [&](CByteBuffer& in, CByteBuffer& out) {
        return JoinMessage(in, out, codec.maxChunk);
    };
    // A negative length is refused before the cast, which would turn it into a huge size. On
    // success the caller owns both records.
    return length >= 0 && DecodeIncomingMessage(data, static_cast<size_t>(length), envelope, message,
                                                codec.key, codec.keyBits, codec.cipherFlags,
                                                codec.compressionFlags, join,
                                                NET_DEFAULT_MAX_MESSAGE);
}

int CNetChannel::OnMessage(const unsigned char* data, int length, PeerContext*)
{
    MessageEnvelope* envelope = nullptr;
    NetMessage* message = nullptr;
    if (!Decode(data, length, &envelope, &message))
        return 0;
    // Both records pass to PostNetMessage whether or not it succeeds, so they must not be touched
    // afterwards.
    PostNetMessage(envelope, message);
    return 1;
}

int CNetChannel::OnReply(const unsigned char* data, int length, PeerContext* peer)
{
    MessageEnvelope* envelope = nullptr;
    NetMessage* message = nullptr;
    if (!peer || !Decode(data, length, &envelope, &message))
        return 0;
    // The serial is read out before the envelope is deleted; it is what matches the reply to its
    // request.
    const std::int32_t serial = envelope->serial;
    delete envelope;
    if (!peer->reply.Store(serial, *message))
        LogWrite("reply %ld came after its request gave up", static_cast<long>(serial));
    delete message;
    return 1;
}

int CNetChannel::PostNetMessage(MessageEnvelope* envelope, NetMessage* message)
{
    // One receiver only: the window when there is one, else the thread. The
    // receivers take only records listed here.
    const auto first = reinterpret_cast<std::uintptr_t>(envelope);
    const auto second = reinterpret_cast<std::uintptr_t>(message);
    // Listed before the post, because the receiver may handle the message before the posting call
    // even returns.
    CPostedRecords::Instance().Issue(WM_NET_MESSAGE, first, second);
    BOOL posted = FALSE;
    if (m_notifyWindow)
        posted = PostMessageA(m_notifyWindow, WM_NET_MESSAGE, reinterpret_cast<WPARAM>(envelope),
                              reinterpret_cast<LPARAM>(message));
    else if (m_notifyThread)
        posted = PostThreadMessageA(m_notifyThread, WM_NET_MESSAGE,
                                    reinterpret_cast<WPARAM>(envelope),
                                    reinterpret_cast<LPARAM>(message));
    // Reached also when there is no receiver at all. The records are freed only if Take still
    // finds them listed, so that two sides do not free them both.
    if (!posted && CPostedRecords::Instance().Take(WM_NET_MESSAGE, first, second))
    {
        FreeNetMessageBody(message);
        delete message;
        delete envelope;
    }
    return posted ? 1 : 0;
}

int CNetChannel::PostEvent(std::int32_t kind)
{
    // Without a receiver the event is dropped, and the answer is still 1.
    if (!m_notifyWindow && !m_notifyThread)
        return 1;
    // An event travels like a message, with its kind in header.id, so the receiver handles and
    // frees both in the same way.
    MessageEnvelope* envelope = new MessageEnvelope();
    envelope->socket = static_cast<std::int32_t>(m_socket);
    envelope->connectionId = m_connectionId;
    NetMessage* message = new NetMessage();
    message->header.id = kind;
    PostNetMessage(envelope, message);
    return 1;
}

int CNetChannel::OnSocketError()
{
    return PostEvent(NET_EVENT_ERROR);
}

int CNetChannel::OnSocketClose()
{
    return PostEvent(NET_EVENT_CLOSED);
}

int CNetChannel::OnReadable()
{
    ++m_readEvents;
    std::map<std::string, PeerContext*> peersRead;
    const int count = ReadAvailable(peersRead);
    if (count < 0)
        return 0;
    m_bytesReceived += count;
    // Only the first read event can end a greeting. Close sets the count back to 0, so the next
    // connection starts over.
    if (m_readEvents == 1)
    {
        for (auto& entry : peersRead)
            OnGreeting(entry.second);
    }
    return 1;
}

int CNetChannel::OnWritable()
{
    // Wakes a SendAll that met a full socket buffer. The event keeps the signal if it comes before
    // that wait begins.
    if (m_writableEvent)
        SetEvent(m_writableEvent);
    return 1;
}

void CNetChannel::BreakStream(PeerContext& peer)
{
    // Part of a message is out: nothing that follows can be framed.
    LogWriteLine("send gave up part way through a message; connection broken");
    // Only the step from 0 to 1 reports the error, since SendPacket and SendFragments can both get
    // here for the same message. The raised count also refuses further sends to this peer.
    if (++peer.busy == 1)
        OnSocketError();
}

int CNetChannel::SendFragments(CByteBuffer& chunks, int replyWanted, int forceChecksum,
                               const char* host, int port)
{
    PeerPtr peer = PeerFor(host, port, nullptr);
    if (!peer || peer->busy > 0 || m_socket == INVALID_SOCKET || !IsConnected())
        return 0;
    // A negative count refuses the buffer before any packet leaves; the loop below relies on the
    // lengths stored in it.
    const int count = CountChunks(chunks);
    if (count < 0)
        return 0;
    PacketHeader header;
    header.kind = PACKET_MESSAGE;
    header.replyWanted = replyWanted ? 1 : 0;
    // One message's packets leave together.
    std::lock_guard<std::mutex> hold(m_sendLock);
    // Counted under m_sendLock, so serial and sequence numbers go out in the order in which they
    // were given.
    header.serial = ++peer->serialCounter;
    // Registered before the first packet leaves, because the network thread may receive the reply
    // while this call is still sending.
    if (replyWanted)
        ExpectReply(header.serial, peer.get());
    const size_t total = chunks.GetSize();
    size_t at = 0;
    for (int sent = 0; sent < count; ++sent)
    {
        // Each chunk is a four-byte little-endian length followed by that many bytes.
        const std::int32_t n = GetInt32LE(chunks.GetData(at));
        at += 4;
        header.sequence = ++peer->sequenceCounter;
        ++header.fragment;
        // At most 4 bytes left cannot hold another length with data. Chunks of 10 and 6 bytes make
        // a total of 24: after the first 10 bytes remain, so 0 is set, and after the second none,
        // so 1.
        header.lastFragment = total - (at + static_cast<size_t>(n)) <= 4 ? 1 : 0;
        if (!SendPacket(chunks.GetData(at), n, &header, forceChecksum, host, port))
        {
            // If the first packet failed without a byte going out, the stream is still whole and
            // only this message is lost. SendPacket deals itself with a packet that was cut.
            if (sent > 0)
                BreakStream(*peer);
            return 0;
        }
        at += static_cast<size_t>(n);
    }
    return 1;
}

int CNetChannel::SendPacket(const unsigned char* chunk, int chunkLength, PacketHeader* header,
                            int forceChecksum, const char* host, int port)
{
    if (m_socket == INVALID_SOCKET || !IsConnected() || !header)
        return 0;
    CByteBuffer packet;
    if (!BuildPacket(packet, *header, chunk, chunkLength, forceChecksum || m_alwaysChecksum))
        return 0;
    const int total = static_cast<int>(packet.GetSize());
    const int sent = SendAll(packet, host, port);
    if (sent == total)
        return 1;
    // A packet sent in part breaks the stream even when it is a message's first, which
    // SendFragments cannot tell from the answer 0.
    if (sent > 0)
    {
        PeerPtr peer = PeerFor(host, port, nullptr);
        if (peer)
            BreakStream(*peer);
    }
    return 0;
}

int CNetChannel::SendRaw(const void* data, int length, const char* host, int port)
{
    // A null pointer is accepted together with length 0.
    if (m_socket == INVALID_SOCKET || length < 0 || (length > 0 && !data))
        return 0;
    CByteBuffer out;
    AppendGreeting(out, data, length);
    const int total = static_cast<int>(out.GetSize());
    return SendAll(out, host, port) == total;
}

int CNetChannel::RecvBytes(SOCKET s, char* buffer, int size, char* senderHost, int* senderPort)
{
    // The sender is answered as empty, which makes ReadAvailable fall back to the first peer.
    if (senderHost)
        *senderHost = 0;
    if (senderPort)
        *senderPort = 0;
    // 0 means that the other side has finished sending, and -1 a failure whose cause is still in
    // WSAGetLastError.
    const int n = recv(s, buffer, size, 0);
    return n == SOCKET_ERROR ? -1 : n;
}

int CNetChannel::SendBytes(SOCKET s, const char* data, int length, const char*, int)
{
    const int n = send(s, data, length, 0);
    return n == SOCKET_ERROR ? -1 : n;
}

int CNetChannel::ReadAvailable(std::map<std::string, PeerContext*>& peersRead)
{
    std::vector<char> buffer(static_cast<size_t>(GetReadChunkSize()));
    const ReceiveOrigin origin = Origin();
    CSink sink(*this);
    int total = 0;
    // With chunks of 4096 bytes, 16 pieces are at most 65536 bytes for one notification.
    for (int piece = 0; piece < PIECES_PER_NOTIFICATION && !IsStopping(); ++piece)
    {
        char host[NET_MAX_HOST + 1];
        int port = 0;
        const int n = RecvBytes(m_socket, buffer.data(), static_cast<int>(buffer.size()), host,
                                &port);
        // The end of the stream is no error here; FD_CLOSE reports it to the message loop.
        if (n == 0)
            return total;
        if (n < 0)
        {
            // Nothing more for now, or a reset: the latter is an error, not a close.
            const int error = WSAGetLastError();
            return error == WSAEWOULDBLOCK ? total : -1;
        }
        total += n;
        std::string key;
        // Held for the whole piece, so that the record cannot be destroyed while the core fills
        // it. Bytes without a peer are counted but dropped.
        PeerPtr peer = PeerFor(host, port, &key);
        if (!peer)
            continue;
        peersRead[key] = peer.get();
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(buffer.data());
        // A nonzero answer means that the piece has been dealt with, and packet parsing is
        // skipped.
        if (OnRawData(peer.get(), bytes, n))
            continue;
        // Packets are taken out after every piece, so the buffer holds at most
        // one incomplete packet and one piece.
        if (!ReceiveBytes(*peer, bytes, static_cast<size_t>(n), origin, sink))
            return -1;
    }
    return total;
}

bool CNetChannel::IsStopping() const
{
    // A time-out of 0 only looks, and the manual-reset event stays set for the next check. Before
    // Start there is no event, and the answer is false.
    return m_stopEvent && WaitForSingleObject(m_stopEvent, 0) == WAIT_OBJECT_0;
}

// Answers the number of bytes sent, which may be less than the size; callers compare the two to
// detect a cut packet.
int CNetChannel::SendAll(CByteBuffer& buffer, const char* host, int port)
{
    if (buffer.GetSize() == 0)
        return 0;
    // Sent bytes are dropped from the front once, at the end: moving the rest
    // after every piece would make a long message quadratic.
    size_t sent = 0;
    while (sent < buffer.GetSize())
    {
        const int n = SendBytes(m_socket, reinterpret_cast<const char*>(buffer.GetData(sent)),
                                static_cast<int>(buffer.GetSize() - sent), host, port);
        if (n > 0)
        {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && WSAGetLastError() == WSAEWOULDBLOCK && m_stopEvent && m_writableEvent)
        {
            // The stop event stands first because the lowest index wins when both are set. Only
            // index 1, the writable event, continues; a stop or a second without progress ends the
            // sending.
            HANDLE events[2] = {m_stopEvent, m_writableEvent};
            if (WaitForMultipleObjects(2, events, FALSE, SEND_WAIT_MS) == WAIT_OBJECT_0 + 1)
                continue;
        }
        break;
    }
    buffer.RemoveFront(sent);
    return static_cast<int>(sent);
}

int CNetChannel::GetReadChunkSize()
{
    return 4096;
}

int CNetChannel::OnRawData(PeerContext*, const unsigned char*, int)
{
    return 0;
}

void CNetChannel::ExpectReply(int serial, PeerContext* peer)
{
    if (peer)
        peer->reply.Expect(serial);
}

void CNetChannel::GetExpectedReply(int* serial, int* fragmentsReceived, PeerContext* peer)
{
    // Without a peer both values are 0, and either output pointer may be null.
    std::int32_t s = 0;
    std::int32_t f = 0;
    if (peer)
        peer->reply.GetExpected(&s, &f);
    if (serial)
        *serial = s;
    if (fragmentsReceived)
        *fragmentsReceived = f;
}

void CNetChannel::AppendFragment(CByteBuffer& buffer, const unsigned char* packet,
                                 const PacketHeader* header)
{
    if (!packet || !header)
        return;
    // Each fragment is stamped with this connection's socket and id. The leading :: in the call
    // below is needed because this method hides the free function of the same name.
    MessageEnvelope origin;
    origin.socket = static_cast<std::int32_t>(m_socket);
    origin.connectionId = m_connectionId;
    ::AppendFragment(buffer, packet, *header, origin);
}

int CNetChannel::WaitPeerEvent(int milliseconds, const char* host, int port)
{
    // Hold keeps the record alive during the wait, even if Close empties the map meanwhile.
    PeerPtr peer = Hold(FindPeer(host, port, nullptr));
    return peer && peer->reply.WaitSignal(milliseconds) ? 1 : 0;
}

int CNetChannel::OnGreeting(PeerContext* peer)
{
    if (!m_greetingMode || !peer)
        return 0;
    EndFirstReadEvent(*peer);
    return 1;
}

int CNetChannel::SplitMessage(CByteBuffer& in, CByteBuffer& out, int maxChunk)
{
    return SplitChunks(in, out, maxChunk);
}

int CNetChannel::JoinMessage(CByteBuffer& in, CByteBuffer& out, int maxChunk)
{
    return JoinChunks(in, out, maxChunk);
}

// Answers 1 once the message is out or, when a reply is wanted, once that reply is in *reply. The
// message is encoded, split into chunks and sent as packets on the caller's thread; the reply
// arrives on the network thread, which stores it in the peer record.
int CNetChannel::SendRequest(const MessageEnvelope* envelope, const NetMessage* request,
                             NetMessage* reply, int* timedOut, int timeoutMs, int cipherFlags,
                             int compressionFlags, int forceChecksum, const char* host, int port)
{
    // Counted before the peer is looked up, so that the wait in Close covers all use of it.
    CInFlight counted(m_requestsInFlight);
    if (timedOut)
        *timedOut = 0;
    if (!envelope || !request)
        return 0;
    const bool replyWanted = envelope->replyWanted != 0;
    if (replyWanted && !reply)
        return 0;
    PeerPtr peer = PeerFor(host, port, nullptr);
    if (!peer || peer->busy > 0)
        return 0;

    // One awaited request at a time: there is one expected serial per peer.
    int idle = 0;
    // One caller changes the flag from 0 to 1; another at the same time is refused, not queued.
    // Requests without a reply pass by this limit.
    if (replyWanted && !m_awaiting.compare_exchange_strong(idle, 1))
    {
        LogWrite("request %ld refused: another request awaits its reply",
                 static_cast<long>(request->header.id));
        return 0;
    }
    // Clears the flag on each return below. It is made only after the claim succeeded, so a
    // refused call does not clear the flag of the request that holds it.
    struct Release
    {
        std::atomic<int>* flag;
        ~Release()
        {
            if (flag)
                *flag = 0;
        }
    } release{replyWanted ? &m_awaiting : nullptr};

    // One copy of the settings serves the whole message, even if SetCodec runs meanwhile.
    const CodecParams codec = Codec(cipherFlags, compressionFlags);
    CByteBuffer encoded, chunks;
    if (!EncodeMessage(*request, codec, encoded) || SplitMessage(encoded, chunks, codec.maxChunk) <= 0 ||
        !SendFragments(chunks, replyWanted, forceChecksum, host, port))
        return 0;
    if (!replyWanted)
        return 1;
    NetMessage received;
    // LastExpected is the serial SendFragments registered for this request; m_awaiting keeps
    // another SendRequest from replacing it. Each outcome other than an arrival sets *timedOut.
    if (peer->reply.Wait(peer->reply.LastExpected(), timeoutMs, received) != REPLY_WAIT_ARRIVED)
    {
        if (timedOut)
            *timedOut = 1;
        return 0;
    }
    *reply = received;
    return 1;
}
