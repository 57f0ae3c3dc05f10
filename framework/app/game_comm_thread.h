#pragma once
// The communication thread: a user-interface thread with its own message
// queue. The network thread posts the server's messages to it, and it
// passes them on to the main window; it owns the wait dialog, which keeps
// drawing while the user-interface thread is blocked.
#include <string>

#include "framework/app/comm_wait_dlg.h"
#include "platform/mfc/winthread.h"

class CGameCommThread : public CWinThread
{
public:
    CGameCommThread();
    ~CGameCommThread() override;

    // The skin.ini the wait dialog starts with; set before the thread starts.
    void SetInitialSkinPath(const char* path) { m_initialSkin = path ? path : ""; }
    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL OnThreadMessage(MSG* msg) override;
    // The wait dialog's window, where the hall answers signature requests;
    // waits (at most 5 s) for the thread to have made it. Null when it could not.
    HWND GetWaitDialogWindow() const;

protected:
    // The wait text shown (null: hidden); seconds until it hides itself, 0 to stay.
    virtual void OnWaitText(const char* text, int seconds);

private:
    void OnQuit();

    CWnd m_hiddenWnd;
    // Written and read on this thread only.
    HWND m_target = nullptr;
    CCommWaitDlg m_waitDlg;
    std::string m_initialSkin;
    HANDLE m_ready = nullptr;
    HWND m_waitDialogWindow = nullptr;
};
