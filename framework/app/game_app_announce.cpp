/*
 * Tells the communication thread and the hall about the main window, and asks the hall for a
 * signature by way of that thread's wait dialog.
 */
#include "framework/app/game_app.h"

#include "framework/app/comm_messages.h"
#include "framework/app/game_comm_thread.h"
#include "framework/app/hall_link.h"
#include "platform/mfc/wnd.h"

void CGameApp::AnnounceMainWindow(CWnd* mainWnd)
{
    // A missing window is announced too, as a null handle.
    const HWND window = mainWnd ? mainWnd->GetSafeHwnd() : nullptr;
    if (CGameCommThread* thread = GetCommThread())
        thread->PostThreadMessage(WM_COMM_SET_TARGET, reinterpret_cast<WPARAM>(window), 0);
    // The hall answers with the enter data.
    CHallLink::Instance().SendGameWindow(window, GetTableNo());
}

CString CGameApp::RequestSignFromHall()
{
    CGameCommThread* thread = GetCommThread();
    const HWND dialog = thread ? thread->GetWaitDialogWindow() : nullptr;
    // Without a dialog no request is made, and the caller gets the same empty string as after a
    // time-out.
    if (!dialog)
        return CString();
    return CString(CHallLink::Instance().RequestSign(dialog, GetUserId()).c_str());
}
