/*
 * Covers the thread and application objects. A user interface thread is started, fed with posted
 * thread messages and ended by a quit message; a worker just runs a function to its return value.
 * Both tests wait on the thread handle before reading results, and that wait is what makes the
 * plain counters readable from the test's thread. The last test checks that wait cursors nest.
 */
#include <gtest/gtest.h>

#include "platform/mfc/afxwin.h"

namespace
{
const UINT WM_TEST_PING = WM_APP + 5;
const UINT WM_TEST_FILTERED = WM_APP + 6;

class CPingThread : public CWinThread
{
public:
    // Without this the object could delete itself at the thread's end, while the test still needs
    // its handle and counts.
    CPingThread() { m_bAutoDelete = false; }
    LONG m_pings = 0;
    LONG m_filtered = 0;
    LONG m_exits = 0;

    BOOL InitInstance() override { return TRUE; }
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_TEST_FILTERED)
        {
            m_filtered++;
            // Filtered here, the message does not reach OnThreadMessage.
            return TRUE;
        }
        return CWinThread::PreTranslateMessage(msg);
    }
    BOOL OnThreadMessage(MSG* msg) override
    {
        if (msg->message != WM_TEST_PING)
            return FALSE;
        m_pings += static_cast<LONG>(msg->wParam);
        // The pings carry 1 and 2, so the sum reaches 3 on the second one. The quit value 9
        // becomes the thread's exit code.
        if (m_pings >= 3)
            ::PostQuitMessage(9);
        return TRUE;
    }
    int ExitInstance() override
    {
        m_exits++;
        // Runs on the new thread, where the current thread object must be this one.
        EXPECT_EQ(AfxGetThread(), this);
        return CWinThread::ExitInstance();
    }
};

UINT Worker(void* param)
{
    *static_cast<int*>(param) = 5;
    return 11;
}
}

TEST(Thread, UserInterfaceThreadTakesThreadMessagesUntilQuit)
{
    CPingThread* thread = AfxBeginThread<CPingThread>();
    ASSERT_NE(thread, nullptr);
    // Posting right after the start must not be lost.
    EXPECT_TRUE(thread->PostThreadMessage(WM_TEST_FILTERED, 0, 0));
    EXPECT_TRUE(thread->PostThreadMessage(WM_TEST_PING, 1, 0));
    EXPECT_TRUE(thread->PostThreadMessage(WM_TEST_PING, 2, 0));
    // The time limit keeps a thread that never quits from hanging the test run.
    ASSERT_EQ(::WaitForSingleObject(thread->m_hThread, 5000), WAIT_OBJECT_0);
    DWORD code = 0;
    ::GetExitCodeThread(thread->m_hThread, &code);
    EXPECT_EQ(code, 9u);
    EXPECT_EQ(thread->m_pings, 3);
    EXPECT_EQ(thread->m_filtered, 1);
    EXPECT_EQ(thread->m_exits, 1);
    delete thread;
}

TEST(Thread, WorkerRunsItsFunction)
{
    int out = 0;
    // Started suspended so that m_bAutoDelete can be cleared before the thread runs; a running
    // worker might finish and free the object first.
    CWinThread* thread = AfxBeginThread(Worker, &out, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = false;
    thread->ResumeThread();
    ASSERT_EQ(::WaitForSingleObject(thread->m_hThread, 5000), WAIT_OBJECT_0);
    DWORD code = 0;
    ::GetExitCodeThread(thread->m_hThread, &code);
    EXPECT_EQ(code, 11u);
    EXPECT_EQ(out, 5);
    delete thread;
}

TEST(App, OneApplicationObjectWithNestingWaitCursor)
{
    CWinApp app("Vorn");
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_STREQ(app.m_strAppName, "Vorn");
    HCURSOR arrow = ::LoadCursorA(nullptr, IDC_ARROW);
    ::SetCursor(arrow);
    app.BeginWaitCursor();
    {
        CWaitCursor inner;
        EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_WAIT));
    }
    // The inner scope gave back its own request, but the outer one still holds the wait cursor.
    EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_WAIT));
    app.EndWaitCursor();
    EXPECT_EQ(::GetCursor(), arrow);
    // An end without a matching begin changes nothing.
    app.EndWaitCursor();
    EXPECT_EQ(::GetCursor(), arrow);
}
