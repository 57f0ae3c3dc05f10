// Leaving a running game, the player-details popup, the rules page and the
// settings dialog.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "game/views/main_frame.h"

#include "game/app/card_game_app.h"
#include "game/app/game_set_dlg.h"
#include "game/common/leave_rules.h"
#include "game/common/main_frame_layout.h"
#include "game/common/player_info_texts.h"
#include "game/common/quit_request.h"
#include "game/views/player_info_dlg.h"
#include "game/views/player_view.h"
#include "game/views/quit_request_dlg.h"
#include "platform/mfc/winapp.h"
#include "records/game_table_info.h"
#include "support/log.h"

namespace
{
constexpr int SOUND_FLAG_ASYNC = 1;
constexpr const char* DEFAULT_PORTAL = "http://127.0.0.1/";
} // namespace

BOOL CMainFrame::ConfirmExit()
{
    CCardGameApp* app = GetCardGameApp();
    if (!app)
        return TRUE;
    const GameTableInfo* info = app->GetGameTableInfo();
    // Without table information the count is set to the limit for one game, so the question is
    // chosen as if no quit request were left.
    const int made = info ? QuitRequestsMade(*info, app->GetChairNo()) : QUIT_REQUESTS_PER_GAME;
    int seconds = LEAVE_BOX_SECONDS;
    switch (ChooseLeaveQuestion(made, app->HasRoomConfigBit1() != FALSE, app->IsNoQuitRoom() != FALSE))
    {
    case LEAVE_ASK_QUIT_REQUEST:
    {
        app->PlayGameSound(SOUND_EXIT_PROMPT, SOUND_FLAG_ASYNC);
        CQuitRequestDlg dialog;
        // Only OK lets the player go; closing the dialog in another way keeps him in the game.
        return dialog.DoModal() == IDOK;
    }
    case LEAVE_REFUSE:
        // The answer is not looked at: whichever button ends the box, the player stays.
        app->MessageBoxModal(LEAVE_REFUSAL_TEXT, "确定", "取消", &seconds, LEAVE_REFUSAL_STYLE);
        return FALSE;
    default:
        // Here the test is the other way round from the quit request: every result except IDCANCEL
        // lets the player leave.
        return app->MessageBoxModal(LEAVE_QUESTION_TEXT, "确定", "取消", &seconds, LEAVE_QUESTION_STYLE) != IDCANCEL;
    }
}

LRESULT CMainFrame::OnShowPlayerInfo(const unsigned char* bytes, int size)
{
    // Load is given no length, so the size has to be checked before it. A longer record is
    // accepted and only a shorter one refused.
    if (!bytes || size < PLAYER_ENTRY_SIZE)
    {
        LogWrite("player record of %d bytes refused", size);
        return 0;
    }
    PlayerEntry record;
    record.Load(bytes);
    ShowPlayerInfo(record);
    return 0;
}

void CMainFrame::ShowPlayerInfo(const PlayerEntry& hallRecord)
{
    // A copy, because a watcher's record is changed below to name the player he watches, while the
    // caller's record is const.
    PlayerEntry record = hallRecord;
    CGameApp* app = GetGameApp();
    if (record.GetLookOn() && app)
        SetPlayerInfoWatching(&record, app->GetChairUserName(record.GetChair()));
    // The popup is made for the first record and used again for later ones. After a failure the
    // pointer stays null, so the next record tries again.
    if (!m_pPlayerInfoDlg)
    {
        m_pPlayerInfoDlg = CPlayerInfoDlg::CreatePopup(this);
        if (!m_pPlayerInfoDlg)
        {
            LogWriteLine("the player details popup could not be created");
            return;
        }
    }
    CRect popup;
    m_pPlayerInfoDlg->GetWindowRect(&popup);
    CRect players;
    CRect table;
    if (m_pPlayerView)
        m_pPlayerView->GetWindowRect(&players);
    if (CWnd* tableWnd = GetTableWnd())
        tableWnd->GetWindowRect(&table);
    // The place depends on the left edge of the player list, the top of the play area and the
    // popup's own size. SWP_NOSIZE below keeps that size, which is why width and height are passed
    // as 0.
    const PaneRect place = PlacePlayerInfo(players.left, table.top, popup.Width(), popup.Height());
    m_pPlayerInfoDlg->SetWindowPos(HWND_TOP, place.x, place.y, 0, 0, SWP_NOSIZE);
    // A popup still open from an earlier player is refilled, and RDW_UPDATENOW draws it within
    // this call instead of at a later paint message.
    m_pPlayerInfoDlg->Fill(record);
    ::RedrawWindow(m_pPlayerInfoDlg->m_hWnd, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    m_pPlayerInfoDlg->ShowWindow(SW_SHOW);
}

void CMainFrame::OnRulesPage()
{
    CGameApp* app = GetGameApp();
    if (!app)
        return;
    CWaitCursor wait;
    // The portal's base address is a deployment value of the settings file.
    char portal[512] = {};
    ::GetPrivateProfileStringA("PORTAL", "Base", DEFAULT_PORTAL, portal, sizeof portal, app->GetSettingsIniPath());
    // Windows puts in the default only when the key is missing. A key that is present but empty
    // gives an empty string, so the default is chosen a second time here.
    const std::string url = RulesPageUrl(portal[0] ? portal : DEFAULT_PORTAL, app->GetAppName().GetString());
    app->OpenUrlInBrowser(url.c_str(), FALSE);
}

void CMainFrame::OnSettings()
{
    CCardGameApp* app = GetCardGameApp();
    if (!app)
        return;
    CGameSetDlg dialog(app->GetGameSettings(), this);
    if (dialog.DoModal() != IDOK)
        return;
    // The application's settings are replaced only after OK; any other result has returned above.
    app->GetGameSettings() = dialog.GetSettings();
    const GameSettings& settings = app->GetGameSettings();
    // This marks the play area for drawing. The RedrawWindow below has no RDW_INVALIDATE and
    // paints only what is already marked, so the order matters.
    ApplyPlaySettings(settings.SortFlag, settings.SelectSame != 0);
    // The table and whatever the dialog lay over are drawn before the file
    // is written: on a busy disk the write can take a second.
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    app->SaveGameSettings();
}
