// The hall's blocks to the main frame and the enter sequence they start.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"

#include "framework/app/common/hall_messages.h"
#include "framework/app/common/hall_records.h"
#include "framework/app/common/hall_watchers.h"
#include "framework/app/common/player_quit_rule.h"
#include "framework/app/hall_link.h"
#include "framework/net/game_connection.h"
#include "framework/views/chat_view.h"
#include "framework/views/player_list_view.h"
#include "support/log.h"

// Each kind listed here is checked and deciphered by CHallLink, then handed to its handler as
// plain bytes. The base class still gets the message in every case, whether or not the block was
// taken.
BOOL CGameFrameWnd::OnCopyData(CWnd* sender, COPYDATASTRUCT* data)
{
    const int kind = data ? static_cast<int>(data->dwData) : 0;
    if (kind == COPYDATA_ENTER_DATA || kind == COPYDATA_WATCHER_JOINED || kind == COPYDATA_PLAYER_QUIT ||
        kind == COPYDATA_PLAYER_INFO || kind == COPYDATA_CUSTOM)
    {
        std::vector<unsigned char> plain;
        const WPARAM from = reinterpret_cast<WPARAM>(sender ? sender->GetSafeHwnd() : nullptr);
        if (CHallLink::Instance().TakeBlock(from, data, &plain))
        {
            switch (kind)
            {
            case COPYDATA_ENTER_DATA:
                OnEnterData(plain);
                break;
            case COPYDATA_WATCHER_JOINED:
                OnWatcherJoined(plain);
                break;
            case COPYDATA_PLAYER_QUIT:
                OnPlayerQuit(plain);
                break;
            case COPYDATA_PLAYER_INFO:
                ForwardPlayerInfo(plain);
                break;
            // Of the five kinds let through above only COPYDATA_CUSTOM arrives here, so a kind
            // added to that test needs its own case.
            default:
                OnHallCustomData(plain.data(), static_cast<int>(plain.size()));
                break;
            }
        }
    }
    return CWnd::OnCopyData(sender, data);
}

// The next step is posted, not called, so the hall's WM_COPYDATA send can return before that step
// runs. When the data is not stored, nothing is posted and the enter sequence does not start.
void CGameFrameWnd::OnEnterData(const std::vector<unsigned char>& plain)
{
    CGameApp* app = GetGameApp();
    if (app && app->StoreEnterData(plain.data(), plain.size()))
        PostMessage(WM_ENTER_DATA_READY);
}

void CGameFrameWnd::OnEnterDataReady()
{
    if (CGameApp* app = GetGameApp())
    {
        // A room without an interval gets no notices.
        const int seconds = app->GetTables().room.GetNoticeInterval();
        // The interval is in seconds and the timer in milliseconds, so 30 gives 30000.
        if (seconds > 0)
            m_noticeTimer = SetTimer(IDT_NOTICE, static_cast<UINT>(seconds) * 1000);
        app->LoadSeatPortraits();
    }
    PostMessage(WM_ENTER_GAME);
}

// The pulse starts only after a successful request and after WM_TABLE_ENTERED has been handled,
// because SendMessage waits for it. On failure the text is shown, this thread sleeps three
// seconds, and the posted WM_CLOSE starts the exit sequence.
void CGameFrameWnd::OnEnterGame()
{
    CGameApp* app = GetGameApp();
    CGameConnection* connection = app ? app->GetConnection() : nullptr;
    CString text;
    if (connection && connection->EnterGame(text))
    {
        SendMessage(WM_TABLE_ENTERED);
        StartPulse();
        return;
    }
    LogWrite("enter request failed: %s", text.GetString());
    if (app)
        app->ShowWaitText(text, TRUE);
    ::Sleep(3000);
    PostMessage(WM_CLOSE);
}

void CGameFrameWnd::OnWatcherJoined(const std::vector<unsigned char>& plain)
{
    CGameApp* app = GetGameApp();
    if (!app)
        return;
    const int slot = AddJoinedWatcher(&app->GetTables(), plain.data(), plain.size());
    if (slot >= 0)
        OnWatcherAdded(slot);
}

void CGameFrameWnd::OnWatcherAdded(int slot)
{
    CGameApp* app = GetGameApp();
    // Keeps a slot outside the table from being used as an index; a caller other than
    // OnWatcherJoined may not have checked it.
    if (!app || slot < 0 || slot >= MAX_WATCHERS)
        return;
    const PlayerEntry& entry = app->GetTables().watchers[slot];
    if (CGamePlayerView* players = GetPlayerView())
        players->OnWatcherJoined(entry);
    if (CGameChatView* chat = GetChatView())
        chat->OnWatcherJoined(&entry);
}

void CGameFrameWnd::OnPlayerQuit(const std::vector<unsigned char>& plain)
{
    CGameApp* app = GetGameApp();
    PlayerQuitNotice notice;
    if (!app || !ReadPlayerQuitNotice(plain.data(), plain.size(), &notice))
        return;
    // The members are filled by position, so this order has to follow PlayerQuitContext. Cutting
    // the window handle to 32 bits loses nothing, because Windows handles carry no more.
    const PlayerQuitContext context{m_autoClose,
                                    app->GetTableNo(),
                                    static_cast<int32_t>(reinterpret_cast<intptr_t>(app->GetHallWindow())),
                                    app->IsWatching() ? 1 : 0};
    const PlayerQuitAction action = DecidePlayerQuit(notice, context);
    if (!action.act)
        return;
    if (action.sendLeave)
    {
        if (CGameConnection* connection = app->GetConnection())
            connection->LeaveGame(action.leaveUserId, action.leaveChair);
    }
    ResetTableView();
    OnPlayerExited(notice);
}

void CGameFrameWnd::OnPlayerExited(const PlayerQuitNotice& notice)
{
    if (CGameApp* app = GetGameApp())
    {
        CString text;
        text.Format("%s已经退出,游戏结束。", app->GetChairDisplayName(notice.chair).GetString());
        app->ShowTimedWaitText(text, 3);
    }
    // Setting a timer whose id is already running restarts it, so a second notice begins the three
    // seconds anew.
    m_closeDelayTimer = SetTimer(IDT_CLOSE_DELAY, 3000);
}

// The message carries a pointer into plain, so it has to be sent, not posted: plain is gone once
// OnCopyData returns. A receiver that keeps the data must copy it.
void CGameFrameWnd::ForwardPlayerInfo(std::vector<unsigned char>& plain)
{
    SendMessage(WM_SHOW_PLAYER_INFO, reinterpret_cast<WPARAM>(plain.data()), static_cast<LPARAM>(plain.size()));
}

void CGameFrameWnd::OnHallCustomData(const unsigned char*, int)
{
}
