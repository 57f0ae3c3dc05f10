#pragma once
// One client's outgoing queue: whatever thread has something for the client
// queues it, and the queue's own thread writes it out, so no thread waits on
// a client that reads slowly, and none holds a shared lock while it writes.
// A client that lets more than the bound pile up reads nothing: it is dropped.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class COutbox
{
public:
    // write sends one whole message's bytes, false when the connection is
    // gone; drop ends the connection (called once, on the pushing thread).
    COutbox(std::function<bool(const std::string&)> write, std::function<void()> drop,
            std::size_t bound);
    ~COutbox();
    COutbox(const COutbox&) = delete;
    COutbox& operator=(const COutbox&) = delete;

    // Queues one message; false once the connection is gone or dropped.
    bool Push(std::string bytes);
    // Waits until everything queued is out or the connection is gone.
    void Flush();
    // Ends the writer; what is still queued is thrown away.
    void Stop();

    static const std::size_t DEFAULT_BOUND = 256 * 1024;

private:
    void Run();

    std::function<bool(const std::string&)> m_write;
    std::function<void()> m_drop;
    const std::size_t m_bound;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::string> m_queue;
    std::size_t m_queued = 0;   // bytes in m_queue and the one being written
    bool m_writing = false;
    bool m_gone = false;        // dropped, or a write failed
    bool m_stopping = false;
    std::thread m_thread;
};
