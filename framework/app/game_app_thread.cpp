#include "framework/app/game_app.h"

#include "framework/app/app_messages.h"
#include "framework/app/game_comm_thread.h"
#include "framework/app/hall_link.h"
#include "support/log.h"

namespace
{
const DWORD kStopWaitMs = 1000;
// The one communication thread: null before it starts and after it stops.
CGameCommThread* g_commThread = nullptr;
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
    if (::WaitForSingleObject(thread->m_hThread, kStopWaitMs) != WAIT_OBJECT_0)
    {
        LogWrite("communication thread did not end within %lu ms; terminated", static_cast<unsigned long>(kStopWaitMs));
        ::TerminateThread(thread->m_hThread, 1);
        ::WaitForSingleObject(thread->m_hThread, kStopWaitMs);
    }
    delete thread;
}
