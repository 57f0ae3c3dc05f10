#include "framework/app/game_app.h"

#include "framework/app/app_messages.h"
#include "framework/app/game_comm_thread.h"
#include "framework/app/hall_link.h"
#include "support/log.h"
#include "support/log_backend.h"

namespace
{
const DWORD kStopWaitMs = 1000;
const DWORD kLogLockWaitMs = 5000;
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
    if (::WaitForSingleObject(thread->m_hThread, kStopWaitMs) == WAIT_OBJECT_0)
    {
        delete thread;
        return;
    }
    // Stopped inside a log write, the thread would leave the log's lock owned
    // for ever and every later log call would hang: it is stopped only while
    // this thread holds that lock. A thread that keeps the lock longer is left
    // to run, and its object with it.
    if (!HoldLogLock(kLogLockWaitMs))
        return;
    ::TerminateThread(thread->m_hThread, 1);
    ::WaitForSingleObject(thread->m_hThread, kStopWaitMs);
    LogLockLeave();
    LogWrite("communication thread did not end within %lu ms; terminated", static_cast<unsigned long>(kStopWaitMs));
    delete thread;
}
