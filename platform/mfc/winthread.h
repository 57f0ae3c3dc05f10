#pragma once
// CWinThread: a thread with a message loop (user-interface thread) or a plain
// worker function. The loop hands each message to PreTranslateMessage, then
// thread messages (no window) to OnThreadMessage, the rest to their windows.
#include <windows.h>

class CWnd;

class CWinThread
{
public:
    CWinThread() = default;
    virtual ~CWinThread();
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // Starts the thread and returns once it can take thread messages; with
    // CREATE_SUSPENDED it waits for ResumeThread (post nothing before it ran).
    bool CreateThread(DWORD flags = 0, UINT stackSize = 0, int priority = THREAD_PRIORITY_NORMAL);
    DWORD ResumeThread() { return ::ResumeThread(m_hThread); }
    bool SetThreadPriority(int priority) { return ::SetThreadPriority(m_hThread, priority) != 0; }
    bool PostThreadMessage(UINT msg, WPARAM wp, LPARAM lp) const
    {
        return ::PostThreadMessageA(m_nThreadID, msg, wp, lp) != 0;
    }
    operator HANDLE() const { return m_hThread; }

    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Called while the queue is empty; FALSE when there is no more idle work.
    virtual BOOL OnIdle(LONG count);
    // A message posted to the thread itself; TRUE when it was handled.
    virtual BOOL OnThreadMessage(MSG* msg);
    // One message through the loop; false on WM_QUIT.
    bool PumpMessage();

    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    CWnd* m_pMainWnd = nullptr;
    // The object deletes itself when its thread ends. Whoever waits on
    // m_hThread after the thread may have ended sets this to false first.
    bool m_bAutoDelete = true;

protected:
    friend class CWinApp;
    friend CWinThread* AfxBeginThread(UINT (*)(void*), void*, int, UINT, DWORD);
    MSG m_msgCur = {};
    UINT (*m_pfnThreadProc)(void*) = nullptr;
    void* m_pThreadParams = nullptr;

private:
    static DWORD WINAPI ThreadMain(void* self);
    HANDLE m_started = nullptr;
};

CWinThread* AfxGetThread();
// Makes thread the calling thread's object (the application's main thread).
void AfxSetThread(CWinThread* thread);
// The window whose PreTranslateMessage and ancestors' see msg first, then the main window's.
BOOL AfxPreTranslateMessage(MSG* msg);
CWnd* AfxGetMainWnd();

using AFX_THREADPROC = UINT (*)(void*);
// A worker thread running proc(param).
CWinThread* AfxBeginThread(AFX_THREADPROC proc, void* param, int priority = THREAD_PRIORITY_NORMAL,
                           UINT stackSize = 0, DWORD flags = 0);

// A user-interface thread of class T, started unless flags hold CREATE_SUSPENDED.
template <class T>
T* AfxBeginThread(int priority = THREAD_PRIORITY_NORMAL, UINT stackSize = 0, DWORD flags = 0)
{
    T* thread = new T();
    if (!thread->CreateThread(flags, stackSize, priority))
    {
        delete thread;
        return nullptr;
    }
    return thread;
}
