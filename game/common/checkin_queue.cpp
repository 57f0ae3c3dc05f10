/*
 * Appends request codes at the back of a deque and takes them from the front, preserving their
 * order.
 */
#include "game/common/checkin_queue.h"

void CCheckInQueue::Push(int code)
{
    m_codes.push_back(code);
}

int CCheckInQueue::Pop()
{
    if (m_codes.empty())
        return -1;
    const int code = m_codes.front();
    m_codes.pop_front();
    return code;
}

void CCheckInQueue::Clear()
{
    m_codes.clear();
}

bool CCheckInQueue::IsEmpty() const
{
    return m_codes.empty();
}
