#pragma once
// First-in first-out list of check-in request codes. Not locked itself: its
// owner guards every call with the one lock the two threads share.
#include <deque>

class CCheckInQueue
{
public:
    void Push(int code);
    // The first code, removed; -1 when the queue is empty.
    int Pop();
    void Clear();
    bool IsEmpty() const;

private:
    std::deque<int> m_codes;
};
