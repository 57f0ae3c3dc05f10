// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "game/views/player_view.h"

#include "records/player_entry.h"
#include "framework/app/screen_scale.h"
#include "framework/views/common/player_list_rows.h"
#include "game/app/card_game_app.h"
#include "game/common/leave_rules.h"
#include "game/common/watch_permission.h"
#include "game/views/main_frame.h"
#include "game/views/quit_reply_dlg.h"
#include "game/views/quit_reply_dlg_ids.h"
#include "support/log.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CPlayerView, CGamePlayerView)

namespace
{
constexpr int SOUND_FLAG_ASYNC = 1;
constexpr COLORREF QUIT_POPUP_COLOUR = 0x808000;
constexpr int QUIT_POPUP_STAY_SECONDS = 30;

// Null when there is no main window or it is of another class, so callers must test the result.
CMainFrame* MainFrame()
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

CCardGameConnection* GameConnection()
{
    CCardGameApp* app = GetCardGameApp();
    return app ? &app->GetCardConnection() : nullptr;
}
} // namespace

CPlayerView::CPlayerView() : CGamePlayerView(IDD_PLAYER_VIEW)
{
}

void CPlayerView::OnInitialUpdate()
{
    CGamePlayerView::OnInitialUpdate();
}

int CPlayerView::OwnHandCount()
{
    CMainFrame* frame = MainFrame();
    return frame ? frame->GetOwnHandCount() : 0;
}

void CPlayerView::OnBuildPlayerMenu(int row, CIconMenu* menu)
{
    CGameApp* app = GetApp();
    if (!menu)
        return;
    // The item starts out grey, so each early return below leaves it unusable; only the last line
    // can enable it.
    menu->EnableMenuItem(ID_PLAYER_WATCH_PERMISSION, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
    if (!app)
        return;
    // The permission facts are about the remembered user, the one OnMenuWatchPermission acts on
    // later, while the name comes from the row passed in.
    const int userId = GetRememberedUserId();
    WatchMenuFacts facts;
    facts.targetIsWatcher = app->IsWatcherUser(userId) != FALSE;
    facts.ownWatching = app->IsWatching() != FALSE;
    facts.ownHandCards = OwnHandCount();
    facts.alreadyAllowed = IsWatchAllowed(userId) != FALSE;
    facts.targetWatchesChair = app->GetUserChair(userId);
    facts.ownChair = app->GetChairNo();
    facts.targetName = Cell(row, PLAYER_COL_NAME).GetString();
    const WatchMenuItem item = DecideWatchMenuItem(facts);
    // An empty text means there is nothing to offer: the item keeps its present wording and stays
    // grey.
    if (item.text.empty())
        return;
    menu->SetMenuText(ID_PLAYER_WATCH_PERMISSION, item.text.c_str(), MF_BYCOMMAND);
    // A text without the enabled mark is still shown, but greyed.
    if (item.enabled)
        menu->EnableMenuItem(ID_PLAYER_WATCH_PERMISSION, MF_BYCOMMAND | MF_ENABLED);
}

void CPlayerView::OnMenuWatchPermission()
{
    // The row is looked up again at the click, and a negative result ends the command without any
    // change.
    if (RememberedRowNow() < 0)
        return;
    const int userId = GetRememberedUserId();
    // The item works as a toggle: a user already allowed sends 0 to forbid, any other sends 1 to
    // allow. The message is handled by WindowProc, which calls OnWatchPermissionChange before
    // SendMessage returns.
    SendMessage(WM_WATCH_PERMISSION, static_cast<WPARAM>(userId), IsWatchAllowed(userId) ? 0 : 1);
}

void CPlayerView::OnWatchPermissionChange(int watcherUserId, BOOL allow)
{
    CGameApp* app = GetApp();
    CCardGameConnection* connection = GameConnection();
    // Sending comes first. If it fails, neither the local permission nor the chat changes, so the
    // menu does not show a permission that was never sent.
    if (!app || !connection || !connection->SendWatchPermission(watcherUserId, allow ? 1 : 0))
        return;
    AllowWatch(watcherUserId, allow);
    CMainFrame* frame = MainFrame();
    CCardGameChatPane* chat = frame ? frame->GetChatPane() : nullptr;
    // The permission is already in force at this point; without a chat pane just the line about it
    // is left out.
    if (!chat)
        return;
    WatchPermissionHead head;
    head.userId = app->GetUserId();
    head.roomId = app->GetRoomId();
    head.tableNo = app->GetTableNo();
    head.chairNo = app->GetChairNo();
    // The chat pane takes a packed record, not separate values, so the user's own change is
    // written into that form first.
    unsigned char record[WATCH_PERMISSION_RECORD_SIZE];
    WriteWatchPermissionRecord(record, head, watcherUserId, allow != FALSE);
    chat->AddWatchPermissionLine(record, WATCH_PERMISSION_RECORD_SIZE);
}

void CPlayerView::ShowQuitRequest(int requesterUserId, const char* reason)
{
    CGameApp* app = GetApp();
    if (app)
        app->PlayGameSound(SOUND_EXIT_PROMPT, SOUND_FLAG_ASYNC);
    // The popup stays up after this method returns, so it cannot be a local object. When Show
    // fails, no window takes it over and it is deleted below.
    auto* popup = new CQuitReplyDlg(this);
    // The requester and the reason have to be set before Show, because the popup reads both while
    // its window is being initialised.
    popup->SetRequester(requesterUserId);
    const char* text = reason ? reason : "";
    // The length count stops at QUIT_REASON_SIZE, so a reason without a terminator is not read
    // beyond that many bytes. A null reason becomes an empty text.
    popup->SetReason(text, static_cast<int>(strnlen(text, QUIT_REASON_SIZE)));
    popup->SetStartColor(QUIT_POPUP_COLOUR);
    popup->SetEndColor(QUIT_POPUP_COLOUR);
    popup->SetSize(ScaleX(200), ScaleY(105));
    popup->SetStayTime(QUIT_POPUP_STAY_SECONDS);
    if (!popup->Show(IDD_QUIT_REPLY, CWnd::FromHandle(::GetForegroundWindow())))
    {
        LogWriteLine("quit reply popup could not be shown");
        delete popup;
    }
}

// Arrives through WM_QUIT_REPLY, which the popup posts after a click. The line for the user's own
// chat names both players, and the answer then goes over the connection as 1 or 0.
void CPlayerView::OnQuitReply(int requesterUserId, BOOL agree)
{
    CGameApp* app = GetApp();
    if (!app)
        return;
    const std::string line = QuitReplyChatLine(app->GetUserName(app->GetUserId()).GetString(), agree != FALSE,
                                               app->GetUserName(requesterUserId).GetString());
    AppendChatText(line.c_str());
    if (CCardGameConnection* connection = GameConnection())
        connection->SendQuitReply(requesterUserId, agree ? 1 : 0);
}

// Both messages carry the other player's user id in wParam and a yes or no in lParam, where any
// nonzero value means yes.
LRESULT CPlayerView::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg)
    {
    case WM_WATCH_PERMISSION:
        OnWatchPermissionChange(static_cast<int>(wp), lp != 0);
        return 0;
    case WM_QUIT_REPLY:
        OnQuitReply(static_cast<int>(wp), lp != 0);
        return 0;
    default:
        return CGamePlayerView::WindowProc(msg, wp, lp);
    }
}

BOOL CPlayerView::OnCommand(WPARAM wp, LPARAM lp)
{
    // The item is taken out before the base class sees the command; all other commands go on to
    // it.
    if (LOWORD(wp) == ID_PLAYER_WATCH_PERMISSION)
    {
        OnMenuWatchPermission();
        return TRUE;
    }
    return CGamePlayerView::OnCommand(wp, lp);
}

// A call through CCardGamePlayerPane lands here and goes on to the framework's list. The class
// name in front of the call is needed, since without it the method would call itself without end.
// The forwards down to ShowWatchRequest work the same way.
void CPlayerView::OnSilverChanged(const unsigned char* body, int size)
{
    CGamePlayerView::OnSilverChanged(body, size);
}

void CPlayerView::OnMovedToTable(const unsigned char* body, int size)
{
    CGamePlayerView::OnMovedToTable(body, size);
}

void CPlayerView::OnRandomTableAssigned()
{
    CGamePlayerView::OnRandomTableAssigned();
}

void CPlayerView::OnPlayersUpdated(const unsigned char* body, int size)
{
    CGamePlayerView::OnPlayersUpdated(body, size);
}

void CPlayerView::OnWatcherLeft(PlayerEntry& entry)
{
    CGamePlayerView::OnWatcherLeft(entry);
}

void CPlayerView::AddPlayer(const PlayerEntry& entry)
{
    CGamePlayerView::AddPlayer(entry);
}

void CPlayerView::RemovePlayer(const PlayerEntry& entry)
{
    CGamePlayerView::RemovePlayer(entry);
}

void CPlayerView::UpdateSeatScores(const unsigned char* result, int size)
{
    CGamePlayerView::UpdateSeatScores(result, size);
}

void CPlayerView::ShowWatchRequest(int watcherUserId)
{
    CGamePlayerView::ShowWatchRequest(watcherUserId);
}

// Rows are found by the user id kept as their item data. Row 0 is a valid hit, so the test is for
// 0 or more, and before the list has a window the answer is false.
bool CPlayerView::HasRow(int userId)
{
    return GetList().IsWindow() && GetList().FindItemByData(static_cast<DWORD>(userId)) >= 0;
}

// A user without a row is passed over silently, so callers need not ask HasRow first.
void CPlayerView::SetRowLevelScore(int userId, const char* levelName, int score)
{
    if (!GetList().IsWindow())
        return;
    const int row = GetList().FindItemByData(static_cast<DWORD>(userId));
    if (row < 0)
        return;
    // A null level name empties the cell.
    SetCell(row, PLAYER_COL_LEVEL, levelName ? levelName : "");
    SetCell(row, PLAYER_COL_SCORE, std::to_string(score).c_str());
}
