#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>

#include "support/byte_buffer.h"
#include "support/net_message.h"

struct PacketHeader;

enum ReplyFragmentResult
{
    REPLY_FRAGMENT_DROPPED,    // a late or repeated fragment: ignored
    REPLY_FRAGMENT_ADDED,      // more fragments to come
    REPLY_COMPLETE,            // the last fragment: the reply is handed out
    REPLY_UNEXPECTED,          // no such request, out of order or too long: a bad stream
};

enum ReplyWaitResult
{
    REPLY_WAIT_ARRIVED,
    REPLY_WAIT_TIMEOUT,
    REPLY_WAIT_STOPPED,
};

// One peer's awaited reply: the serial expected, its reassembly, the stored
// reply and the signal the waiting sender sleeps on, all under one lock, so a
// reply is only ever stored for, and taken by, the request of its serial.
class CReplySlot
{
public:
    CReplySlot() = default;
    ~CReplySlot();
    CReplySlot(const CReplySlot&) = delete;
    CReplySlot& operator=(const CReplySlot&) = delete;

    // Before the request leaves: forgets any earlier reply.
    void Expect(std::int32_t serial);
    void GetExpected(std::int32_t* serial, std::int32_t* fragments) const;

    // Network thread: one PACKET_REPLY fragment, judged by the expected
    // serial and fragment count read before (GetExpected, or a channel's
    // step of its own); append adds it to the reassembly buffer, under the
    // lock. A fragment read against an expectation that has moved on since is
    // dropped. On REPLY_COMPLETE the assembled envelope and chunk list are
    // moved into completed.
    ReplyFragmentResult AddFragment(const PacketHeader& header, std::int32_t expected,
                                    std::int32_t received, std::size_t maxMessage,
                                    const std::function<void(CByteBuffer&)>& append,
                                    CByteBuffer& completed);
    // The serial of the request that last began to expect a reply.
    std::int32_t LastExpected() const;
    // Network thread: the decoded reply; kept only while its request still
    // waits, else freed. Takes the body either way.
    bool Store(std::int32_t serial, NetMessage& reply);

    // Sender: waits for the reply of serial; on arrival the reply (and its
    // body) passes to the caller. A request that stops waiting withdraws, and
    // its reply, should it still come, is dropped as late.
    ReplyWaitResult Wait(std::int32_t serial, int timeoutMs, NetMessage& reply);

    // The server's greeting in greeting mode.
    void Signal();
    bool WaitSignal(int timeoutMs);

    // Ends every wait at once, now and later.
    void Stop();

private:
    void ResetExpectation();

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::int32_t m_expected = 0;
    std::int32_t m_lastAsked = 0;   // replies up to this serial belong to requests that gave up
    std::int32_t m_fragments = 0;
    CByteBuffer m_buffer;
    NetMessage m_stored;
    std::int32_t m_storedSerial = 0;
    bool m_signalled = false;
    bool m_stopped = false;
};
