#pragma once
// The signature requests waiting for the hall. The user-interface thread
// registers a request before it posts WM_HALL_GET_SIGN and waits; the
// communication thread completes it from the hall's reply. A request is
// known by its reference (never a pointer) and is gone once its wait ends,
// answered or timed out, so a late reply finds nothing and does nothing.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

enum SignCompletion
{
    SIGN_UNKNOWN_REFERENCE,  // no waiting request: ignored
    SIGN_WRONG_USER,         // the waiter is released with an empty sign
    SIGN_STORED,
};

class CSignRequestList
{
public:
    // A fresh reference, never 0.
    uint32_t Register(int32_t userId);
    // Waits up to timeoutMs for the reply and forgets the request; the sign
    // is empty after a time-out or a reply for another user.
    std::string Wait(uint32_t reference, unsigned timeoutMs);
    // For a request whose message could not be posted.
    void Cancel(uint32_t reference);
    SignCompletion Complete(uint32_t reference, int32_t userId, const std::string& sign);
    size_t PendingCount() const;

private:
    struct Request
    {
        int32_t userId = 0;
        bool answered = false;
        std::string sign;
    };
    mutable std::mutex m_lock;
    std::condition_variable m_answered;
    std::map<uint32_t, Request> m_requests;
    uint32_t m_next = 1;
};
