#include "framework/app/game_comm_thread.h"

#include "framework/app/app_messages.h"
#include "support/log.h"

BOOL CGameCommThread::InitInstance()
{
    return TRUE;
}

BOOL CGameCommThread::OnThreadMessage(MSG* msg)
{
    switch (msg->message)
    {
    case WM_COMM_QUIT:
        ::PostQuitMessage(0);
        return TRUE;
    case WM_COMM_WAIT_TEXT:
    {
        // The text is a heap copy whose ownership came with the message.
        char* text = reinterpret_cast<char*>(msg->wParam);
        OnWaitText(text, static_cast<int>(msg->lParam));
        delete[] text;
        return TRUE;
    }
    default:
        return CWinThread::OnThreadMessage(msg);
    }
}

void CGameCommThread::OnWaitText(const char* text, int seconds)
{
    if (text)
        LogWrite("wait text (%d s): %s", seconds, text);
    else
        LogWriteLine("wait text hidden");
}
