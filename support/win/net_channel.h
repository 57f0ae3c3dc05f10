#pragma once

#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "support/message_envelope.h"
#include "support/message_packets.h"
#include "support/net_message.h"
#include "support/packet_receiver.h"
#include "support/packet_header.h"
#include "support/peer_context.h"

class CByteBuffer;

// Host names of peers are at most this long.
const int NET_MAX_HOST = 31;

// The process-wide connection counter; the first id is 1.
int NextConnectionId();
// "host:port", an absent host written as the empty text.
std::string MakePeerKey(const char* host, int port);

// The TCP message channel: one connection (made here or taken over from a
// proxy), a network thread that receives, reassembles and decodes, every
// server message posted as WM_NET_MESSAGE, requests sent on the caller's
// thread and, when a reply is wanted, waited for. One awaited request at a
// time per channel.
class CNetChannel
{
public:
    CNetChannel(const unsigned char* key, int keyBits, int cipherFlags, int compressionFlags,
                int alwaysChecksum, int maxChunk);
    CNetChannel(const CNetChannel&) = delete;
    CNetChannel& operator=(const CNetChannel&) = delete;

    virtual ~CNetChannel();
    virtual int Connect(const char* host, int port, int timeoutSeconds, HWND notifyWindow,
                        DWORD notifyThread, int greetingMode, const void* greeting,
                        int greetingLength, int greetingWaitMs, int socketArgument);
    virtual void Close();
    virtual int AttachConnected(SOCKET s, HWND notifyWindow, DWORD notifyThread,
                                int greetingMode, const void* greeting, int greetingLength,
                                int greetingWaitMs, const char* host, int port,
                                int timeoutSeconds);
    virtual int SendRequest(const MessageEnvelope* envelope, const NetMessage* request,
                            NetMessage* reply, int* timedOut, int timeoutMs, int cipherFlags,
                            int compressionFlags, int forceChecksum, const char* host, int port);
    virtual SOCKET GetSocket();
    virtual int GetConnectionId();
    virtual int SetConnectionId(int id);
    virtual int IsConnected();
    virtual int SetCodec(const unsigned char* key, int keyBits, int cipherFlags,
                         int compressionFlags);
    virtual int Start(SOCKET s, HWND notifyWindow, DWORD notifyThread, int greetingMode,
                      const void* greeting, int greetingLength, int greetingWaitMs,
                      const char* host, int port, int timeoutSeconds, int skipConnect);
    virtual void MarkPeersBusy();
    virtual void FreePeers();
    virtual int AddPeer(const char* host, int port);
    virtual PeerContext* FindPeer(const char* host, int port, std::string* key);
    virtual PeerContext* FirstPeer(std::string* key);
    // Stores a record under the key of host and port, replacing what was
    // there. A record the channel holds already (from FindPeer, FirstPeer or
    // AddPeer) keeps its one owner; a new heap record passes to the channel.
    virtual void SetPeer(const char* host, int port, PeerContext* peer);
    virtual SOCKET CreateSocket(int unused);
    virtual int ConnectWithTimeout(const char* host, int port, int timeoutSeconds, int skip);
    virtual int Bind(const char* host, int port);
    virtual HWND CreateSocketWindow();
    virtual int WaitThreadReady(DWORD threadId);
    virtual int RunNetThread();
    virtual int ValidatePacket(const unsigned char* packet, int length, PeerContext* peer);
    virtual int ProcessPacket(const unsigned char* packet, int length, PeerContext* peer);
    virtual int OnMessage(const unsigned char* data, int length, PeerContext* peer);
    virtual int OnReply(const unsigned char* data, int length, PeerContext* peer);
    virtual int OnSocketError();
    virtual int OnSocketClose();
    virtual int OnReadable();
    virtual int OnWritable();
    virtual int SendFragments(CByteBuffer& chunks, int replyWanted, int forceChecksum,
                              const char* host, int port);
    virtual int SendPacket(const unsigned char* chunk, int chunkLength, PacketHeader* header,
                           int forceChecksum, const char* host, int port);
    virtual int SendRaw(const void* data, int length, const char* host, int port);
    virtual int RecvBytes(SOCKET s, char* buffer, int size, char* senderHost, int* senderPort);
    virtual int SendBytes(SOCKET s, const char* data, int length, const char* host, int port);
    virtual int ReadAvailable(std::map<std::string, PeerContext*>& peersRead);
    virtual int SendAll(CByteBuffer& buffer, const char* host, int port);
    virtual int GetReadChunkSize();
    virtual int OnRawData(PeerContext* peer, const unsigned char* data, int length);
    virtual void ExpectReply(int serial, PeerContext* peer);
    virtual void GetExpectedReply(int* serial, int* fragmentsReceived, PeerContext* peer);
    virtual void AppendFragment(CByteBuffer& buffer, const unsigned char* packet,
                                const PacketHeader* header);
    virtual int WaitPeerEvent(int milliseconds, const char* host, int port);
    virtual int OnGreeting(PeerContext* peer);
    virtual int SplitMessage(CByteBuffer& in, CByteBuffer& out, int maxChunk);
    virtual int JoinMessage(CByteBuffer& in, CByteBuffer& out, int maxChunk);

private:
    class CSink;
    using PeerPtr = std::shared_ptr<PeerContext>;

    // Shared ownership of a record FindPeer or FirstPeer gave, while the map
    // still holds it.
    PeerPtr Hold(PeerContext* peer);
    // FindPeer, else FirstPeer, held.
    PeerPtr PeerFor(const char* host, int port, std::string* key);
    // False when the network thread did not end in time.
    bool EndNetThread();
    bool IsStopping() const;
    // The codec of a message: the flags given, 0 standing for the channel's.
    CodecParams Codec(int cipherFlags, int compressionFlags);
    ReceiveOrigin Origin();
    // An assembled envelope and chunk list, joined through JoinMessage and decoded.
    int Decode(const unsigned char* data, int length, MessageEnvelope** envelope,
               NetMessage** message);
    // A message went out only in part: the peer takes no more sends.
    void BreakStream(PeerContext& peer);
    int PostEvent(std::int32_t kind);
    int PostNetMessage(MessageEnvelope* envelope, NetMessage* message);
    void StopPeers();

    SOCKET m_socket = INVALID_SOCKET;
    std::atomic<int> m_connectionId{0};
    std::mutex m_codecLock;
    const unsigned char* m_key;
    int m_keyBits;
    int m_cipherFlags;
    int m_compressionFlags;
    int m_alwaysChecksum;
    int m_maxChunk;
    int m_greetingMode = 0;
    HWND m_notifyWindow = nullptr;
    DWORD m_notifyThread = 0;
    HANDLE m_thread = nullptr;
    DWORD m_threadId = 0;
    HANDLE m_stopEvent = nullptr;
    HANDLE m_writableEvent = nullptr;
    HWND m_socketWindow = nullptr;
    HANDLE m_readyEvent = nullptr;
    int m_bytesReceived = 0;
    int m_readEvents = 0;
    std::mutex m_peerLock;
    std::map<std::string, PeerPtr> m_peers;
    std::atomic<int> m_requestsInFlight{0};
    std::atomic<int> m_awaiting{0};   // an awaited request is under way
    std::mutex m_sendLock;            // one message's packets leave together
};
