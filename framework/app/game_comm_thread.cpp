/*
 * Runs the thread that owns a hidden window and the wait dialog, and handles the messages posted
 * to its queue. InitInstance makes both windows and then sets an event, on which
 * GetWaitDialogWindow waits. Network messages go on to the window given by WM_COMM_SET_TARGET, and
 * wait texts drive the dialog. WM_COMM_QUIT destroys the windows and ends the loop.
 */
#include "framework/app/game_comm_thread.h"

#include "framework/app/app_messages.h"
#include "framework/app/comm_forward.h"
#include "framework/app/comm_messages.h"
#include "support/log.h"
#include "support/net_message.h"

namespace
{
const DWORD kReadyWaitMs = 5000;
}

CGameCommThread::CGameCommThread()
{
    // Manual reset and unset at first: once set it stays set, so later waits return at once.
    m_ready = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
}

CGameCommThread::~CGameCommThread()
{
    ::CloseHandle(m_ready);
}

BOOL CGameCommThread::InitInstance()
{
    const char* windowClass = AfxRegisterWndClass(0);
    if (!m_hiddenWnd.CreateEx(0, windowClass, "", 0, CRect(0, 0, 0, 0), nullptr, 0))
        LogWrite("communication thread: hidden window not created (%lu)", ::GetLastError());
    m_pMainWnd = &m_hiddenWnd;
    // The handle is stored before the event is set, so a caller that waited reads its final value.
    // If creation fails it stays null, and the event is set all the same.
    if (m_waitDlg.Create(&m_hiddenWnd, m_initialSkin.c_str()))
        m_waitDialogWindow = m_waitDlg.GetSafeHwnd();
    else
        LogWrite("communication thread: wait dialog not created (%lu)", ::GetLastError());
    ::SetEvent(m_ready);
    // Failed windows do not stop the thread, which can still forward network messages.
    return TRUE;
}

HWND CGameCommThread::GetWaitDialogWindow() const
{
    if (::WaitForSingleObject(m_ready, kReadyWaitMs) != WAIT_OBJECT_0)
        return nullptr;
    return m_waitDialogWindow;
}

int CGameCommThread::ExitInstance()
{
    // Wait texts still in the queue own heap copies that no handler will receive any more.
    const int freed = FreeQueuedCommMessages(WM_COMM_WAIT_TEXT);
    if (freed)
        LogWrite("communication thread ended with %d messages queued; freed", freed);
    return CWinThread::ExitInstance();
}

BOOL CGameCommThread::OnThreadMessage(MSG* msg)
{
    switch (msg->message)
    {
    case WM_COMM_SET_TARGET:
        m_target = reinterpret_cast<HWND>(msg->wParam);
        return TRUE;
    case WM_NET_MESSAGE:
        // Ownership of both records passes with the post, or they are freed here.
        ForwardNetMessage(m_target, msg->wParam, msg->lParam);
        return TRUE;
    case WM_COMM_QUIT:
        OnQuit();
        return TRUE;
    case WM_COMM_WAIT_TEXT:
    {
        // The text is a heap copy whose ownership came with the message.
        char* text = reinterpret_cast<char*>(msg->wParam);
        // A null text asks to hide and has no record to claim. Another pointer is read and freed
        // only once its record is taken.
        if (text && !TakePostedRecord(msg->message, msg->wParam, msg->lParam))
            return TRUE;
        OnWaitText(text, static_cast<int>(msg->lParam));
        delete[] text;
        return TRUE;
    }
    default:
        return CWinThread::OnThreadMessage(msg);
    }
}

void CGameCommThread::OnQuit()
{
    // The dialog goes before the hidden window it was created on.
    m_waitDlg.DestroyWindow();
    m_hiddenWnd.DestroyWindow();
    m_pMainWnd = nullptr;
    ::PostQuitMessage(0);
}

void CGameCommThread::OnWaitText(const char* text, int seconds)
{
    if (text)
        LogWrite("wait text (%d s): %s", seconds, text);
    else
        LogWriteLine("wait text hidden");
    // The dialog is missing if its creation failed; the text is then only logged.
    if (!m_waitDlg.GetSafeHwnd())
        return;
    if (text)
        m_waitDlg.ShowText(text, seconds);
    else
        m_waitDlg.Hide();
}
