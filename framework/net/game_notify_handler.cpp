/*
 * Routes each server notification by id to a virtual handler, and holds the handlers that change
 * seats, watchers or the connection. Dispatch pads a short body with zeros; a handler then
 * typically decodes it, brings the application's tables up to date and only after that tells the
 * chat, player and table panes, so that they find current data. A leaving player is the exception:
 * the panes are told while the entry is still filled, and it is cleared last. Panes are looked up
 * anew for each notification and may be missing.
 */
#include "framework/net/game_notify_handler.h"

#include "framework/app/common/hall_messages.h"
#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"
#include "framework/views/chat_view.h"
#include "framework/views/game_table_view.h"
#include "framework/views/player_list_view.h"
#include "platform/mfc/wnd.h"
#include "framework/net/common/notify_decisions.h"
#include "framework/net/common/notify_ids.h"
#include "framework/net/common/notify_record_size.h"
#include "framework/net/common/zero_filled_body.h"
#include "framework/app/common/seat_tables.h"
#include "support/le_int32.h"
#include "support/log.h"

namespace
{
std::size_t Size(int size)
{
    // A negative length becomes 0, because a plain cast of -1 would give the largest size_t and
    // defeat the readers' size checks.
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

void LogRefused(const char* what, const std::string& error)
{
    LogWrite("notification %s refused: %s", what, error.c_str());
}
}

void CGameNotifyHandler::Dispatch(int id, const unsigned char* data, int length)
{
    // A body shorter than its record counts as having zeros in the missing bytes.
    const CZeroFilledBody record(data, Size(length), NotifyRecordSize(id, data, Size(length)));
    // record must stay in scope until the switch is done, since body comes from it. The handlers
    // get the record's size, not the length received, so their size checks see the padded body.
    const unsigned char* body = record.Data();
    const int size = static_cast<int>(record.Size());
    switch (id)
    {
    case REQ_PLAYERS_UPDATED: OnPlayersUpdated(body, size); break;
    case REQ_GAME_ABORTED: OnGameAborted(body, size); break;
    case REQ_CHAT: OnChat(body, size); break;
    case REQ_SYSTEM_CHAT: OnSystemChat(body, size); break;
    case REQ_CALL_PLAYER: OnCallPlayer(body, size); break;
    case REQ_HALL_FORWARD: OnHallForward(body, size); break;
    case REQ_WATCHER_LEFT: OnWatcherLeft(body, size); break;
    case REQ_SILVER_EXHAUSTED: OnSilverExhausted(body, size); break;
    case REQ_SCORE_TOO_LOW: OnScoreTooLow(body, size); break;
    case REQ_SCORE_TOO_HIGH: OnScoreTooHigh(body, size); break;
    case REQ_PLAYER_ROUNDS_LIMIT: OnPlayerRoundsLimit(body, size); break;
    case REQ_TABLE_ROUNDS_LIMIT: OnTableRoundsLimit(body, size); break;
    case REQ_OUT_OF_OPEN_HOURS: OnOutOfOpenHours(body, size); break;
    case REQ_SERVER_NOTICE: OnServerNotice(body, size); break;
    case REQ_MATCH_RESULT: OnMatchResult(body, size); break;
    case REQ_SILVER_CHANGED: OnSilverChanged(body, size); break;
    case REQ_MOVED_TO_TABLE: OnMovedToTable(body, size); break;
    case REQ_AMULET_USED: OnAmuletUsed(body, size); break;
    case REQ_NAMES_CHANGED: OnNamesChanged(body, size); break;
    case REQ_TABLE_NOTICE: OnTableNotice(body, size); break;
    case REQ_CLOTHING_CHANGED: OnClothingChanged(body, size); break;
    case REQ_MEMBER_CHANGED: OnMemberChanged(body, size); break;
    case REQ_LOTTERY_STATE: OnLotteryState(body, size); break;
    case REQ_LOTTERY_STATE_CHANGED: OnLotteryStateChanged(body, size); break;
    case REQ_LOTTERY_DRAW: OnLotteryDraw(body, size); break;
    case REQ_LOTTERY_BROADCAST: OnLotteryBroadcast(body, size); break;
    case REQ_PLAYER_SAT_DOWN: OnPlayerSatDown(body, size); break;
    case REQ_PLAYER_LEFT: OnPlayerLeft(body, size); break;
    case REQ_TABLE_ASSIGNED: OnTableAssigned(body, size); break;
    // A derived handler with ids of its own must catch them before it falls back to this switch,
    // or they end here as unknown.
    default: LogWrite("notification %d unknown, %d bytes ignored", id, size); break;
    }
}

CGameApp* CGameNotifyHandler::App() const
{
    return GetGameApp();
}

CGameFrameWnd* CGameNotifyHandler::GetMainFrame()
{
    // The cast gives null both when there is no main window and when the main window is of another
    // class, so callers need one test for both.
    return dynamic_cast<CGameFrameWnd*>(AfxGetMainWnd());
}

CGameChatNotifyPane* CGameNotifyHandler::GetChatPane()
{
    CGameFrameWnd* frame = GetMainFrame();
    return frame ? frame->GetChatView() : nullptr;
}

CGamePlayerNotifyPane* CGameNotifyHandler::GetPlayerPane()
{
    CGameFrameWnd* frame = GetMainFrame();
    return frame ? frame->GetPlayerView() : nullptr;
}

CGameTableNotifyPane* CGameNotifyHandler::GetTablePane()
{
    CGameFrameWnd* frame = GetMainFrame();
    return frame ? frame->GetTableView() : nullptr;
}

void CGameNotifyHandler::ClearFrameAutoClose()
{
    if (CGameFrameWnd* frame = GetMainFrame())
        frame->SetAutoClose(0);
}

void CGameNotifyHandler::OnPlayersUpdated(const unsigned char* body, int size)
{
    std::string error;
    // Only a negative result means a refused body; zero or more goes on to the player list, which
    // is told after the tables have changed.
    if (ApplyPlayerUpdates(&App()->GetTables(), body, Size(size), &error) < 0)
        return LogRefused("players updated", error);
    if (CGamePlayerNotifyPane* list = GetPlayerPane())
        list->OnPlayersUpdated(body, size);
}

void CGameNotifyHandler::OnGameAborted(const unsigned char*, int)
{
    // Comes first so that the frame does not close itself as it would after a finished game.
    ClearFrameAutoClose();
    if (CGameTableNotifyPane* table = GetTablePane())
        table->ResetTable();
    App()->ShowWaitText(nullptr, FALSE);
    App()->CloseConnection();
}

void CGameNotifyHandler::OnHallForward(const unsigned char* body, int size)
{
    std::int32_t value = 0;
    std::string error;
    if (!ReadNotifyFirstInt(body, Size(size), &value, &error))
        return LogRefused("hall forward", error);
    CWnd* main = AfxGetMainWnd();
    const HWND hall = App()->GetHallWindow();
    // Posting returns at once, so a busy hall cannot hold up this handler. IsWindow drops a handle
    // whose window is already gone.
    if (hall != nullptr && ::IsWindow(hall))
        ::PostMessageA(hall, WM_HALL_TABLE_NOTIFY, reinterpret_cast<WPARAM>(main ? main->GetSafeHwnd() : nullptr),
                       static_cast<LPARAM>(value));
}

void CGameNotifyHandler::OnWatcherLeft(const unsigned char* body, int size)
{
    std::int32_t userId = 0;
    std::string error;
    if (!ReadNotifyFirstInt(body, Size(size), &userId, &error))
        return LogRefused("watcher left", error);
    PlayerEntry* entry = FindPlayerEntry(App()->GetTables(), userId);
    if (entry == nullptr)
        return;
    // The chat must come before the player list: the list frees the watcher's slot, and the chat
    // still needs the entry filled.
    if (CGameChatNotifyPane* chat = GetChatPane())
        chat->OnWatcherLeft(*entry);
    if (CGamePlayerNotifyPane* list = GetPlayerPane())
        list->OnWatcherLeft(*entry);
}

void CGameNotifyHandler::OnSilverChanged(const unsigned char* body, int size)
{
    SilverChange change;
    std::string error;
    if (!ReadSilverChange(body, Size(size), &change, &error))
        return LogRefused("silver changed", error);
    // The decoded change serves only this test; the panes get the raw body and read it themselves.
    if (!IsSilverChangeShown(App()->GetTables(), change))
        return;
    if (CGamePlayerNotifyPane* list = GetPlayerPane())
        list->OnSilverChanged(body, size);
    if (CGameChatNotifyPane* chat = GetChatPane())
        chat->OnSilverChanged(body, size);
    if (CGameTableNotifyPane* table = GetTablePane())
        table->OnSilverChanged(body, size);
}

void CGameNotifyHandler::OnMovedToTable(const unsigned char* body, int size)
{
    // A move that arrives during a running game is dropped before it can touch the tables or the
    // panes.
    if (App()->IsGameRunning())
        return;
    // The application logs a refused move and reports it as no players.
    const int moved = App()->ApplyTableMove(body, size);
    // Zero moved players can mean a refusal or a move that lists none, and the player count at
    // offset 16 tells them apart. With a count of 3 and none moved the move was refused; with a
    // count of 0 the panes are still told. The size test must stay first, as it guards the read at
    // offset 16.
    if (moved == 0 && (Size(size) < TABLE_MOVE_HEAD_SIZE || GetInt32LE(body + 16) != 0))
        return;
    App()->LoadSeatPortraits();
    if (CGameChatNotifyPane* chat = GetChatPane())
        chat->OnMovedToTable(body, size);
    if (CGameTableNotifyPane* table = GetTablePane())
        table->OnMovedToTable(body, size);
    if (CGamePlayerNotifyPane* list = GetPlayerPane())
        list->OnMovedToTable(body, size);
}

void CGameNotifyHandler::OnNamesChanged(const unsigned char* body, int size)
{
    // The panes are told without the body, so the new names must be in the application's tables
    // before the calls below.
    App()->UpdateSeatNames(body, size);
    if (CGameChatNotifyPane* chat = GetChatPane())
        chat->OnNamesChanged();
    if (CGameTableNotifyPane* table = GetTablePane())
        table->OnNamesChanged();
}

void CGameNotifyHandler::OnClothingChanged(const unsigned char* body, int size)
{
    UserValueChange change;
    std::string error;
    if (!ReadUserValueChange(body, Size(size), &change, &error))
        return LogRefused("clothing changed", error);
    // A false result ends the handler, so the panes hear only of a change that the application has
    // taken over.
    if (!App()->UpdateUserClothing(change.userId, change.chair, change.value))
        return;
    if (CGameTableNotifyPane* table = GetTablePane())
        table->OnClothingChanged(body, size);
    if (CGamePlayerNotifyPane* list = GetPlayerPane())
        list->OnClothingChanged(body, size);
    if (CGameChatNotifyPane* chat = GetChatPane())
        chat->OnClothingChanged(body, size);
}

void CGameNotifyHandler::OnMemberChanged(const unsigned char* body, int size)
{
    UserValueChange change;
    std::string error;
    if (!ReadUserValueChange(body, Size(size), &change, &error))
        return LogRefused("member changed", error);
    // As with clothing, the application must accept the value before a pane gets the body.
    if (!App()->UpdateUserMember(change.userId, change.chair, change.value))
        return;
    if (CGameTableNotifyPane* table = GetTablePane())
        table->OnMemberChanged(body, size);
    if (CGamePlayerNotifyPane* list = GetPlayerPane())
        list->OnMemberChanged(body, size);
    if (CGameChatNotifyPane* chat = GetChatPane())
        chat->OnMemberChanged(body, size);
}

void CGameNotifyHandler::OnPlayerSatDown(const unsigned char* body, int size)
{
    if (App()->IsGameRunning())
        return;
    PlayerInfoRecord record;
    std::string error;
    if (!ReadPlayerSatDown(body, Size(size), &record, &error))
        return LogRefused("player sat down", error);
    // The panes get the entry that SeatPlayer returns, not the decoded record, and its portrait is
    // loaded before they are told.
    PlayerEntry* seat = SeatPlayer(&App()->GetTables(), record);
    App()->LoadPortrait(seat->GetPortraitId());
    if (CGameChatNotifyPane* chat = GetChatPane())
        chat->OnPlayerSatDown(*seat);
    if (CGamePlayerNotifyPane* list = GetPlayerPane())
        list->AddPlayer(*seat);
    if (CGameTableNotifyPane* table = GetTablePane())
        table->OnPlayerSatDown(*seat);
}

void CGameNotifyHandler::OnPlayerLeft(const unsigned char* body, int size)
{
    if (App()->IsGameRunning())
        return;
    PlayerLeftNotice notice;
    std::string error;
    if (!ReadPlayerLeft(body, Size(size), &notice, &error))
        return LogRefused("player left", error);
    PlayerEntry* entry = FindLeavingPlayer(&App()->GetTables(), notice);
    // No entry matches the notice, so there is nothing to take off the panes or to clear.
    if (entry == nullptr)
        return;
    if (CGameChatNotifyPane* chat = GetChatPane())
        chat->OnPlayerLeft(*entry);
    if (CGamePlayerNotifyPane* list = GetPlayerPane())
        list->RemovePlayer(*entry);
    if (CGameTableNotifyPane* table = GetTablePane())
        table->OnPlayerLeft(*entry);
    // For a watcher, a match with the own chair number means that the watched seat has emptied,
    // and the box says that watching is over. The name is fetched before the entry is cleared.
    if (App()->IsWatching() && notice.chair == App()->GetChairNo())
        ShowBox(SeatLeftWatchEndText(App()->GetChairDisplayName(notice.chair)).c_str(), 30);
    // Must stay last: the three panes were handed this same entry and would otherwise see a blank
    // one.
    entry->Clear();
}

void CGameNotifyHandler::OnTableAssigned(const unsigned char* body, int size)
{
    std::size_t start = 0;
    std::string error;
    // The start record is located before anything changes, so a body without a usable one leaves
    // the tables and panes as they were.
    if (!LocateAssignedStart(body, Size(size), &start, &error))
        return LogRefused("table assigned", error);
    // The application logs a refused assignment and reports it as no players.
    if (App()->ApplyTableAssignment(body, size) != GetInt32LE(body + 8))
        return;
    // Reached only when as many players were seated as the count at offset 8 announces: with 4
    // announced and 3 reported, the panes are not told and no game starts. The portraits come
    // before the panes, which may draw them at once.
    App()->LoadSeatPortraits();
    if (CGameChatNotifyPane* chat = GetChatPane())
        chat->OnRandomTableAssigned();
    if (CGamePlayerNotifyPane* list = GetPlayerPane())
        list->OnRandomTableAssigned();
    if (CGameTableNotifyPane* table = GetTablePane())
        table->OnRandomTableAssigned();
    // start is an offset into body, so the rest is the size less that offset: of 500 bytes with
    // start at 420, the game gets 80. This relies on start lying within the size, as the unsigned
    // subtraction would wrap otherwise. It comes after the panes, so the game begins at a table
    // they already know.
    OnAssignedTableStart(body + start, static_cast<int>(Size(size) - start));
}

// Does nothing unless overridden: the table is then assigned and the panes are told, but no game
// begins.
void CGameNotifyHandler::OnAssignedTableStart(const unsigned char*, int)
{
}
