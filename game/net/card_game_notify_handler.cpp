/*
 * Takes server notifications from raw bytes to the game state, the panes and chat lines. Dispatch
 * pads the body to its record's size and routes it by id; ids without a case go on to the
 * framework's dispatcher. A typical handler reads or checks the body first, drops it with a log
 * line if it is refused, then updates the state and tells whichever panes are set. The order of
 * state change and pane call differs between handlers and decides which state a pane sees. State,
 * panes and the watch setting are borrowed pointers that may be null.
 */
#include "game/net/card_game_notify_handler.h"

#include "framework/app/game_app.h"
#include "framework/net/common/notify_ids.h"
#include "framework/net/common/request_head.h"
#include "framework/net/common/zero_filled_body.h"
#include "game/common/game_notify_decisions.h"
#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_record_size.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_notify_state.h"
#include "game/common/game_req_records.h"
#include "game/net/card_game_checkin_offer.h"
#include "platform/mfc/wnd.h"
#include "support/log.h"

namespace
{

std::size_t Size(int size)
{
    // A negative size counts as an empty body instead of wrapping to a huge one.
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

// A refused body changes nothing and tells no pane.
bool Refused(const char* what, const std::string& error)
{
    LogWrite("notification %s refused: %s", what, error.c_str());
    // Answering true lets a handler write "read failed && Refused" as one condition: the log line
    // is written only after a failed read, and the handler then returns.
    return true;
}

// Whether a body reads as its record; a refusal is logged.
template <typename Record, typename Reader>
bool Sound(const char* what, Reader read, const unsigned char* body, int size, Record* record)
{
    std::string error;
    // After a good read Refused is not called and the answer is true; after a failed one its true
    // is negated to false.
    return read(body, Size(size), record, &error) || !Refused(what, error);
}

}  // namespace

CCardGameNotifyHandler::~CCardGameNotifyHandler() = default;

void CCardGameNotifyHandler::Dispatch(int id, const unsigned char* data, int length)
{
    // A body shorter than its record counts as having zeros in the missing bytes.
    const CZeroFilledBody record(data, Size(length), GameNotifyRecordSize(id, data, Size(length)));
    // The handlers get pointers into this record, so it has to live until the switch is done, and
    // a handler that keeps anything must copy it. The size passed on is the record's, which can
    // exceed the length received.
    const unsigned char* body = record.Data();
    const int size = static_cast<int>(record.Size());
    switch (id)
    {
    // Some ids run both ways: REQ_START goes out from SendStart and comes in here as a ready
    // notice.
    case REQ_START: OnPlayerReady(body, size); break;
    case REQ_CHAT: OnChat(body, size); break;
    case REQ_GAME_START: OnGameStart(body, size); break;
    case REQ_GAME_RESULT: OnGameResult(body, size); break;
    case REQ_POINTS_TAKEN: OnPointsTaken(body, size); break;
    case REQ_WAIT_FOR_PLAYERS: OnWaitForPlayers(body, size); break;
    case REQ_ADVERT_URL: OnAdvertUrl(body, size); break;
    case REQ_WATCH_REQUEST: OnWatchRequest(body, size); break;
    case REQ_WATCH_PERMISSION_CHANGED: OnWatchPermission(body, size); break;
    case REQ_CARDS_THROWN: OnCardsThrown(body, size); break;
    case REQ_CARDS_REVEALED: OnCardsRevealed(body, size); break;
    case REQ_HAND_SHOWN: OnHandShown(body, size); break;
    case REQ_PASSED: OnPassed(body, size); break;
    case REQ_ONLINE_STATUS: OnPlayerOnline(body, size); break;
    case REQ_QUIT_REQUEST: OnQuitRequest(body, size); break;
    case REQ_QUIT_REPLY: OnQuitReply(body, size); break;
    case REQ_TIMEOUT_REPORT: OnPlayerTimedOut(body, size); break;
    case REQ_TABLE_LAYOUT: OnTableLayout(body, size); break;
    case REQ_MEMBER_BONUS: OnMemberBonus(body, size); break;
    case REQ_MEMBER_SWITCHES: OnMemberSwitches(body, size); break;
    case REQ_LEVEL_SCORE: OnPlayerLevelScore(body, size); break;
    // OnPlayersUpdated, OnGameAborted and OnAssignedTableStart have no case above; as overrides
    // they are left to the framework to call. It too gets the padded body.
    default: CGameNotifyHandler::Dispatch(id, body, size); break;
    }
}

void CCardGameNotifyHandler::AppendChat(const char* text)
{
    AppendChatText(text);
}

void CCardGameNotifyHandler::BringMainWindowToFront()
{
    // Without a main window nothing happens.
    if (CWnd* main = AfxGetMainWnd())
        ::SetForegroundWindow(main->GetSafeHwnd());
}

void CCardGameNotifyHandler::ReloadAdvertPage()
{
    // Called at each accepted start and result, but idle until the server has sent an address and
    // while no advert pane is set.
    if (!m_advertUrl.empty() && m_panes.advert)
        m_panes.advert->ReloadPage();
}

void CCardGameNotifyHandler::OnPlayersUpdated(const unsigned char* body, int size)
{
    CGameNotifyHandler::OnPlayersUpdated(body, size);
}

void CCardGameNotifyHandler::OnChat(const unsigned char* body, int size)
{
    CGameNotifyHandler::OnChat(body, size);
}

void CCardGameNotifyHandler::OnPlayerReady(const unsigned char* body, int size)
{
    RequestHead head;
    std::string error;
    // The head is read only as a check. The panes get the raw body and take from it what they
    // need, as in most handlers below.
    if (!ReadReadyNotice(body, Size(size), &head, &error) && Refused("ready", error))
        return;
    if (m_panes.chat)
        m_panes.chat->AddReadyLine(body, size);
    if (m_panes.table)
        m_panes.table->MarkPlayerReady(body, size);
}

void CCardGameNotifyHandler::OnGameStart(const unsigned char* body, int size)
{
    std::string error;
    // The state changes before the panes are told, because their calls carry no body and so cannot
    // pass on the new game themselves.
    if (!ApplyGameStart(m_state, body, size, &error) && Refused("game start", error))
        return;
    if (m_panes.chat)
        m_panes.chat->AddRoundStartLine();
    if (m_panes.table)
        m_panes.table->OnGameStart();
    ReloadAdvertPage();
}

void CCardGameNotifyHandler::OnAssignedTableStart(const unsigned char* start, int size)
{
    // The only difference from an ordinary start. It happens before the body is checked, so a
    // refused start still invalidates the advert pane.
    if (m_panes.advert)
        m_panes.advert->Invalidate();
    OnGameStart(start, size);
}

void CCardGameNotifyHandler::OnGameResult(const unsigned char* body, int size)
{
    std::string error;
    // Checking is kept apart from applying so that a pane call can come between the two without
    // acting on a bad body.
    if (!CheckGameResult(body, size, &error) && Refused("game result", error))
        return;
    // Runs before ApplyGameResult, so the player pane works while the game state is still that of
    // the finished round. The advert and table panes are told afterwards and meet the updated
    // state.
    if (m_panes.player)
        m_panes.player->UpdateSeatScores(body, size);
    ApplyGameResult(m_state, body, size, &error);
    if (m_panes.advert)
        m_panes.advert->RefreshOnResult(body, size);
    if (m_panes.table)
        m_panes.table->OnGameResult(body, size);
    ReloadAdvertPage();
}

void CCardGameNotifyHandler::OnPointsTaken(const unsigned char* body, int size)
{
    PointsTakenNotice notice;
    if (!Sound("points taken", ReadPointsTaken, body, size, &notice))
        return;
    // The table pane is told before the points are booked, the reverse of a game start, so during
    // this call the state does not yet include them.
    if (m_panes.table)
        m_panes.table->OnPointsTaken(body, size);
    std::string error;
    ApplyPointsTaken(m_state, body, size, &error);
}

void CCardGameNotifyHandler::OnWaitForPlayers(const unsigned char*, int)
{
    // A notice that arrives while a game is running is dropped, so the waiting animation does not
    // start over a game in progress.
    if (App()->IsGameRunning())
        return;
    if (m_panes.table)
        m_panes.table->StartWaitAnimation();
}

void CCardGameNotifyHandler::OnAdvertUrl(const unsigned char* body, int size)
{
    std::string url;
    std::string error;
    // Read into a local first, so a refused body leaves the previous address standing.
    if (!ReadAdvertUrl(body, Size(size), &url, &error) && Refused("advert address", error))
        return;
    m_advertUrl = url;
    // The pane gets the member's text, not the local's, so the pointer outlasts this call and
    // holds until the next address. Without a pane the address is still kept for GetAdvertUrl.
    if (m_panes.advert)
        m_panes.advert->PostAdvertUrl(m_advertUrl.c_str());
}

void CCardGameNotifyHandler::OnWatchRequest(const unsigned char* body, int size)
{
    std::int32_t watcher = 0;
    std::string error;
    if (!ReadWatchRequestNotice(body, Size(size), &watcher, &error) && Refused("watch request", error))
        return;
    // Such a request is dropped silently: no pane is told and no answer is sent from here. A null
    // setting pointer counts as not rejecting.
    if ((m_rejectWatch && *m_rejectWatch) || App()->IsUnwelcomeUser(watcher))
        return;
    if (m_panes.player)
        m_panes.player->ShowWatchRequest(watcher);
}

void CCardGameNotifyHandler::OnWatchPermission(const unsigned char* body, int size)
{
    WatchPermissionRecord record;
    std::string error;
    if (!ReadWatchPermission(body, Size(size), &record, &error) && Refused("watch permission", error))
        return;
    if (m_panes.table)
        m_panes.table->OnWatchPermission(body, size);
    if (m_panes.chat)
        m_panes.chat->AddWatchPermissionLine(body, size);
}

void CCardGameNotifyHandler::OnCardsThrown(const unsigned char* body, int size)
{
    CardsThrownNotice notice;
    // Sound stands first on purpose: a bad body is logged even when no table pane exists. The same
    // order holds for reveals, shown hands, passes, layouts and bonuses.
    if (Sound("cards thrown", ReadCardsThrown, body, size, &notice) && m_panes.table)
        m_panes.table->OnCardsThrown(body, size);
}

void CCardGameNotifyHandler::OnCardsRevealed(const unsigned char* body, int size)
{
    CardsRevealedNotice notice;
    if (Sound("cards revealed", ReadCardsRevealed, body, size, &notice) && m_panes.table)
        m_panes.table->OnCardsRevealed(body, size);
}

void CCardGameNotifyHandler::OnHandShown(const unsigned char* body, int size)
{
    HandShownNotice notice;
    if (Sound("hand shown", ReadHandShown, body, size, &notice) && m_panes.table)
        m_panes.table->OnHandShown(body, size);
}

void CCardGameNotifyHandler::OnPassed(const unsigned char* body, int size)
{
    PassedNotice notice;
    if (Sound("pass", ReadPassed, body, size, &notice) && m_panes.table)
        m_panes.table->OnPassed(body, size);
}

void CCardGameNotifyHandler::OnPlayerOnline(const unsigned char* body, int size)
{
    OnlineStatusRecord record;
    std::string error;
    if (!ReadOnlineStatus(body, Size(size), &record, &error) && Refused("online status", error))
        return;
    const std::string line =
        OnlineStatusLine(record.status, App()->GetChairUserName(record.head.chairNo).GetString());
    // An empty line means there is nothing to say about this status, so no blank line enters the
    // chat.
    if (!line.empty())
        AppendChat(line.c_str());
}

void CCardGameNotifyHandler::OnQuitRequest(const unsigned char* body, int size)
{
    QuitRequestRecord record;
    std::string error;
    if (!ReadQuitRequest(body, Size(size), &record, &error) && Refused("quit request", error))
        return;
    if (m_panes.player)
        m_panes.player->ShowQuitRequest(record.head.userId, record.reason.c_str());
    // The chat line is written whether or not a player pane could show the request.
    AppendChat(QuitRequestLine(App()->GetUserName(record.head.userId).GetString()).c_str());
}

void CCardGameNotifyHandler::OnQuitReply(const unsigned char* body, int size)
{
    QuitReplyRecord record;
    std::string error;
    if (!ReadQuitReply(body, Size(size), &record, &error) && Refused("quit reply", error))
        return;
    // The head names the player who answered, requesterUserId the one who had asked, matching what
    // SendQuitReply writes. Swapping the two names would reverse the sentence.
    AppendChat(QuitReplyLine(App()->GetUserName(record.head.userId).GetString(), record.agree != 0,
                             App()->GetUserName(record.requesterUserId).GetString())
                   .c_str());
}

void CCardGameNotifyHandler::OnPlayerTimedOut(const unsigned char* body, int size)
{
    TimeoutReportRecord record;
    std::string error;
    if (!ReadTimeoutReport(body, Size(size), &record, &error) && Refused("time-out report", error))
        return;
    // The chair in the head is the one reported as late, not the sender's; SendTimeoutReport puts
    // it there.
    const std::string line = TimedOutLine(record.flag, App()->GetChairUserName(record.head.chairNo).GetString());
    if (!line.empty())
        AppendChat(line.c_str());
}

void CCardGameNotifyHandler::OnTableLayout(const unsigned char* body, int size)
{
    TableLayoutNotice notice;
    if (Sound("table layout", ReadTableLayout, body, size, &notice) && m_panes.table)
        m_panes.table->OnTableLayout(body, size);
}

void CCardGameNotifyHandler::OnMemberBonus(const unsigned char* body, int size)
{
    MemberBonusNotice notice;
    if (Sound("member bonus", ReadMemberBonus, body, size, &notice) && m_panes.table)
        m_panes.table->ShowMemberBonus(body, size);
}

void CCardGameNotifyHandler::OnMemberSwitches(const unsigned char* body, int size)
{
    MemberSwitchesNotice notice;
    std::string error;
    if (!ReadMemberSwitches(body, Size(size), &notice, &error) && Refused("member switches", error))
        return;
    // The switches are in the game state before the button is reconsidered, so both rest on the
    // same notice.
    ApplyMemberSwitches(m_state, notice.doubleScore, notice.waiveLoss, notice.checkIn);
    CGameApp* app = App();
    // Membership is looked up afresh in three steps, from the own chair to its user to that user's
    // status, so a change of seat or membership since the last notice counts.
    OfferCheckIn(m_panes.table, app->IsWatching() != 0, app->IsMemberUser(app->GetChairUserId(app->GetChairNo())) != 0,
                 notice.checkIn);
}

void CCardGameNotifyHandler::OnPlayerLevelScore(const unsigned char* body, int size)
{
    // Without a player pane the notice is dropped unread, so the seat table below is not updated
    // either.
    if (!m_panes.player)
        return;
    LevelScoreNotice notice;
    std::string error;
    if (!ReadLevelScore(body, Size(size), &notice, &error) && Refused("level score", error))
        return;
    CGameApp* app = App();
    // Whether table numbers are hidden, whether the user is watching, and the own chair and user
    // together decide if the values apply, and to which seat and row.
    const LevelScoreTarget target = DecideLevelScoreTarget(notice, app->IsTableNumberHidden() != 0,
                                                           app->IsWatching() != 0, app->GetChairNo(),
                                                           app->GetUserId());
    // In a room that hides table numbers the own values go only where the own row is.
    if (!target.apply || (target.ownRowOnly && !m_panes.player->HasRow(target.rowUserId)))
        return;
    // An applied target must name a chair within the seat array. The reference makes the setters
    // change the application's own table, not a copy.
    PlayerEntry& entry = app->GetTables().seats[target.chair];
    entry.SetLevelIndex(notice.levelIndex);
    entry.SetLevelName(notice.levelName.c_str());
    entry.SetScore(notice.score);
    // Row and seat get the same name and score, which keeps the list in step with the table; the
    // level index is kept only in the seat.
    m_panes.player->SetRowLevelScore(target.rowUserId, notice.levelName.c_str(), notice.score);
}

void CCardGameNotifyHandler::OnGameAborted(const unsigned char* body, int size)
{
    // The framework's handling, the window and the start button come before the notice is read,
    // because the game is over even if the body turns out to be bad. A refusal then costs only the
    // message box.
    CGameNotifyHandler::OnGameAborted(body, size);
    BringMainWindowToFront();
    if (m_panes.table)
        m_panes.table->DisableStartButton();
    GameAbortedNotice notice;
    std::string error;
    if (!ReadGameAborted(body, Size(size), &notice, &error) && Refused("game aborted", error))
        return;
    const std::string text = GameAbortedText(notice, App()->GetChairDisplayName(notice.chair).GetString());
    ShowBox(text.c_str(), 10);
}
