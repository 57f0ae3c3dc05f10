/*
 * Collects the messages posted to a thread so that a test can wait for them. Run takes each one
 * off the queue, copies it, frees the original and wakes the waiters; both WaitFor forms sleep on
 * the same condition and read the list under m_lock.
 */
#pragma once
// A thread with a message loop: the receiver of WM_NET_MESSAGE in channel and
// connection tests. It frees what it is given and keeps a copy to wait for.
#include "support/message_envelope.h"
#include "support/net_message.h"

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Received
{
    MessageEnvelope envelope;
    std::int32_t id;
    // Built from pointer and length, so zero bytes inside a body survive.
    std::string body;
};

class CNotifyThread
{
public:
    CNotifyThread()
    {
        m_thread = std::thread([this] { Run(); });
        std::unique_lock<std::mutex> hold(m_lock);
        // Run sets m_id only once its queue exists. Posting to a thread without a queue fails, so
        // the constructor holds the caller back until Id can be used.
        m_changed.wait(hold, [this] { return m_id != 0; });
    }
    ~CNotifyThread()
    {
        ::PostThreadMessageA(m_id, WM_QUIT, 0, 0);
        // Run uses the lock and the list until it returns, so the thread must end before the
        // members are destroyed.
        m_thread.join();
    }
    DWORD Id() const { return m_id; }

    // Waits until count messages have come, or the time is up.
    std::vector<Received> WaitFor(std::size_t count, int ms)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_changed.wait_for(hold, std::chrono::milliseconds(ms),
                           [&] { return m_received.size() >= count; });
        // After a timeout this is shorter than count, and it can also be longer; callers check the
        // size. The messages stay in the list, so a second wait counts them again.
        return m_received;
    }

    // The messages of that id that came within ms.
    std::vector<Received> WaitFor(std::int32_t id, std::size_t count, int ms)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_changed.wait_for(hold, std::chrono::milliseconds(ms), [&] { return Of(id).size() >= count; });
        return Of(id);
    }

private:
    // Takes no lock itself: the caller must hold m_lock, and locking that mutex again here would
    // deadlock.
    std::vector<Received> Of(std::int32_t id) const
    {
        std::vector<Received> found;
        for (const Received& r : m_received)
        {
            if (r.id == id)
                found.push_back(r);
        }
        return found;
    }

    void Run()
    {
        // The peek below removes nothing; it makes the system create this thread's message queue
        // before the id is published.
        MSG msg;
        ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_id = ::GetCurrentThreadId();
        }
        m_changed.notify_all();
        // GetMessageA answers 0 for WM_QUIT and -1 for an error, and the comparison ends the loop
        // on both.
        while (::GetMessageA(&msg, nullptr, 0, 0) > 0)
        {
            if (msg.message != WM_NET_MESSAGE)
                continue;
            auto* envelope = reinterpret_cast<MessageEnvelope*>(msg.wParam);
            auto* message = reinterpret_cast<NetMessage*>(msg.lParam);
            // The copy has to be complete before the frees below, as it reads the envelope, the
            // header and the body.
            Received r{*envelope, message->header.id,
                       std::string(reinterpret_cast<char*>(message->body), std::size_t(message->bodyLength))};
            FreeNetMessageBody(message);
            delete message;
            delete envelope;
            std::lock_guard<std::mutex> hold(m_lock);
            m_received.push_back(r);
            m_changed.notify_all();
        }
    }

    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_changed;
    DWORD m_id = 0;
    std::vector<Received> m_received;
};
