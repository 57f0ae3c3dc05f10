/*
 * Applies the player's settings and standing to sounds, members and controls. Loading and saving
 * use the same ini path, and sound requests are checked against the loaded block before they play.
 */
#include "game/app/card_game_app.h"

#include "framework/app/common/seat_tables.h"
#include "framework/app/sound_resource.h"
#include "platform/skin/skin_api.h"

void CCardGameApp::LoadGameSettings()
{
    LoadGameSettingsFile(GetSettingsIniPath().GetString(), &m_settings);
}

void CCardGameApp::SaveGameSettings()
{
    SaveGameSettingsFile(GetSettingsIniPath().GetString(), m_settings);
}

void CCardGameApp::PlayGameSound(int soundId, int flags)
{
    if (IsGameSoundAllowed(m_settings, soundId))
        StartGameSound(static_cast<UINT>(soundId), static_cast<DWORD>(flags));
}

void CCardGameApp::StartGameSound(UINT soundId, DWORD flags)
{
    PlaySoundResourceEx(soundId, flags);
}

BOOL CCardGameApp::IsChairMember(int chair)
{
    return IsMemberUser(GetChairUserId(chair));
}

PlayerEntry* CCardGameApp::SetUserMember(int userId)
{
    PlayerEntry* entry = ::FindPlayerEntry(m_tables, userId);
    // The OR keeps the entry's other flags.
    if (entry)
        entry->SetFlags(entry->GetFlags() | USER_FLAG_MEMBER);
    return entry;
}

int CCardGameApp::ShowMessageBox(const char* text, int seconds, int style)
{
    MessageBoxModeless(text, "确定", "取消", seconds, style);
    // The result is a constant and does not tell which button was pressed.
    return 1;
}

void CCardGameApp::ShowPlayerControl(CWnd* window, BOOL show)
{
    if (!window || !window->GetSafeHwnd())
        return;
    // Watching overrides the request, so the control is hidden and disabled even when show was
    // TRUE.
    if (IsWatching())
        show = FALSE;
    // The skin library is told while the window is not yet hidden.
    if (!show)
        skinppBeforeHide(window->GetSafeHwnd());
    window->ShowWindow(show ? SW_SHOW : SW_HIDE);
    window->EnableWindow(show);
}
