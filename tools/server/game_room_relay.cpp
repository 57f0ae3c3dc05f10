// What clients tell each other through the table: watch requests and
// permissions, quit requests and replies, time-outs, presence, the member
// notice and the check-in bonus (game_room_member.cpp). What goes out names the sender's own seat,
// never what the request claims.
#include "tools/server/game_room.h"

#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_req_ids.h"
#include "tools/server/server_connection.h"

namespace
{
// The buffer starts zero-filled and fill gets only its address, so size must be the fixed size of
// the record that fill writes.
template <typename Fill>
std::string Record(std::size_t size, Fill fill)
{
    std::string body(size, '\0');
    fill(reinterpret_cast<unsigned char*>(&body[0]));
    return body;
}
}  // namespace

// The reply is empty on each path, so the sender is never told of a refusal. A request dropped for
// the sender's role or the state of play breaks out silently; a reader or AddCheckInSilver that
// leaves text in error gets it logged after the switch.
GameReply CGameRoom::Relay(int member, std::int32_t id, const unsigned char* body, std::size_t size,
                           GameNotices* out)
{
    const Member* m = Find(member);
    if (!m)
        return GameReply();
    RequestHead own;
    own.userId = m->userId;
    own.roomId = m_roomId;
    own.tableNo = m_tableNo;
    own.chairNo = m->chair;
    std::string error;
    CCardGameRules& rules = m_table->Rules();
    switch (id)
    {
    case REQ_TABLE_ENTERED:
        SendMemberSwitches(member, out);
        break;
    case REQ_WATCH_REQUEST:
        if (!m->watching)
            break;
        // A watcher carries the chair being watched, so SeatOf leads to the player whose
        // permission is wanted. Key 0 is an automatic player, which has no client to ask.
        if (const Member* player = SeatOf(m->chair))
        {
            if (player->key != 0)
                out->push_back(GameNotice{player->key, REQ_WATCH_REQUEST, HeadRecordOf(*m)});
        }
        break;
    case REQ_SET_WATCH_PERMISSION:
    {
        WatchPermissionRecord permission;
        if (m->watching || !ReadWatchPermission(body, size, &permission, &error))
            break;
        permission.head = own;
        ToAll(REQ_WATCH_PERMISSION_CHANGED,
              Record(WATCH_PERMISSION_SIZE, [&](unsigned char* p) { WriteWatchPermission(p, permission); }), out,
              member);
        // A withdrawn permission, or one given while no game runs, ends with the announcement; the
        // hand is shown only when there is one in play.
        if (!permission.allow || !(rules.GetStatus() & TS_PLAYING))
            break;
        HandShownNotice shown;
        shown.chair = m->chair;
        int cards[CARD_LIST_SIZE];
        rules.GetChairCards(m->chair, cards, CARD_LIST_SIZE);
        // Empty places in the card list are skipped, and the hand stops at HAND_LIST_SIZE cards.
        for (int card : cards)
            if (card != NO_CARD && shown.cards.size() < static_cast<std::size_t>(HAND_LIST_SIZE))
                shown.cards.push_back(card);
        const std::vector<unsigned char> bytes = WriteHandShown(shown);
        for (const Member& watcher : m_members)
        {
            // The whole table hears of the permission, but the cards go only to the named user,
            // and only where that user watches this very chair.
            if (watcher.key != 0 && watcher.watching && watcher.userId == permission.watcherUserId &&
                watcher.chair == m->chair)
                out->push_back(GameNotice{watcher.key, REQ_HAND_SHOWN, std::string(bytes.begin(), bytes.end())});
        }
        break;
    }
    case REQ_QUIT_REQUEST:
    {
        QuitRequestRecord quit;
        if (m->watching || !ReadQuitRequest(body, size, &quit, &error))
            break;
        quit.head = own;
        ToAll(REQ_QUIT_REQUEST, Record(QUIT_REQUEST_SIZE, [&](unsigned char* p) { WriteQuitRequest(p, quit); }), out,
              member);
        break;
    }
    case REQ_QUIT_REPLY:
    {
        QuitReplyRecord reply;
        if (m->watching || !ReadQuitReply(body, size, &reply, &error))
            break;
        reply.head = own;
        ToAll(REQ_QUIT_REPLY, Record(QUIT_REPLY_SIZE, [&](unsigned char* p) { WriteQuitReply(p, reply); }), out,
              member);
        break;
    }
    case REQ_TIMEOUT_REPORT:
    {
        TimeoutReportRecord report;
        if (m->watching || !ReadTimeoutReport(body, size, &report, &error))
            break;
        // Only the chair that is on turn can be late.
        if (!(rules.GetStatus() & TS_PLAYING) || report.head.chairNo != rules.GetCurrentChair())
            break;
        // The late chair has to be kept before own replaces the head. If chair 0 reports chair 2,
        // the notice carries the user id of chair 0 and chair number 2.
        const int late = report.head.chairNo;
        report.head = own;
        report.head.chairNo = late;
        ToAll(REQ_TIMEOUT_REPORT,
              Record(TIMEOUT_REPORT_SIZE, [&](unsigned char* p) { WriteTimeoutReport(p, report); }), out, member);
        break;
    }
    case REQ_ONLINE_STATUS:
    {
        OnlineStatusRecord online;
        if (m->watching || !ReadOnlineStatus(body, size, &online, &error))
            break;
        online.head = own;
        ToAll(REQ_ONLINE_STATUS, Record(ONLINE_STATUS_SIZE, [&](unsigned char* p) { WriteOnlineStatus(p, online); }),
              out, member);
        break;
    }
    case REQ_MEMBER_NOTICE:
    {
        MemberNoticeRecord notice;
        // Watchers need no check here, since TakeMemberNotice ignores them itself.
        if (ReadMemberNotice(body, size, &notice, &error))
            TakeMemberNotice(member, notice);
        break;
    }
    case REQ_LEVEL_SCORE:
    {
        CheckInSilverRecord checkIn;
        // AddCheckInSilver checks role, amount and seat. Its result is dropped because no reply
        // goes back; an amount of 0 or 100001 leaves a text for the log below, while a watcher's
        // request leaves none.
        if (ReadCheckInSilver(body, size, &checkIn, &error))
            AddCheckInSilver(*m, checkIn, &error);
        break;
    }
    default:
        break;
    }
    if (!error.empty())
        ServerLog("table %d: request %d from user %d refused: %s", m_tableNo, id, m->userId, error.c_str());
    return GameReply();
}
