/*
 * Builds the request records of play from the current request context, sends them through the
 * framework's SendRequest and turns the replies into return values and outputs. SendOneWay asks
 * for no reply and leaves m_lastResult alone; SendAwaited and EnterGame record the result code
 * there and receive a reply buffer that has to be freed with delete[]. Entering a table is settled
 * as one decision first and then carried out step by step on panes, application and game state.
 * Table records reach the game state from the entry reply as well as from RequestGameTableInfo.
 */
#include "game/net/card_game_connection.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/app/game_app.h"
#include "framework/net/common/request_timeout.h"
#include "framework/net/common/result_codes.h"
#include "framework/net/common/result_texts.h"
#include "game/common/game_req_decisions.h"
#include "game/common/game_req_ids.h"
#include "game/common/game_req_table_store.h"
#include "game/common/game_state_seats.h"
#include "support/log.h"

namespace
{

const int kChairs = 4;

// Lengths arrive signed while the decision functions take a size_t; a length of -1 becomes 0 here
// instead of a huge size.
std::size_t Size(int length)
{
    return length > 0 ? static_cast<std::size_t>(length) : 0;
}

// The turn of an accepted throw or pass into the caller's outputs.
int TakeTurn(const TurnDecision& decision, int* nextChair, int* leadFlag)
{
    // A problem is logged even when the decision is otherwise ok.
    if (!decision.problem.empty())
        LogWrite("%s", decision.problem.c_str());
    // The outputs are written only past this point, so after a refusal the caller still has its
    // old values. Either output pointer may be null.
    if (!decision.ok)
        return 0;
    if (nextChair)
        *nextChair = decision.turn.nextChair;
    if (leadFlag)
        *leadFlag = decision.turn.leadFlag;
    return 1;
}

}  // namespace

CCardGameConnection::CCardGameConnection() : CGameConnection(nullptr, 0, 0, 0)
{
}

int CCardGameConnection::GetRequestTimeout(std::int32_t requestId)
{
    // Covers SendAutoThrow too, since it uses the same id; passes keep the framework's limit.
    if (requestId == REQ_THROW_CARDS)
        return 10;
    return CGameConnection::GetRequestTimeout(requestId);
}

void CCardGameConnection::GetReplyText(CString& text, std::int32_t code)
{
    CGameConnection::GetReplyText(text, code);
}

// From here to ApplyTableEnterRecord, five virtual hooks reach the application object. Each copes
// with its absence by a neutral answer: 0, false, an empty string or no action.
int CCardGameConnection::GetChairUserId(int chair)
{
    CGameApp* app = GetGameApp();
    return app ? app->GetChairUserId(chair) : 0;
}

bool CCardGameConnection::IsChairMember(int chair)
{
    CGameApp* app = GetGameApp();
    return app && app->IsMemberUser(app->GetChairUserId(chair));
}

CString CCardGameConnection::GetOwnDisplayName()
{
    CGameApp* app = GetGameApp();
    // The own chair comes from the request context, the same source as the heads of outgoing
    // records.
    return app ? app->GetChairDisplayName(GetRequestContext().head.chairNo) : CString();
}

void CCardGameConnection::SetJoinedRunningGame(bool joined)
{
    if (CGameApp* app = GetGameApp())
        app->SetJoinedRunningGame(joined ? TRUE : FALSE);
}

void CCardGameConnection::ApplyTableEnterRecord(const unsigned char* record, int length)
{
    if (CGameApp* app = GetGameApp())
        app->ApplyTableEnterRecord(record, length);
}

void CCardGameConnection::StoreTableData(const unsigned char* data, int length)
{
    // The framework gets the record first and unconditionally. The game state follows only if one
    // is set and the record is not empty, and a refusal there is logged without undoing the
    // framework's part.
    CGameConnection::StoreTableData(data, length);
    if (!m_state || !data || length <= 0)
        return;
    std::string error;
    if (!StoreTableRecord(m_state, data, length, &error))
        LogWrite("table record of %d bytes refused: %s", length, error.c_str());
}

// Result code and text end in locals that are dropped, so GetLastResult keeps describing the
// latest awaited request. The answer is SendRequest's own.
int CCardGameConnection::SendOneWay(std::int32_t requestId, const unsigned char* record, std::size_t size)
{
    CString text;
    std::int32_t result = 0;
    int length = static_cast<int>(size);
    return SendRequest(text, requestId, length, record, result, nullptr, 0);
}

// The caller starts with a null reply pointer and frees it with delete[] on every path, which is
// harmless if nothing came. Here length carries the request size in and the reply size out, so it
// is reported as 0 without a reply.
int CCardGameConnection::SendAwaited(std::int32_t requestId, const unsigned char* record, std::size_t size,
                                     unsigned char** reply, int* replyLength)
{
    CString text;
    std::int32_t result = 0;
    int length = static_cast<int>(size);
    const int replied = SendRequest(text, requestId, length, record, result, reply, 1);
    // Written even when no reply came, so that the code of an earlier request does not linger and
    // get judged with this one.
    m_lastResult = result;
    *replyLength = replied ? length : 0;
    return replied;
}

void CCardGameConnection::ShowMemberIcons()
{
    if (!m_panes.table)
        return;
    const int own = GetRequestContext().head.chairNo;
    for (int chair = 0; chair < kChairs; ++chair)
    {
        // Icons are placed by seat as seen from the own chair, so each chair number is mapped
        // first. Chairs of non-members are passed on as false rather than skipped.
        const int seat = ChairToSeat(own, chair);
        if (seat != NO_SEAT)
            m_panes.table->ShowMemberIcon(seat, IsChairMember(chair));
    }
}

int CCardGameConnection::EnterGame(CString& text)
{
    EnterRecord record;
    PlayerInfoRecord player;
    FillEnterRecord(&record);
    FillPlayerInfo(&player);
    // User id 0 means there is nobody to enter with: nothing is sent, m_lastResult stays as it was
    // and text explains the failure.
    if (record.userId == 0)
    {
        text = ResultCodeText(REQ_RESULT_NO_OBJECT);
        return 0;
    }
    const RequestContext context = GetRequestContext();
    // Sized for the longer form of the request and zeroed; length alone decides how much of it
    // goes out.
    unsigned char data[ENTER_REQUEST_WITH_PLAYER_SIZE] = {};
    WriteEnterRecord(data, record);
    int length = static_cast<int>(ENTER_RECORD_SIZE);
    // Only a random-seat room gets the player block, placed directly behind the enter record.
    // Elsewhere the first ENTER_RECORD_SIZE bytes are the whole request.
    if (context.randomSeatRoom)
    {
        std::memcpy(data + ENTER_RECORD_SIZE, player.m_bytes, ENTER_PLAYER_INFO_SIZE);
        length = static_cast<int>(ENTER_REQUEST_WITH_PLAYER_SIZE);
    }
    std::int32_t result = 0;
    unsigned char* reply = nullptr;
    const bool replied = SendRequest(text, REQ_ENTER_GAME, length, data, result, &reply, 1) != 0;
    m_lastResult = result;
    // Without a reply, length may still hold the request size, hence the 0. Everything the reply
    // calls for is decided here before any pane or state is touched.
    const CardGameEnterDecision decision =
        DecideCardGameEnter(replied, result, reply, replied ? Size(length) : 0, context.watching);
    if (decision.showMemberIcons)
        ShowMemberIcons();
    if (decision.armNoStartCountdown && m_panes.table)
        m_panes.table->ArmNoStartCountdown();
    if (decision.setJoinedRunningGame)
        SetJoinedRunningGame(decision.joinedRunningGame);
    // Goes through the virtual StoreTableData, so the framework and the game state both receive
    // the record.
    if (decision.storeTableData)
        StoreTableData(reply, length);
    if (decision.applyTableEnter)
        ApplyTableEnterRecord(reply, length);
    if (m_panes.table)
    {
        // These are plain chair numbers, not mapped to seats as the member icons are.
        for (const int chair : decision.readyChairs)
            m_panes.table->HighlightReadyChair(chair);
    }
    // Freed last because storing and applying still read from it.
    delete[] reply;
    return decision.ok ? 1 : 0;
}

// The caller supplies the finished head, which must hold HEAD_RECORD_SIZE bytes. SendOneWay is
// bypassed because it would swallow the text meant for the caller; emptying that text first leaves
// no stale message when a null head sends nothing.
int CCardGameConnection::SendStart(CString& text, const unsigned char* head)
{
    text.Empty();
    if (!head)
        return 0;
    std::int32_t result = 0;
    int length = static_cast<int>(HEAD_RECORD_SIZE);
    return SendRequest(text, REQ_START, length, head, result, nullptr, 0);
}

int CCardGameConnection::SendTableEntered()
{
    unsigned char record[HEAD_RECORD_SIZE];
    WriteHeadRecord(record, GetRequestContext().head);
    return SendOneWay(REQ_TABLE_ENTERED, record, sizeof record);
}

int CCardGameConnection::SendThrow(const int* cards, int* returned, int* nextChair, int* leadFlag)
{
    // The copy keeps the machine id alive while its c_str() is in use.
    const RequestContext context = GetRequestContext();
    const std::vector<unsigned char> record =
        WriteThrowRequest(MakeOwnThrow(context.head, context.machineId.c_str(), cards));
    unsigned char* reply = nullptr;
    int length = 0;
    const int replied = SendAwaited(REQ_THROW_CARDS, record.data(), record.size(), &reply, &length);
    const TurnDecision decision = DecideThrowReply(replied != 0, m_lastResult, reply, Size(length));
    // The decision is used after this, so its turn and cards must be held by value and not point
    // into the reply.
    delete[] reply;
    if (decision.refusedWithCards && returned)
    {
        // Clearing all entries first gives the padding: three refused cards fill entries 0 to 2
        // and leave 3 to 40 at -1. The decision must not hold more than THROW_MAX_CARDS cards.
        std::fill(returned, returned + THROW_MAX_CARDS, -1);
        std::copy(decision.refusedCards.begin(), decision.refusedCards.end(), returned);
    }
    return TakeTurn(decision, nextChair, leadFlag);
}

int CCardGameConnection::SendPass(int* nextChair, int* leadFlag)
{
    const RequestContext context = GetRequestContext();
    unsigned char record[ACTION_RECORD_SIZE];
    // The acting player is named separately from the head. Here both are the own user and chair;
    // in SendAutoPass they can differ.
    WriteActionRecord(record, MakeActionRecord(context.head, context.head.userId, context.head.chairNo,
                                               context.machineId.c_str()));
    unsigned char* reply = nullptr;
    int length = 0;
    const int replied = SendAwaited(REQ_PASS, record, sizeof record, &reply, &length);
    const TurnDecision decision = DecidePassReply(replied != 0, m_lastResult, reply, Size(length));
    delete[] reply;
    return TakeTurn(decision, nextChair, leadFlag);
}

void CCardGameConnection::SendAutoThrow(int chair)
{
    const RequestContext context = GetRequestContext();
    ThrowRequest request;
    // The head stays the sender's while the action names the late player's user and chair. The
    // request's card part keeps its defaults, as no cards are chosen here.
    request.action = MakeAutoAction(context.head, context.machineId.c_str(), GetChairUserId(chair), chair);
    const std::vector<unsigned char> record = WriteThrowRequest(request);
    SendOneWay(REQ_THROW_CARDS, record.data(), record.size());
}

void CCardGameConnection::SendAutoPass(int chair)
{
    const RequestContext context = GetRequestContext();
    unsigned char record[ACTION_RECORD_SIZE];
    WriteActionRecord(record, MakeAutoAction(context.head, context.machineId.c_str(), GetChairUserId(chair), chair));
    SendOneWay(REQ_PASS, record, sizeof record);
}

int CCardGameConnection::SendWatchRequest()
{
    unsigned char record[HEAD_RECORD_SIZE];
    WriteHeadRecord(record, GetRequestContext().head);
    return SendOneWay(REQ_WATCH_REQUEST, record, sizeof record);
}

int CCardGameConnection::SendWatchPermission(int watcherUserId, int allow)
{
    WatchPermissionRecord permission;
    permission.head = GetRequestContext().head;
    permission.watcherUserId = watcherUserId;
    // Any nonzero value goes out as exactly 1; SendQuitReply does the same with its answer.
    permission.allow = allow ? 1 : 0;
    unsigned char record[WATCH_PERMISSION_SIZE];
    WriteWatchPermission(record, permission);
    return SendOneWay(REQ_SET_WATCH_PERMISSION, record, sizeof record);
}

int CCardGameConnection::RequestGameTableInfo()
{
    unsigned char record[HEAD_RECORD_SIZE];
    WriteHeadRecord(record, GetRequestContext().head);
    unsigned char* reply = nullptr;
    int length = 0;
    const int replied = SendAwaited(REQ_TABLE_DATA, record, sizeof record, &reply, &length);
    int stored = 0;
    // A reply alone is not enough: the code must be OK and the record non-empty, otherwise nothing
    // is stored and the answer is 0.
    if (replied && m_lastResult == REQ_RESULT_OK && reply && length > 0)
    {
        std::string error;
        stored = StoreTableRecord(m_state, reply, length, &error) ? 1 : 0;
        // With no game state set, nothing is logged.
        if (m_state && !stored)
            LogWrite("table record of %d bytes refused: %s", length, error.c_str());
        // The base version is named explicitly because the override would store the record in the
        // game state a second time. Unlike there, the framework sees it only once the game state
        // has accepted it.
        if (stored)
            CGameConnection::StoreTableData(reply, length);
    }
    delete[] reply;
    return stored;
}

int CCardGameConnection::SendQuitRequest(const char* reason)
{
    QuitRequestRecord quit;
    quit.head = GetRequestContext().head;
    // A null reason goes out as an empty one, since a string must not be made from null.
    quit.reason = reason ? reason : "";
    unsigned char record[QUIT_REQUEST_SIZE];
    WriteQuitRequest(record, quit);
    return SendOneWay(REQ_QUIT_REQUEST, record, sizeof record);
}

int CCardGameConnection::SendQuitReply(int requesterUserId, int agree)
{
    QuitReplyRecord quit;
    quit.head = GetRequestContext().head;
    quit.requesterUserId = requesterUserId;
    quit.agree = agree ? 1 : 0;
    unsigned char record[QUIT_REPLY_SIZE];
    WriteQuitReply(record, quit);
    return SendOneWay(REQ_QUIT_REPLY, record, sizeof record);
}

int CCardGameConnection::SendTimeoutReport(int flag, int chair)
{
    if (chair < 0 || chair >= kChairs)
        return 0;
    TimeoutReportRecord report;
    report.head = GetRequestContext().head;
    // The head keeps the own user but carries the reported chair: sent from chair 0 about chair 2,
    // it says 2. OnPlayerTimedOut looks up the name by this field.
    report.head.chairNo = chair;
    report.flag = flag;
    unsigned char record[TIMEOUT_REPORT_SIZE];
    WriteTimeoutReport(record, report);
    return SendOneWay(REQ_TIMEOUT_REPORT, record, sizeof record);
}

int CCardGameConnection::SendOnlineStatus(int status)
{
    OnlineStatusRecord online;
    online.head = GetRequestContext().head;
    online.status = status;
    unsigned char record[ONLINE_STATUS_SIZE];
    WriteOnlineStatus(record, online);
    return SendOneWay(REQ_ONLINE_STATUS, record, sizeof record);
}

int CCardGameConnection::SendMemberNotice()
{
    MemberNoticeRecord notice;
    notice.head = GetRequestContext().head;
    notice.name = GetOwnDisplayName().GetString();
    unsigned char record[MEMBER_NOTICE_SIZE];
    WriteMemberNotice(record, notice);
    return SendOneWay(REQ_MEMBER_NOTICE, record, sizeof record);
}

int CCardGameConnection::SendCheckInSilver(int amount)
{
    CheckInSilverRecord checkIn;
    checkIn.head = GetRequestContext().head;
    checkIn.amount = amount;
    unsigned char record[CHECK_IN_SILVER_SIZE];
    WriteCheckInSilver(record, checkIn);
    // The check-in amount travels under the id that, coming from the server, announces level and
    // score.
    return SendOneWay(REQ_LEVEL_SCORE, record, sizeof record);
}
