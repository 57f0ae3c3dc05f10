// The skin menu and the switch to another skin.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"

#include <cstring>
#include <exception>

#include "framework/app/comm_forward.h"
#include "framework/app/comm_messages.h"
#include "framework/app/game_comm_thread.h"
#include "framework/views/common/skin_menu_ids.h"
#include "framework/views/skin_settings.h"
#include "framework/app/skin_library_calls.h"
#include "support/log.h"

namespace
{
const size_t kSkinPathChars = 260;

bool FileExists(const char* path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}
}

void CGameFrameWnd::OnSkinMenu(const RECT* button)
{
    CGameApp* app = GetGameApp();
    CSkinSettings* skins = app ? app->GetSkinSettings() : nullptr;
    if (!skins || !button)
        return;
    CRect window;
    GetWindowRect(&window);
    const int screen = ::GetSystemMetrics(SM_CXSCREEN);
    // Keeps the menu within the screen's width: a window ending at 1300 on a 1280 screen gives x
    // 1280.
    const int x = window.right < screen ? window.right : screen;
    const int y = window.top + button->bottom;
    CWnd* owner = GetDialogBar() ? GetDialogBar() : this;
    const UINT chosen = skins->TrackSkinMenu(x, y, owner);
    // 0 means that nothing was chosen. To this window WM_SKIN_SELECT carries a menu id, but to the
    // wait dialog in ApplySkin it carries a pointer to a path, so the two must not be mixed.
    if (chosen > 0)
        PostMessage(WM_SKIN_SELECT, chosen);
}

void CGameFrameWnd::OnSkinSelect(UINT id)
{
    CGameApp* app = GetGameApp();
    CSkinSettings* skins = app ? app->GetSkinSettings() : nullptr;
    if (!skins)
        return;
    CWaitCursor wait;
    if (id == static_cast<UINT>(ID_SKIN_MORE))
    {
        app->OpenUrlInBrowser(app->GetSkinWebUrl(), FALSE);
        return;
    }
    if (id < static_cast<UINT>(ID_SKIN_FIRST) || id > static_cast<UINT>(ID_SKIN_LAST))
        return;
    // Menu ids map to keys counted from 0: ID_SKIN_FIRST + 2 looks up key 2.
    const auto found = skins->m_skinMap.find(static_cast<int>(id) - ID_SKIN_FIRST);
    if (found == skins->m_skinMap.end())
        return;
    const CString path = found->second;
    // A file that is gone, or the skin already in use (compared without case), changes nothing, so
    // the window is not minimized for it.
    if (!FileExists(path) || path.CompareNoCase(skins->m_currentSkinPath) == 0)
        return;
    ShowWindow(SW_MINIMIZE);
    skins->m_currentSkinPath = path;
    // The timer message comes only after this handler has returned to the message loop.
    SetTimer(IDT_APPLY_SKIN, 1);
}

// Saves the path, passes it to the wait dialog if there is one, then loads the skin and tells the
// derived frame. A standard exception ends only these steps; the restore and the resizing below
// still run, because OnSkinSelect left the window minimized.
void CGameFrameWnd::ApplySkin(const char* skinIniPath)
{
    CGameApp* app = GetGameApp();
    try
    {
        if (CSkinSettings* skins = app ? app->GetSkinSettings() : nullptr)
            skins->SaveSkinPath(skinIniPath);
        CGameCommThread* thread = app ? app->GetCommThread() : nullptr;
        if (HWND dialog = thread ? thread->GetWaitDialogWindow() : nullptr)
        {
            // The dialog frees the copy.
            char* copy = new char[kSkinPathChars]();
            // The buffer starts zeroed and at most 259 characters are copied, so the text is
            // terminated even when a long path is cut. A null path becomes an empty one.
            std::strncpy(copy, skinIniPath ? skinIniPath : "", kSkinPathChars - 1);
            const WPARAM record = reinterpret_cast<WPARAM>(copy);
            // Listed before the send, so that after a time-out the list can tell whether the
            // dialog took the copy.
            IssuePostedRecord(WM_SKIN_SELECT, record, 0);
            DWORD_PTR result = 0;
            if (!::SendMessageTimeoutA(dialog, WM_SKIN_SELECT, record, 0, SMTO_NORMAL, 5000, &result))
            {
                // After a time-out the dialog may still take it later: it is freed
                // here only when it is still on the list.
                if (WithdrawPostedRecord(WM_SKIN_SELECT, record, 0))
                    delete[] copy;
                LogWriteLine("the wait dialog did not take the new skin");
            }
        }
        SkinLibraryLoadSkin(skinIniPath, 1);
        OnSkinChanged();
    }
    catch (const std::exception& e)
    {
        LogWrite("skin switch stopped: %s", e.what());
    }
    ShowWindow(SW_RESTORE);
    CRect window;
    GetWindowRect(&window);
    // Sent explicitly, so that the size handling runs with the new skin even if the restore
    // changed no size.
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(window.Width(), window.Height()));
}
