/*
 * Keeps the set of posted records under one lock, from Issue by the sender to Take by the
 * receiver.
 */
#include "support/posted_records.h"

CPostedRecords& CPostedRecords::Instance()
{
    static CPostedRecords records;
    return records;
}

void CPostedRecords::Issue(unsigned message, std::uintptr_t first, std::uintptr_t second)
{
    std::lock_guard<std::mutex> hold(m_lock);
    // Issuing the same three values twice leaves one entry, so one Take uses it up.
    m_issued.insert(Key(message, first, second));
}

bool CPostedRecords::Take(unsigned message, std::uintptr_t first, std::uintptr_t second)
{
    std::lock_guard<std::mutex> hold(m_lock);
    // Test and removal are one step under the lock, so two takers cannot both succeed.
    return m_issued.erase(Key(message, first, second)) > 0;
}

bool CPostedRecords::IsIssued(unsigned message, std::uintptr_t first, std::uintptr_t second) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_issued.count(Key(message, first, second)) > 0;
}
