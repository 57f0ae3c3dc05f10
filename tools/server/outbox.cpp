/*
 * Takes messages from many threads under m_lock and hands them in order to one writer thread, with
 * m_changed waking both that thread and anyone waiting in Flush. Once m_gone or m_stopping is set
 * it stays set, so Push then refuses everything and the writer ends.
 */
#include "tools/server/outbox.h"

COutbox::COutbox(std::function<bool(const std::string&)> write, std::function<void()> drop,
                 std::size_t bound)
    : m_write(std::move(write)), m_drop(std::move(drop)), m_bound(bound)
{
    m_thread = std::thread([this] { Run(); });
}

COutbox::~COutbox()
{
    Stop();
}

bool COutbox::Push(std::string bytes)
{
    bool drop = false;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_gone || m_stopping)
            return false;
        if (m_queued + bytes.size() > m_bound)
        {
            m_gone = true;
            m_queue.clear();
            drop = true;
        }
        else
        {
            m_queued += bytes.size();
            m_queue.push_back(std::move(bytes));
        }
    }
    m_changed.notify_all();
    // Called with m_lock released, so the callback may take locks of its own.
    if (drop)
        m_drop();
    return !drop;
}

void COutbox::Flush()
{
    std::unique_lock<std::mutex> hold(m_lock);
    m_changed.wait(hold, [this] { return m_gone || m_stopping || (m_queue.empty() && !m_writing); });
}

void COutbox::Stop()
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_stopping = true;
    }
    m_changed.notify_all();
    // A second Stop, such as the destructor's, finds the thread already joined.
    if (m_thread.joinable())
        m_thread.join();
}

void COutbox::Run()
{
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;)
    {
        m_changed.wait(hold, [this] { return m_stopping || m_gone || !m_queue.empty(); });
        if (m_stopping || m_gone)
            return;
        std::string bytes = std::move(m_queue.front());
        m_queue.pop_front();
        m_writing = true;
        hold.unlock();
        const bool written = m_write(bytes);
        hold.lock();
        m_writing = false;
        // Counted off only after the write, so a message stuck in the socket still fills the
        // bound.
        m_queued -= bytes.size();
        if (!written)
            m_gone = true;
        m_changed.notify_all();
    }
}
