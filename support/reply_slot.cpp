/*
 * Passes a reply from the network thread to the sender that waits for it. The sender calls Expect
 * before the request leaves and then Wait; the network thread feeds AddFragment and hands the
 * decoded reply to Store, which wakes the sender. Greeting signals and Stop use the same lock and
 * condition variable.
 */
#include "support/reply_slot.h"

#include <chrono>

#include "support/packet_header.h"
#include "support/packet_receiver.h"

CReplySlot::~CReplySlot()
{
    // The slot owns a stored body until Wait hands it over.
    FreeNetMessageBody(&m_stored);
}

void CReplySlot::ResetExpectation()
{
    // The caller must hold m_lock. m_lastAsked stays as it is, since late replies are recognised
    // by it.
    m_expected = 0;
    m_fragments = 0;
    m_buffer.Clear();
}

void CReplySlot::Expect(std::int32_t serial)
{
    std::lock_guard<std::mutex> hold(m_lock);
    FreeNetMessageBody(&m_stored);
    // Drops the freed body's pointer, so that it is not freed a second time.
    m_stored = NetMessage();
    m_storedSerial = 0;
    ResetExpectation();
    m_expected = serial;
    if (serial > m_lastAsked)
        m_lastAsked = serial;
}

void CReplySlot::GetExpected(std::int32_t* serial, std::int32_t* fragments) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (serial)
        *serial = m_expected;
    if (fragments)
        *fragments = m_fragments;
}

ReplyFragmentResult CReplySlot::AddFragment(const PacketHeader& h, std::int32_t expected,
                                            std::int32_t received, std::size_t maxMessage,
                                            const std::function<void(CByteBuffer&)>& append,
                                            CByteBuffer& completed)
{
    std::lock_guard<std::mutex> hold(m_lock);
    // With 6 expected, a fragment of reply 5 is late and dropped, while one of reply 9 was never
    // asked for and is an error.
    if (expected == 0 || h.serial != expected)
    {
        // The reply of a request that gave up: late, not wrong.
        if (h.serial <= m_lastAsked && h.serial != expected)
            return REPLY_FRAGMENT_DROPPED;
        ResetExpectation();
        return REPLY_UNEXPECTED;
    }
    // The request gave up and another began since the expectation was read.
    if (m_expected != expected || m_fragments != received)
        return REPLY_FRAGMENT_DROPPED;
    // After two fragments, number 3 is next: 2 is a repeat and dropped, 4 leaves a gap and spoils
    // the stream.
    if (h.fragment < received + 1)
        return REPLY_FRAGMENT_DROPPED;
    if (h.fragment > received + 1)
    {
        ResetExpectation();
        return REPLY_UNEXPECTED;
    }
    append(m_buffer);
    ++m_fragments;
    if (AssembledPayload(m_buffer, m_fragments) > maxMessage)
    {
        ResetExpectation();
        return REPLY_UNEXPECTED;
    }
    if (!h.lastFragment)
        return REPLY_FRAGMENT_ADDED;
    completed.Clear();
    completed.Append(m_buffer.GetData(), m_buffer.GetSize());
    // m_expected is left set: Store still has to match the decoded reply against it.
    m_buffer.Clear();
    m_fragments = 0;
    return REPLY_COMPLETE;
}

std::int32_t CReplySlot::LastExpected() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_lastAsked;
}

bool CReplySlot::Store(std::int32_t serial, NetMessage& reply)
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // Fails when the sender gave up while the reply was being decoded.
        if (serial != 0 && serial == m_expected && !m_stopped)
        {
            FreeNetMessageBody(&m_stored);
            m_stored = reply;
            m_storedSerial = serial;
            // The slot holds the body now; clearing the caller's pointer keeps a single owner.
            reply.body = nullptr;
            reply.bodyLength = 0;
            ResetExpectation();
            m_changed.notify_all();
            return true;
        }
    }
    FreeNetMessageBody(&reply);
    return false;
}

ReplyWaitResult CReplySlot::Wait(std::int32_t serial, int timeoutMs, NetMessage& reply)
{
    std::unique_lock<std::mutex> hold(m_lock);
    // The condition is tested before sleeping, so a reply stored before Wait began is found at
    // once. A negative timeout counts as 0.
    const bool arrived = m_changed.wait_for(
        hold, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs),
        [&] { return m_stopped || (serial != 0 && m_storedSerial == serial); });
    if (arrived && !m_stopped)
    {
        reply = m_stored;
        // Cleared without freeing, because the body now belongs to the caller.
        m_stored = NetMessage();
        m_storedSerial = 0;
        return REPLY_WAIT_ARRIVED;
    }
    // Withdraws its own serial and leaves alone an expectation set by a newer request.
    if (m_expected == serial)
        ResetExpectation();
    return m_stopped ? REPLY_WAIT_STOPPED : REPLY_WAIT_TIMEOUT;
}

void CReplySlot::Signal()
{
    std::lock_guard<std::mutex> hold(m_lock);
    // The flag stays up, so a signal given before WaitSignal begins is not lost.
    m_signalled = true;
    m_changed.notify_all();
}

bool CReplySlot::WaitSignal(int timeoutMs)
{
    std::unique_lock<std::mutex> hold(m_lock);
    m_changed.wait_for(hold, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs),
                       [&] { return m_stopped || m_signalled; });
    const bool signalled = m_signalled && !m_stopped;
    // Used up here, even after a timeout; the next wait needs a new signal.
    m_signalled = false;
    return signalled;
}

void CReplySlot::Stop()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_stopped = true;
    m_changed.notify_all();
}
