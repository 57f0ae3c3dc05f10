#include "framework/app/game_app.h"

#include "framework/app/app_messages.h"
#include "framework/app/game_comm_thread.h"
#include "framework/app/hall_link.h"
#include "support/log.h"
#include "support/log_backend.h"

namespace
{
const DWORD kStopWaitMs = 1000;
const DWORD kEndWaitMs = 6000;
const DWORD kLogLockWaitMs = 1000;
// The one communication thread: null before it starts and after it stops.
CGameCommThread* g_commThread = nullptr;

bool HoldLogLock(DWORD ms)
{
    for (DWORD waited = 0;; waited += 10)
    {
        if (LogLockTryEnter())
            return true;
        if (waited >= ms)
            return false;
        ::Sleep(10);
    }
}
}

CGameCommThread* CGameApp::GetCommThread() const
{
    return g_commThread;
}

BOOL CGameApp::StartCommThread()
{
    CGameCommThread* thread = new CGameCommThread();
    // Stopping waits on the handle, so the object outlives its thread.
    thread->m_bAutoDelete = false;
    thread->SetInitialSkinPath(GetSkinPath());
    // Both threads read the hall's window and key: they are set before the thread runs.
    CHallLink::Instance().SetHallWindow(GetHallWindow());
    CHallLink::Instance().LoadKey(GetDeploySettingsPath());
    // CreateThread returns once the thread's queue exists, so no post is lost.
    if (!thread->CreateThread())
    {
        delete thread;
        ::MessageBoxA(nullptr, "通讯线程创建失败。", GetAppName(), MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    g_commThread = thread;
    return TRUE;
}

void CGameApp::StopCommThread()
{
    CGameCommThread* thread = g_commThread;
    if (!thread)
        return;
    g_commThread = nullptr;
    thread->PostThreadMessage(WM_COMM_QUIT, 0, 0);
    // A thread that is still busy may be anywhere, in the heap as much as in
    // the log, and stopped there it would leave a lock owned for ever: every
    // later call that needs it would hang the exit. So it gets time to end by
    // itself; one that still runs then is stopped only while this thread
    // holds the log's lock, and one that keeps that lock even longer is left
    // to run, and its object with it.
    if (::WaitForSingleObject(thread->m_hThread, kEndWaitMs) == WAIT_OBJECT_0)
    {
        delete thread;
        return;
    }
    if (!HoldLogLock(kLogLockWaitMs))
        return;
    ::TerminateThread(thread->m_hThread, 1);
    ::WaitForSingleObject(thread->m_hThread, kStopWaitMs);
    LogLockLeave();
    LogWrite("communication thread did not end within %lu ms; terminated", static_cast<unsigned long>(kEndWaitMs));
    delete thread;
}
