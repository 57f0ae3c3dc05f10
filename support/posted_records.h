#pragma once
// Heap records that travel with posted window and thread messages are raw
// pointers, and any process on the desktop can post the same message with a
// pointer of its own. The sender lists each record it posts; the receiver
// uses only what it can take off the list, and ignores the rest.
#include <cstdint>
#include <mutex>
#include <set>
#include <tuple>

class CPostedRecords
{
public:
    // The one list of the process.
    static CPostedRecords& Instance();

    // Lists a record before it is posted; message is the message id, first
    // and second its two parameters.
    void Issue(unsigned message, std::uintptr_t first, std::uintptr_t second);
    // Takes a listed record off the list: true when this process posted it
    // and nobody took it yet; the taker then owns it.
    bool Take(unsigned message, std::uintptr_t first, std::uintptr_t second);
    // True while the record is listed (a hop that passes it on unchanged).
    bool IsIssued(unsigned message, std::uintptr_t first, std::uintptr_t second) const;

private:
    using Key = std::tuple<unsigned, std::uintptr_t, std::uintptr_t>;
    mutable std::mutex m_lock;
    std::set<Key> m_issued;
};
