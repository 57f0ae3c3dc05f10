/*
 * Runs check-in requests on a thread of their own, so the window's thread does not wait for the
 * web. Queue puts a code into the shared block under its lock; SoapThread takes it out, and Serve
 * makes the exchange and posts a heap-allocated result to the target window. CreateSoapThread must
 * come first for requests to be served, and Stop signals the event that the thread waits on. The
 * block lives until both the worker object and the thread have dropped their references.
 */
#include "game/checkin/checkin_worker.h"

#include <process.h>

#include <ctime>
#include <exception>
#include <new>

#include "game/common/checkin_queue.h"
#include "game/common/checkin_records.h"
#include "game/common/checkin_reply.h"
#include "support/log.h"
#include "support/win/http_poster.h"

// What the two threads share. The thread holds its own reference, so a
// worker object that goes while an exchange runs leaves nothing dangling.
struct CheckInWorkerShared
{
    // Guards queue only. The other members are written before the thread starts and just read
    // after that, so they need no lock.
    CRITICAL_SECTION lock;
    CCheckInQueue queue;
    HANDLE stop = nullptr;
    HWND target = nullptr;
    std::string baseUrl;
    CheckInIdentity identity;

    CheckInWorkerShared()
    {
        InitializeCriticalSection(&lock);
    }
    ~CheckInWorkerShared()
    {
        // The last reference is gone here, so no thread can still wait on the event or hold the
        // lock.
        queue.Clear();
        if (stop)
            CloseHandle(stop);
        DeleteCriticalSection(&lock);
    }
};

namespace
{
class CQueueLock
{
public:
    explicit CQueueLock(CRITICAL_SECTION* lock) : m_lock(lock)
    {
        EnterCriticalSection(m_lock);
    }
    ~CQueueLock()
    {
        LeaveCriticalSection(m_lock);
    }
    CQueueLock(const CQueueLock&) = delete;
    CQueueLock& operator=(const CQueueLock&) = delete;

private:
    CRITICAL_SECTION* m_lock;
};

// Makes one exchange and reports it. Failures are posted too, as a result whose ok is not set, so
// the window gets an answer to a refused request as well.
void Serve(const CheckInWorkerShared& shared, int code)
{
    std::unique_ptr<CheckInResult> result(new CheckInResult);
    if (!IsCheckInBaseUrl(shared.baseUrl))
    {
        result->kind = code;
        result->error = "no usable check-in service address";
    }
    else
    {
        const std::string url = BuildCheckInUrl(code, shared.baseUrl, shared.identity,
                                                static_cast<std::int64_t>(std::time(nullptr)));
        CHttpPoster poster;
        ParseCheckInAnswer(code, poster.Post(url.c_str()), result.get());
    }
    if (!result->ok)
        LogWrite("Check-in reply refused: %s", result->error.c_str());
    // Ownership passes to the window with a successful post, and its handler must delete the
    // result. If the post fails, release is skipped and the unique_ptr frees it.
    if (PostMessageA(shared.target, WM_CHECKIN_RESULT, static_cast<WPARAM>(code),
                     reinterpret_cast<LPARAM>(result.get())))
        result.release();
}

unsigned __stdcall SoapThread(void* parameter)
{
    // Takes over the heap copy of the shared_ptr, so the block stays alive until this function
    // returns, whatever the worker object does.
    std::unique_ptr<std::shared_ptr<CheckInWorkerShared>> owned(
        static_cast<std::shared_ptr<CheckInWorkerShared>*>(parameter));
    CheckInWorkerShared& shared = **owned;
    try
    {
        LogWriteLine("Start SoapThread Success.");
        for (;;)
        {
            // This wait also paces the loop: a pass handles at most one message or one request, so
            // a queued request may wait about a second, and three requests take at least three
            // passes.
            if (WaitForSingleObject(shared.stop, 1000) == WAIT_OBJECT_0)
            {
                LogWriteLine("SoapThread End.");
                break;
            }
            MSG msg;
            if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            {
                if (msg.message == WM_QUIT)
                    break;
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
                continue;
            }
            int code;
            {
                // The lock is held for the Pop alone; a slow exchange in Serve must not block
                // Queue on the user-interface thread.
                CQueueLock hold(&shared.lock);
                code = shared.queue.Pop();
            }
            // Any other code, whatever Pop gives for an empty queue included, is dropped here.
            if (code == CHECKIN_REQ_QUERY || code == CHECKIN_REQ_CLAIM)
                Serve(shared, code);
        }
    }
    catch (const std::exception&)
    {
        LogWriteLine("SoapThread");
    }
    return 0;
}
}  // namespace

CCheckInWorker::CCheckInWorker() : m_shared(std::make_shared<CheckInWorkerShared>())
{
}

CCheckInWorker::~CCheckInWorker()
{
    Stop();
}

BOOL CCheckInWorker::CreateSoapThread(HWND target, const std::string& baseUrl,
                                      const CheckInIdentity& identity)
{
    // One thread per worker, once: a stopped thread may still finish an
    // exchange on the shared block.
    if (m_shared->stop)
        return FALSE;
    try
    {
        m_shared->stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        if (!m_shared->stop)
        {
            LogWriteLine("Start SoapThread Failed.");
            return FALSE;
        }
        // These must be set before _beginthreadex, since the new thread reads them without the
        // lock.
        m_shared->target = target;
        m_shared->baseUrl = baseUrl;
        m_shared->identity = identity;
        std::unique_ptr<std::shared_ptr<CheckInWorkerShared>> reference(
            new std::shared_ptr<CheckInWorkerShared>(m_shared));
        const uintptr_t thread =
            _beginthreadex(nullptr, 0, SoapThread, reference.get(), 0, nullptr);
        if (!thread)
        {
            LogWriteLine("Start SoapThread Failed.");
            return FALSE;
        }
        // The thread owns the reference now. Releasing it before the start was known to succeed
        // would leak it on failure.
        reference.release();
        m_thread = reinterpret_cast<HANDLE>(thread);
        return TRUE;
    }
    catch (const std::exception&)
    {
        LogWriteLine("CreateSoapThread");
        return FALSE;
    }
}

void CCheckInWorker::Queue(int code)
{
    CQueueLock hold(&m_shared->lock);
    m_shared->queue.Push(code);
}

void CCheckInWorker::Stop(DWORD waitMs)
{
    // Makes a second call harmless, such as the destructor's after an explicit Stop.
    if (!m_thread)
        return;
    SetEvent(m_shared->stop);
    WaitForSingleObject(m_thread, waitMs);
    // Closing the handle does not end the thread; one that outlasts waitMs runs on with its own
    // reference.
    CloseHandle(m_thread);
    m_thread = nullptr;
}
