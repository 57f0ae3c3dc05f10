/*
 * Matches sign requests with answers that arrive on another thread. A caller registers a user,
 * sends the reference along, and waits on it; Complete stores the answer and wakes the waiter. One
 * mutex guards the request table, and Wait or Cancel removes the entry.
 */
#include "framework/app/common/sign_requests.h"

#include <chrono>

uint32_t CSignRequestList::Register(int32_t userId)
{
    std::lock_guard<std::mutex> hold(m_lock);
    uint32_t reference = m_next++;
    // Skips 0 and references still pending, which matters once the counter has wrapped round.
    while (reference == 0 || m_requests.count(reference))
        reference = m_next++;
    m_requests[reference].userId = userId;
    return reference;
}

std::string CSignRequestList::Wait(uint32_t reference, unsigned timeoutMs)
{
    std::unique_lock<std::mutex> hold(m_lock);
    auto found = m_requests.find(reference);
    if (found == m_requests.end())
        return std::string();
    // The lock is released while waiting, so Complete can get in; an answer that came earlier ends
    // the wait at once.
    m_answered.wait_for(hold, std::chrono::milliseconds(timeoutMs), [&] { return found->second.answered; });
    std::string sign = found->second.answered ? found->second.sign : std::string();
    // Also done after a timeout, so a late answer meets an unknown reference.
    m_requests.erase(found);
    return sign;
}

void CSignRequestList::Cancel(uint32_t reference)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_requests.erase(reference);
}

SignCompletion CSignRequestList::Complete(uint32_t reference, int32_t userId, const std::string& sign)
{
    SignCompletion result = SIGN_STORED;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        auto found = m_requests.find(reference);
        if (found == m_requests.end() || found->second.answered)
            return SIGN_UNKNOWN_REFERENCE;
        if (found->second.userId == userId)
            found->second.sign = sign;
        else
            result = SIGN_WRONG_USER;
        // Set for a wrong user too: the waiter then returns at once with an empty sign.
        found->second.answered = true;
    }
    // Waiters share one condition variable, so all are woken and each checks its own request.
    m_answered.notify_all();
    return result;
}

size_t CSignRequestList::PendingCount() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_requests.size();
}
