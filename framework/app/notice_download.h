#pragma once
// One download of the room's notice file on a worker thread of its own. The
// job is shared by the frame's list and the worker, so that either may end
// first; the worker posts WM_NOTICE_DOWNLOADED with the job while the
// frame's window exists.
#include <windows.h>

#include <memory>

struct NotifyJob
{
    HWND window = nullptr;
    int failed = 0;
    // The whole file was fetched and stored.
    int done = 0;
    char base[64] = {};
    char path[260] = {};
    char localFile[260] = {};
};

// False when the worker could not be started.
bool StartNoticeWorker(const std::shared_ptr<NotifyJob>& job);
