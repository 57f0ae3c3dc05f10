/*
 * Connects each client connection to the game tables: a session takes the requests that belong to
 * the game, hands them to its table's room and turns the outcome into an answer and notices.
 * Entering, leaving and the playing query also pass through the framework, whose verdict decides
 * whether the session's table changes on entering. Rooms, senders and options are shared by the
 * sessions and the automatic players' thread, so they are touched only under g_gameLock. Notices
 * for others are sent at once through their senders, while the asker's own follow its reply.
 */
#include "tools/server/game_session.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include "framework/net/common/action_record.h"
#include "framework/net/common/enter_record.h"
#include "framework/net/common/request_ids.h"
#include "framework/net/common/result_codes.h"
#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_req_ids.h"
#include "support/ini_file.h"
#include "tools/server/server_connection.h"

namespace
{

// Every game table and every session's sender, under one lock: notices go
// from one connection's thread to the others.
std::mutex g_gameLock;
// A room copies its part when it is created, so a later change reaches new tables only; the bot
// delay is read afresh on each pass of RunBots.
GameServerOptions g_options;
// Keyed by room id, then table number. A room appears with the first accepted enter and goes when
// its last client leaves.
std::map<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<CGameRoom>> g_rooms;
// Keyed by session key. Stop removes the entry, after which notices for that key are dropped.
std::map<int, NoticeSender> g_senders;
// Keys start at 1 because 0 marks an automatic player in a room and stands for "no asking client"
// in RunBots.
int g_nextKey = 1;
// Connections of persons who entered a table, still open.
int g_present = 0;
std::function<void()> g_end;

// The cut to 32 bits makes the value wrap after about 49.7 days, so only differences between two
// readings mean anything.
std::uint32_t NowMs()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Notices for other clients go out at once; the asking client's own wait in
// after until its reply is out.
void Deliver(GameNotices& notices, int self, GameNotices* after)
{
    // The caller holds g_gameLock, and the senders run under it, so a sender must not call back
    // into a session: the mutex is not recursive.
    for (GameNotice& notice : notices)
    {
        if (notice.member == self && after)
        {
            after->push_back(std::move(notice));
            continue;
        }
        const auto sender = g_senders.find(notice.member);
        if (sender != g_senders.end())
            sender->second(notice.id, notice.body);
    }
    notices.clear();
}

// The automatic players' moves, each after its thinking time.
void RunBots()
{
    for (;;)
    {
        // Copied out under the lock because the sleep below needs it after the lock is released;
        // sleeping outside the lock lets client requests in between passes.
        std::uint32_t delay = 0;
        {
            std::lock_guard<std::mutex> hold(g_gameLock);
            delay = g_options.botDelayMs;
            const std::uint32_t now = NowMs();
            for (auto& room : g_rooms)
            {
                GameNotices out;
                if (room.second->StepBot(now, delay, &out))
                    Deliver(out, 0, nullptr);
            }
        }
        // The poll is finer for short delays: a delay of 20 ms or more is checked every 10 ms, one
        // of 19 or 0 every 2 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(delay >= 20 ? 10 : 2));
    }
}

FrameworkAnswer ToAnswer(const GameReply& reply)
{
    FrameworkAnswer answer;
    answer.reply = reply.reply;
    answer.code = reply.code;
    answer.body = reply.body;
    return answer;
}

// "id,id,..."
std::vector<std::int32_t> ReadMemberIds(const std::string& text)
{
    // An item that is empty or not a number parses as 0 and is skipped, so "12,,x,7" gives 12 and
    // 7.
    std::vector<std::int32_t> ids;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ','))
        if (const long id = std::strtol(item.c_str(), nullptr, 10))
            ids.push_back(static_cast<std::int32_t>(id));
    return ids;
}

}  // namespace

GameServerOptions ReadGameSettings(const std::string& path)
{
    CIniFile file;
    file.Load(path);
    GameServerOptions o;
    o.enabled = file.GetInt("Game", "Enabled", 0) != 0;
    o.room.bots = file.GetInt("Game", "Bots", 0);
    o.room.roundIsGame = file.GetInt("Game", "RoundIsGame", 0) != 0;
    o.room.setPoints = file.GetInt("Game", "SetPoints", SET_WINNING_POINTS);
    o.room.roundRecord = file.GetString("Game", "RoundRecord", "");
    o.room.seed = static_cast<std::uint64_t>(file.GetInt("Game", "Seed", 1));
    const int delay = file.GetInt("Game", "BotDelayMs", static_cast<int>(o.botDelayMs));
    // Negative values are caught before the cast; -5 would otherwise become a delay of 4294967291
    // ms.
    o.botDelayMs = delay < 0 ? 0 : static_cast<std::uint32_t>(delay);
    o.advertUrl = file.GetString("Game", "AdvertUrl", "");
    const int slow = file.GetInt("Game", "SlowMoveMs", 0);
    o.room.slowMoveMs = slow < 0 ? 0 : static_cast<std::uint32_t>(slow);
    o.endWhenAllLeft = file.GetInt("Game", "EndWhenAllLeft", 0) != 0;
    // The rooms read the member switches from this same file.
    o.room.serverSettings = path;
    o.room.members = ReadMemberIds(file.GetString("Game", "Members", ""));
    return o;
}

void SetGameServerOptions(const GameServerOptions& options)
{
    {
        std::lock_guard<std::mutex> hold(g_gameLock);
        g_options = options;
    }
    // The options are stored first, so the new thread finds them on its first pass. However often
    // options are set, one thread at most is started, and it runs until the process ends.
    static std::once_flag started;
    if (options.enabled && options.room.bots > 0)
        std::call_once(started, [] { std::thread(RunBots).detach(); });
}

void SetGameEndHandler(std::function<void()> end)
{
    std::lock_guard<std::mutex> hold(g_gameLock);
    g_end = std::move(end);
}

CGameSession::CGameSession(NoticeSender send) : m_send(std::move(send))
{
    std::lock_guard<std::mutex> hold(g_gameLock);
    m_key = g_nextKey++;
    g_senders[m_key] = m_send;
}

CGameSession::~CGameSession()
{
    Stop();
}

// May run more than once, as the destructor calls it too: a second run finds no table, no sender
// and m_entered false, so the person is not counted out twice.
void CGameSession::Stop()
{
    std::function<void()> end;
    {
        std::lock_guard<std::mutex> hold(g_gameLock);
        GameNotices out;
        LeaveRoom(&out);
        // The sender goes before delivery, so the others hear of the departure and nothing is sent
        // to the closing connection itself.
        g_senders.erase(m_key);
        Deliver(out, m_key, nullptr);
        // The count drops only for a session that once entered. With two such connections, the
        // first to stop takes it from 2 to 1 and the second to 0, which ends the server if the
        // option is set.
        if (m_entered && --g_present == 0 && g_options.endWhenAllLeft)
        {
            AppendRecordLine(g_options.room.roundRecord, "end");
            ServerLog("every person who entered has gone: the server ends");
            // Only copied here and called after the lock is released, so the handler may itself
            // stop sessions, which takes the lock.
            end = g_end;
        }
        m_entered = false;
    }
    if (end)
        end();
}

// A table number of -1 means at no table, which makes a repeated call harmless. Automatic players
// alone do not keep a room alive.
void CGameSession::LeaveRoom(GameNotices* out)
{
    if (m_tableNo < 0)
        return;
    const auto room = g_rooms.find({m_roomId, m_tableNo});
    if (room != g_rooms.end())
    {
        room->second->Leave(m_key, out);
        if (!room->second->HasClients())
            g_rooms.erase(room);
    }
    m_tableNo = -1;
}

FrameworkAnswer CGameSession::Enter(const unsigned char* body, std::size_t length, CFrameworkSession& framework,
                                    GameNotices* out)
{
    FrameworkAnswer answer;
    if (length < ENTER_RECORD_SIZE)
    {
        framework.Answer(REQ_ENTER_GAME, body, length, &answer);
        return answer;
    }
    const EnterRecord record = ReadEnterRecord(body);
    const auto key = std::make_pair(record.roomId, record.tableNo);
    const auto existing = g_rooms.find(key);
    // Asked before the framework, so that a refused chair leaves the framework's own seating
    // untouched.
    if (!record.watching && existing != g_rooms.end() && record.chairNo >= 0 && record.chairNo < 4 &&
        !existing->second->CanTake(record.chairNo))
    {
        answer.reply = true;
        answer.code = REQ_RESULT_ENTER_FAILED2;   // an automatic player plays there
        return answer;
    }
    framework.Answer(REQ_ENTER_GAME, body, length, &answer);
    if (answer.code != REQ_RESULT_ENTERED)
        return answer;
    // The old table is left only once the framework has accepted, so a failed enter changes
    // nothing. It must also come before the lookup below: entering the same table again may erase
    // that room, and the reference would then dangle.
    LeaveRoom(out);
    std::unique_ptr<CGameRoom>& room = g_rooms[key];
    if (!room)
    {
        GameRoomOptions options = g_options.room;
        // Tables of one room get different seeds: a seed of 1 gives 4 at table 3.
        options.seed += static_cast<std::uint64_t>(record.tableNo);
        room.reset(new CGameRoom(record.roomId, record.tableNo, options));
    }
    room->SetNow(NowMs());
    m_userId = record.userId;
    m_roomId = record.roomId;
    m_tableNo = record.tableNo;
    // Counts connections, not enters; moving to another table adds nothing, and leaving a table
    // does not lower the count.
    if (!m_entered)
        ++g_present;
    m_entered = true;
    return ToAnswer(room->Enter(m_key, record.userId, record.chairNo, record.watching != 0, out));
}

bool CGameSession::Answer(std::int32_t requestId, const unsigned char* body, std::size_t length,
                          CFrameworkSession& framework, const AnswerSender& send)
{
    // Held until send returns, so no other thread's notice can slip in between the reply and the
    // notices that follow it.
    std::lock_guard<std::mutex> hold(g_gameLock);
    FrameworkAnswer answer;
    GameNotices after;
    if (!Play(requestId, body, length, framework, &answer, &after))
        return false;
    send(answer, after);
    return true;
}

// The result says whether the request was the game's, not whether it succeeded; true with
// answer->reply false means it was taken and nothing goes back.
bool CGameSession::Play(std::int32_t requestId, const unsigned char* body, std::size_t length,
                        CFrameworkSession& framework, FrameworkAnswer* answer, GameNotices* after)
{
    if (!g_options.enabled)
        return false;
    *answer = FrameworkAnswer();
    GameNotices out;
    switch (requestId)
    {
    case REQ_ENTER_GAME:
        *answer = Enter(body, length, framework, &out);
        Deliver(out, m_key, after);
        return true;
    case REQ_QUERY_PLAYING:
    {
        // A player at a table whose game runs is told so, whatever the
        // framework's settings say: leaving then asks first.
        framework.Answer(requestId, body, length, answer);
        const auto found = m_tableNo < 0 ? g_rooms.end() : g_rooms.find({m_roomId, m_tableNo});
        if (found != g_rooms.end() && found->second->IsPlaying() && found->second->IsSeated(m_key))
            answer->code = REQ_RESULT_GAME_IN_PROGRESS;
        return true;
    }
    case REQ_LEAVE_GAME:
    case REQ_LEAVE_RANDOM_SEAT:
    {
        framework.Answer(requestId, body, length, answer);
        // A plain leave counts whatever the framework answers, but a random seat change gives up
        // the table only when the framework agreed. The record must also name this session's own
        // user.
        const bool left = requestId == REQ_LEAVE_GAME || answer->code == REQ_RESULT_OK;
        if (left && length >= ACTION_RECORD_SIZE && ReadActionRecord(body).actingUserId == m_userId)
            LeaveRoom(&out);
        Deliver(out, m_key, after);
        return true;
    }
    case REQ_START:
    case REQ_THROW_CARDS:
    case REQ_PASS:
    case REQ_TABLE_DATA:
    case REQ_TABLE_ENTERED:
    case REQ_WATCH_REQUEST:
    case REQ_SET_WATCH_PERMISSION:
    case REQ_QUIT_REQUEST:
    case REQ_QUIT_REPLY:
    case REQ_TIMEOUT_REPORT:
    case REQ_ONLINE_STATUS:
    case REQ_MEMBER_NOTICE:
    case REQ_LEVEL_SCORE:
        break;
    default:
        return false;
    }
    const auto found = m_tableNo < 0 ? g_rooms.end() : g_rooms.find({m_roomId, m_tableNo});
    if (found == g_rooms.end())
    {
        ServerLog("request %d from a client at no game table", requestId);
        // Of the requests that need a table, only these three get a failure reply; the others are
        // taken without one.
        if (requestId == REQ_THROW_CARDS || requestId == REQ_PASS || requestId == REQ_TABLE_DATA)
        {
            answer->reply = true;
            answer->code = REQ_RESULT_FAILED;
        }
        return true;
    }
    CGameRoom& room = *found->second;
    room.SetNow(NowMs());
    GameReply reply;
    switch (requestId)
    {
    case REQ_START: reply = room.Ready(m_key, body, length, &out); break;
    case REQ_THROW_CARDS: reply = room.Throw(m_key, body, length, &out); break;
    case REQ_PASS: reply = room.Pass(m_key, body, length, &out); break;
    case REQ_TABLE_DATA: reply = room.TableData(m_key); break;
    case REQ_TABLE_ENTERED:
        // Queued before Relay adds the member switches, so the client receives the advert address
        // first, both after its reply if there is one.
        if (!g_options.advertUrl.empty())
        {
            std::string notice(ADVERT_URL_NOTICE_SIZE, '\0');
            WriteAdvertUrl(reinterpret_cast<unsigned char*>(&notice[0]), g_options.advertUrl.c_str());
            out.push_back(GameNotice{m_key, REQ_ADVERT_URL, notice});
        }
        reply = room.Relay(m_key, requestId, body, length, &out);
        break;
    default: reply = room.Relay(m_key, requestId, body, length, &out); break;
    }
    *answer = ToAnswer(reply);
    Deliver(out, m_key, after);
    return true;
}
