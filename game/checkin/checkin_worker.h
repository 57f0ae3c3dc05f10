#pragma once
// The daily check-in worker: one thread that serves a queue of request codes
// with the web exchanges and posts each parsed result to a window of the
// user-interface thread.
#include <windows.h>

#include <memory>
#include <string>

#include "framework/app/app_messages.h"
#include "game/common/checkin_url.h"

// Each result is posted to the target window as WM_CHECKIN_RESULT.

struct CheckInWorkerShared;

class CCheckInWorker
{
public:
    CCheckInWorker();
    ~CCheckInWorker();
    CCheckInWorker(const CCheckInWorker&) = delete;
    CCheckInWorker& operator=(const CCheckInWorker&) = delete;

    // Starts the worker thread; results go to target. 0 when the thread
    // cannot start (requests queued then stay unserved) or was started before.
    BOOL CreateSoapThread(HWND target, const std::string& baseUrl,
                          const CheckInIdentity& identity);

    // Appends CHECKIN_REQ_QUERY or CHECKIN_REQ_CLAIM to the queue.
    void Queue(int code);

    // Ends the thread: sets the stop event and waits up to waitMs. A thread
    // still inside an exchange then ends by itself after it.
    void Stop(DWORD waitMs = 2000);

private:
    std::shared_ptr<CheckInWorkerShared> m_shared;
    HANDLE m_thread = nullptr;
};
