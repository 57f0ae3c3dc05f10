/*
 * Starts threads and runs their message loops, with the calling thread's object kept in the
 * thread-local t_thread. CreateThread launches ThreadMain, which sets up the message queue,
 * signals the creator and then runs either the worker function or InitInstance and Run. Run
 * alternates idle work with PumpMessage, which offers a message to PreTranslateMessage before it
 * is dispatched. An auto-deleting object is gone when ThreadMain ends, so its creator must not
 * rely on the pointer after that.
 */
#include "platform/mfc/winthread.h"

#include "platform/mfc/wnd.h"

namespace
{
thread_local CWinThread* t_thread = nullptr;
}

CWinThread* AfxGetThread()
{
    return t_thread;
}

void AfxSetThread(CWinThread* thread)
{
    t_thread = thread;
}

CWinThread::~CWinThread()
{
    if (m_hThread)
        ::CloseHandle(m_hThread);
    if (t_thread == this)
        t_thread = nullptr;
}

// The creator owns the start event: an auto-deleting thread may be gone by
// the time the wait returns, so nothing of the object is touched after it.
bool CWinThread::CreateThread(DWORD flags, UINT stackSize, int priority)
{
    if (m_hThread)
        return false;
    const bool suspended = (flags & CREATE_SUSPENDED) != 0;
    HANDLE started = suspended ? nullptr : ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    m_started = started;
    // The thread is created suspended in both cases, so that the handle, id and priority are set
    // before ThreadMain can use or delete the object.
    m_hThread = ::CreateThread(nullptr, stackSize, ThreadMain, this, CREATE_SUSPENDED, &m_nThreadID);
    if (!m_hThread)
    {
        if (started)
            ::CloseHandle(started);
        m_started = nullptr;
        return false;
    }
    ::SetThreadPriority(m_hThread, priority);
    if (suspended)
        return true;
    HANDLE thread = nullptr;
    ::DuplicateHandle(::GetCurrentProcess(), m_hThread, ::GetCurrentProcess(), &thread, 0, FALSE,
                      DUPLICATE_SAME_ACCESS);
    ::ResumeThread(thread);
    // Waiting for the thread as well ends the wait if it stops without setting the event.
    HANDLE both[2] = {started, thread};
    ::WaitForMultipleObjects(2, both, FALSE, INFINITE);
    ::CloseHandle(thread);
    ::CloseHandle(started);
    return true;
}

DWORD WINAPI CWinThread::ThreadMain(void* self)
{
    CWinThread* thread = static_cast<CWinThread*>(self);
    t_thread = thread;
    // The peek makes the system create the message queue. Only then is the start event set,
    // because posting to a thread without a queue fails.
    MSG msg;
    ::PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    if (thread->m_started)
        ::SetEvent(thread->m_started);
    int code = 0;
    try
    {
        if (thread->m_pfnThreadProc)
            code = static_cast<int>(thread->m_pfnThreadProc(thread->m_pThreadParams));
        else if (thread->InitInstance())
            code = thread->Run();
        else
            code = thread->ExitInstance();
    }
    catch (...)
    {
        OutputDebugStringA("vorn: exception ended a thread\n");
        code = -1;
    }
    // The map is thread-local, so it has to be freed on this thread.
    CWnd::DeleteTempMap();
    t_thread = nullptr;
    if (thread->m_bAutoDelete)
        delete thread;
    return static_cast<DWORD>(code);
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::ExitInstance()
{
    CWnd::DeleteTempMap();
    // After WM_QUIT this is the code given to PostQuitMessage; if no message was ever fetched it
    // is 0.
    return static_cast<int>(m_msgCur.wParam);
}

int CWinThread::Run()
{
    for (;;)
    {
        LONG idle = 0;
        // OnIdle gets 0, 1, 2 and so on until it returns FALSE or a message arrives. PumpMessage
        // then blocks if the queue is still empty.
        while (!::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idle++))
        {
        }
        do
        {
            if (!PumpMessage())
                return ExitInstance();
        } while (::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
    }
}

bool CWinThread::PumpMessage()
{
    const BOOL got = ::GetMessageA(&m_msgCur, nullptr, 0, 0);
    // GetMessageA returns 0 for WM_QUIT and -1 for an error; both end the loop.
    if (got <= 0)
        return false;
    if (PreTranslateMessage(&m_msgCur))
        return true;
    if (!m_msgCur.hwnd)
    {
        OnThreadMessage(&m_msgCur);
        return true;
    }
    ::TranslateMessage(&m_msgCur);
    ::DispatchMessageA(&m_msgCur);
    return true;
}

BOOL CWinThread::OnIdle(LONG count)
{
    if (count == 0)
        CWnd::DeleteTempMap();
    return FALSE;
}

BOOL CWinThread::OnThreadMessage(MSG*)
{
    return FALSE;
}

BOOL CWinThread::PreTranslateMessage(MSG* msg)
{
    if (!msg->hwnd)
        return FALSE;
    // From the target up to its top-level window, each bound object in turn.
    HWND top = nullptr;
    // The walk stops at the first window without WS_CHILD, since GetParent would lead from a
    // pop-up on to its owner.
    for (HWND h = msg->hwnd; h; h = (::GetWindowLongPtrA(h, GWL_STYLE) & WS_CHILD) ? ::GetParent(h) : nullptr)
    {
        top = h;
        CWnd* wnd = CWnd::FromHandlePermanent(h);
        if (wnd && wnd->PreTranslateMessage(msg))
            return TRUE;
    }
    // The main window also sees what goes to its modeless pop-ups.
    CWnd* main = AfxGetMainWnd();
    // A main window equal to top was already asked in the loop.
    if (main && main->m_hWnd && main->m_hWnd != top)
        return main->PreTranslateMessage(msg);
    return FALSE;
}

BOOL AfxPreTranslateMessage(MSG* msg)
{
    if (CWinThread* thread = AfxGetThread())
        return thread->PreTranslateMessage(msg);
    CWinThread plain;
    return plain.PreTranslateMessage(msg);
}

CWinThread* AfxBeginThread(AFX_THREADPROC proc, void* param, int priority, UINT stackSize, DWORD flags)
{
    CWinThread* thread = new CWinThread();
    thread->m_pfnThreadProc = proc;
    thread->m_pThreadParams = param;
    if (!thread->CreateThread(flags, stackSize, priority))
    {
        delete thread;
        return nullptr;
    }
    return thread;
}
