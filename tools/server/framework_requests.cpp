/*
 * Answers the framework's requests for one client and passes chat and calls between clients at the
 * same table. Each CFrameworkSession puts itself in one process-wide list when constructed, and
 * Stop takes it out; other sessions read its user, table and chair and, on a leave, clear its
 * seat. Answer hands each request id to its handler, and Enter must have succeeded before Leave,
 * Relay or CallPlayer act on a request. One mutex covers the list, the settings and the seats; it
 * is not recursive, so code that holds it must not call a handler that takes it.
 */
#include "tools/server/framework_requests.h"

#include <algorithm>
#include <mutex>

#include "framework/net/common/action_record.h"
#include "framework/net/common/chat_record.h"
#include "framework/net/common/enter_record.h"
#include "framework/net/common/request_head.h"
#include "framework/net/common/request_ids.h"
#include "framework/net/common/result_codes.h"
#include "framework/net/common/small_records.h"
#include "framework/net/common/version_reply.h"
#include "support/ini_file.h"
#include "support/le_int32.h"
#include "tools/server/server_connection.h"
#include "tools/server/table_players.h"

namespace
{

const std::int32_t kChairs = 4;
const std::size_t kMaxWatchers = 64;

// Every session of the process, under one lock: seats, watchers and relays
// are looked up across connections.
std::mutex g_lock;
// Plain pointers, not owned: a session is listed from its constructor until Stop.
std::vector<CFrameworkSession*> g_sessions;
FrameworkSettings g_settings;

std::string IntBody(std::int32_t value)
{
    std::string body(4, '\0');
    PutInt32LE(reinterpret_cast<unsigned char*>(&body[0]), value);
    return body;
}

// Setting reply is what separates an answer from silence: a default FrameworkAnswer sends nothing
// back.
FrameworkAnswer Reply(std::int32_t code, std::string body = std::string())
{
    FrameworkAnswer answer;
    answer.reply = true;
    answer.code = code;
    answer.body = std::move(body);
    return answer;
}

}  // namespace

FrameworkSettings ReadFrameworkSettings(const std::string& path)
{
    CIniFile file;
    file.Load(path);
    FrameworkSettings s;
    s.versionMajor = file.GetInt("Framework", "VersionMajor", s.versionMajor);
    s.versionMinor = file.GetInt("Framework", "VersionMinor", s.versionMinor);
    s.enterRefusal = file.GetInt("Framework", "EnterRefusal", s.enterRefusal);
    // Any number other than 0 counts as playing.
    s.playing = file.GetInt("Framework", "Playing", 0) != 0;
    s.roomOptions = file.GetInt("Framework", "RoomOptions", s.roomOptions);
    s.leaveSeatCode = file.GetInt("Framework", "LeaveSeatCode", s.leaveSeatCode);
    s.leaveSeatWait = file.GetInt("Framework", "LeaveSeatWait", s.leaveSeatWait);
    return s;
}

// Replaces the settings for the whole process under the lock the handlers read them with, so no
// request sees half a change. Clients already seated stay seated.
void SetFrameworkSettings(const FrameworkSettings& settings)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_settings = settings;
}

CFrameworkSession::CFrameworkSession(NoticeSender send) : m_send(std::move(send))
{
    std::lock_guard<std::mutex> hold(g_lock);
    // Other sessions can send through m_send as soon as the lock is released, so it is set before
    // this, in the initializer list.
    g_sessions.push_back(this);
}

CFrameworkSession::~CFrameworkSession()
{
    Stop();
}

// Once this returns, no other session can be in the middle of sending here, since the loops that
// call m_send hold the same lock. A second call finds nothing to erase, so the destructor may
// follow an explicit Stop.
void CFrameworkSession::Stop()
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_sessions.erase(std::remove(g_sessions.begin(), g_sessions.end(), this), g_sessions.end());
}

bool CFrameworkSession::Answer(std::int32_t requestId, const unsigned char* body, std::size_t length,
                               FrameworkAnswer* answer)
{
    *answer = FrameworkAnswer();
    switch (requestId)
    {
    case REQ_CHECK_VERSION:
    {
        std::string reply(VERSION_REPLY_SIZE, '\0');
        std::lock_guard<std::mutex> hold(g_lock);
        WriteVersionReply(reinterpret_cast<unsigned char*>(&reply[0]),
                          VersionReply{g_settings.versionMajor, g_settings.versionMinor});
        *answer = Reply(REQ_RESULT_OK, reply);
        return true;
    }
    case REQ_ENTER_GAME:
        *answer = Enter(body, length);
        return true;
    case REQ_QUERY_PLAYING:
    {
        // The room options go out with either code.
        std::lock_guard<std::mutex> hold(g_lock);
        *answer = Reply(g_settings.playing ? REQ_RESULT_GAME_IN_PROGRESS : REQ_RESULT_OK,
                        IntBody(g_settings.roomOptions));
        return true;
    }
    case REQ_LEAVE_GAME:
        // Handled without an answer: true is returned while the answer keeps its default, even
        // when the record is dropped. Chat, calls and the pulse work the same way.
        Leave(body, length);
        return true;
    case REQ_LEAVE_RANDOM_SEAT:
    {
        std::lock_guard<std::mutex> hold(g_lock);
        // The seat is given up only when the configured code is OK; with another code the client
        // stays at its table.
        const std::int32_t code = g_settings.leaveSeatCode;
        *answer = Reply(code, code == REQ_RESULT_MUST_WAIT ? IntBody(g_settings.leaveSeatWait) : std::string());
        if (code == REQ_RESULT_OK)
            m_tableNo = m_chairNo = -1;
        return true;
    }
    case REQ_TABLE_DATA:
        *answer = Reply(REQ_RESULT_OK);
        return true;
    case REQ_CHAT:
    case REQ_CHAT_NO_ECHO:
        Relay(requestId, body, length);
        return true;
    case REQ_CALL_PLAYER:
        CallPlayer(body, length);
        return true;
    case REQ_PULSE:
        // ReadPulseRecord is given no length, so a short body has to be turned away first.
        if (length < PULSE_RECORD_SIZE)
        {
            ServerLog("pulse of %zu bytes dropped", length);
            return true;
        }
        {
            const PulseRecord pulse = ReadPulseRecord(body);
            ServerLog("pulse from user %d: average %d ms, maximum %d ms", pulse.userId, pulse.averageMs,
                      pulse.maximumMs);
        }
        return true;
    case REQ_TOOL_TABLE_PLAYERS:
        *answer = TablePlayers(body, length);
        return true;
    default:
        return false;
    }
}

FrameworkAnswer CFrameworkSession::TablePlayers(const unsigned char* body, std::size_t length) const
{
    if (length < TABLE_PLAYERS_REQUEST_SIZE)
        return Reply(REQ_RESULT_FAILED);
    const std::int32_t roomId = GetInt32LE(body);
    const std::int32_t tableNo = GetInt32LE(body + 4);
    std::vector<TablePlayer> players;
    std::lock_guard<std::mutex> hold(g_lock);
    for (const CFrameworkSession* session : g_sessions)
    {
        // A session that left keeps its user id but has table -1, so without the test on m_tableNo
        // a request for table -1 would list it. Users beyond TABLE_PLAYERS_MAX are left out
        // without an error.
        if (session->m_userId != 0 && session->m_tableNo >= 0 && session->m_roomId == roomId &&
            session->m_tableNo == tableNo && players.size() < TABLE_PLAYERS_MAX)
            players.push_back(TablePlayer{session->m_userId, session->m_chairNo, session->m_watching ? 1 : 0});
    }
    ServerLog("table %d of room %d: %zu users reported", tableNo, roomId, players.size());
    return Reply(REQ_RESULT_OK, WriteTablePlayers(players));
}

// The test on m_tableNo keeps two sessions without a table, both at -1, from counting as
// neighbours. A seated session is at its own table, so loops that use this include the sender.
// Call it with g_lock held.
bool CFrameworkSession::AtTableOf(const CFrameworkSession& other) const
{
    return m_tableNo >= 0 && m_roomId == other.m_roomId && m_tableNo == other.m_tableNo;
}

FrameworkAnswer CFrameworkSession::Enter(const unsigned char* body, std::size_t length)
{
    if (length < ENTER_RECORD_SIZE)
    {
        ServerLog("enter request of %zu bytes refused", length);
        return Reply(REQ_RESULT_FAILED);
    }
    const EnterRecord record = ReadEnterRecord(body);
    std::lock_guard<std::mutex> hold(g_lock);
    // A configured refusal comes before the checks on the record, so even a malformed user or
    // chair gets this code.
    if (g_settings.enterRefusal != 0)
        return Reply(g_settings.enterRefusal);
    if (record.userId <= 0)
        return Reply(REQ_RESULT_AUTH_FAILED);
    // Refusing negative tables also keeps the loop below from matching sessions that have no
    // table.
    if (record.tableNo < 0 || record.chairNo < 0 || record.chairNo >= kChairs)
        return Reply(REQ_RESULT_ENTER_FAILED);

    // One pass over the other sessions finds a duplicate user or a taken chair at once and gathers
    // what the two watcher checks after it need. The session's own seat is skipped, so a client
    // may enter again or change chairs.
    std::size_t watchers = 0;
    bool tableHasPlayers = false;
    for (const CFrameworkSession* other : g_sessions)
    {
        if (other == this || other->m_roomId != record.roomId || other->m_tableNo != record.tableNo)
            continue;
        if (other->m_userId == record.userId)
            return Reply(REQ_RESULT_ENTER_FAILED3);   // the same user at this table twice
        if (other->m_watching)
            ++watchers;
        else
            tableHasPlayers = true;
        // A watcher names a chair too but does not occupy it, so watchers clash with nobody here.
        if (!record.watching && !other->m_watching && other->m_chairNo == record.chairNo)
            return Reply(REQ_RESULT_ENTER_FAILED2);   // the chair is someone else's
    }
    if (record.watching && !tableHasPlayers)
        return Reply(REQ_RESULT_GAME_NOT_READY);
    // With 64 watchers at the table the next one is refused; players do not count towards the
    // limit.
    if (record.watching && watchers >= kMaxWatchers)
        return Reply(REQ_RESULT_NO_WATCH_SEAT);

    // Nothing was changed before this point, so a refused enter leaves the session where it was.
    // The lock is held from the checks to here, or two clients could both find the same chair
    // free.
    m_userId = record.userId;
    m_roomId = record.roomId;
    m_tableNo = record.tableNo;
    m_chairNo = record.chairNo;
    m_watching = record.watching != 0;
    ServerLog("user %d entered table %d chair %d%s", m_userId, m_tableNo, m_chairNo,
              m_watching ? " watching" : "");
    return Reply(REQ_RESULT_ENTERED);
}

void CFrameworkSession::Leave(const unsigned char* body, std::size_t length)
{
    if (length < ACTION_RECORD_SIZE)
    {
        ServerLog("leave request of %zu bytes dropped", length);
        return;
    }
    const ActionRecord record = ReadActionRecord(body);
    std::lock_guard<std::mutex> hold(g_lock);
    // ownUserId names the sender and actingUserId the one who leaves; the sender must be the user
    // that Enter recorded.
    if (m_userId == 0 || record.ownUserId != m_userId)
    {
        ServerLog("leave for user %d from a client that is not user %d dropped", record.actingUserId,
                  record.ownUserId);
        return;
    }
    // The chair has to match as well, so a late report about a chair the user has since changed
    // does nothing.
    for (CFrameworkSession* session : g_sessions)
    {
        // Another player can be reported gone only by someone at the same table.
        if (session->m_userId == record.actingUserId && session->AtTableOf(*this) &&
            session->m_chairNo == record.actingChair)
        {
            ServerLog("user %d left table %d", session->m_userId, session->m_tableNo);
            // The session stays listed and keeps its user id, so it can enter again; table -1
            // takes it out of the AtTableOf matches.
            session->m_tableNo = session->m_chairNo = -1;
        }
    }
}

void CFrameworkSession::Relay(std::int32_t id, const unsigned char* body, std::size_t length)
{
    if (length < CHAT_RECORD_SIZE)
    {
        ServerLog("chat of %zu bytes dropped", length);
        return;
    }
    ChatRecord record = ReadChatRecord(body);
    std::lock_guard<std::mutex> hold(g_lock);
    if (m_userId == 0 || m_tableNo < 0 || record.head.userId != m_userId)
    {
        ServerLog("chat from a client not at a table, or in another's name, dropped");
        return;
    }
    // What goes out is rebuilt from the sender's seat, not taken from the request.
    record.head.roomId = m_roomId;
    record.head.tableNo = m_tableNo;
    record.head.chairNo = m_chairNo;
    std::string notice(CHAT_RECORD_SIZE, '\0');
    WriteChatRecord(reinterpret_cast<unsigned char*>(&notice[0]), record);
    // m_send runs with g_lock held, so a sender must not call back into a method that takes it.
    for (CFrameworkSession* session : g_sessions)
    {
        const bool self = session == this;
        // Both ids go out as REQ_CHAT. With A, B and C at a table, A's REQ_CHAT reaches B and C,
        // while his REQ_CHAT_NO_ECHO reaches A as well.
        if (session->AtTableOf(*this) && (!self || id == REQ_CHAT_NO_ECHO))
            session->m_send(REQ_CHAT, notice);
    }
}

void CFrameworkSession::CallPlayer(const unsigned char* body, std::size_t length)
{
    if (length < CALL_RECORD_SIZE)
    {
        ServerLog("call of %zu bytes dropped", length);
        return;
    }
    const RequestHead head = ReadRequestHead(body);
    // Read for the log alone: the notice goes to the whole table, the caller included, whoever is
    // called.
    const std::int32_t called = GetInt32LE(body + 16);
    std::lock_guard<std::mutex> hold(g_lock);
    if (m_userId == 0 || m_tableNo < 0 || head.userId != m_userId)
    {
        ServerLog("call from a client not at a table, or in another's name, dropped");
        return;
    }
    // The record goes out byte for byte, cut to CALL_RECORD_SIZE if the request was longer.
    std::string notice(reinterpret_cast<const char*>(body), CALL_RECORD_SIZE);
    for (CFrameworkSession* session : g_sessions)
    {
        if (session->AtTableOf(*this))
            session->m_send(REQ_CALL_PLAYER, notice);
    }
    ServerLog("user %d called user %d", m_userId, called);
}
