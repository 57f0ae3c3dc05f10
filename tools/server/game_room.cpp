/*
 * Runs one game table on the server, where clients and automatic players sit down, get ready,
 * throw and pass, while the rules held by CGameTable judge the moves. Ready, Throw and Pass check
 * the sender, change the rules table, add notices for the others to out and return the sender's
 * own reply. Client moves and StepBot's moves meet in PlayThrow and PlayPass, and a throw that
 * finishes the round leads to EndRound. m_members records who is here and NewTable rebuilds the
 * rules table from it, so the list must be changed before that call.
 */
#include "tools/server/game_room.h"

#include <algorithm>

#include <cstdio>
#include <cstring>

#include "framework/net/common/notify_ids.h"
#include "framework/net/common/result_codes.h"
#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_req_ids.h"
#include "rules/game_result_info.h"
#include "rules/game_start_info.h"
#include "records/game_table_info.h"
#include "support/le_int32.h"
#include "tools/selfplay/auto_player.h"
#include "tools/server/server_connection.h"

namespace
{

const int kChairs = 4;
const int kStartScore = 1000;
const int kStartDeposit = 10000;
const std::int32_t kBotUserBase = 90000000;
const int kPlayerRecordSize = 136;
const std::size_t kPlayerNameOffset = 36;
const std::size_t kPlayerNameSize = 32;

GameReply Reply(std::int32_t code, std::string body = std::string())
{
    GameReply reply;
    reply.reply = true;
    reply.code = code;
    reply.body = std::move(body);
    return reply;
}

// Hands fill a zeroed buffer of exactly size bytes, so fields it does not write go out as 0. fill
// runs before this returns, which is why the lambdas may capture locals by reference.
template <typename Fill>
std::string Record(int size, Fill fill)
{
    std::string body(static_cast<std::size_t>(size), '\0');
    fill(reinterpret_cast<unsigned char*>(&body[0]));
    return body;
}

std::string Bytes(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Skips NO_CARD wherever it stands instead of stopping there, so a list with gaps comes out closed
// up and in the same order.
std::vector<std::int32_t> CardsOf(const std::int32_t* list, int n)
{
    std::vector<std::int32_t> cards;
    for (int i = 0; i < n; ++i)
    {
        if (list[i] != NO_CARD)
            cards.push_back(list[i]);
    }
    return cards;
}

}  // namespace

CGameRoom::CGameRoom(std::int32_t roomId, std::int32_t tableNo, const GameRoomOptions& options)
    : m_roomId(roomId), m_tableNo(tableNo), m_options(options)
{
    // At least one chair is left for a client: bots = 9 becomes 3, and -1 becomes 0.
    m_options.bots = std::max(0, std::min(m_options.bots, kChairs - 1));
    NewTable();
}

// The room and its rules table each hold the time, so both are set together.
void CGameRoom::SetNow(std::uint32_t nowMs)
{
    m_nowMs = nowMs;
    m_table->Clock().Set(nowMs);
}

// Key 0 marks an automatic player, so asking for member 0 must find nobody rather than the first
// of them.
CGameRoom::Member* CGameRoom::Find(int member)
{
    for (Member& m : m_members)
        if (m.key == member && member != 0)
            return &m;
    return nullptr;
}

const CGameRoom::Member* CGameRoom::Find(int member) const
{
    return const_cast<CGameRoom*>(this)->Find(member);
}

const CGameRoom::Member* CGameRoom::SeatOf(int chair) const
{
    // A watcher carries the chair he watches; without the test on watching he would seem to sit
    // there.
    for (const Member& m : m_members)
        if (!m.watching && m.chair == chair)
            return &m;
    return nullptr;
}

bool CGameRoom::IsBot(int chair) const
{
    const Member* seat = SeatOf(chair);
    return seat && seat->key == 0;
}

bool CGameRoom::Playing() const
{
    return m_table->Rules().IsPlaying() != 0;
}

bool CGameRoom::HasClients() const
{
    for (const Member& m : m_members)
        if (m.key != 0)
            return true;
    return false;
}

bool CGameRoom::IsSeated(int member) const
{
    const Member* m = Find(member);
    return m && !m->watching;
}

// An automatic player gives up its chair only between rounds, because Enter then rebuilds the
// table and a running round would be lost. Enter does not ask this itself, so the answer is needed
// before it is called.
bool CGameRoom::CanTake(int chair) const
{
    const Member* seat = SeatOf(chair);
    return !seat || (seat->key == 0 && !Playing());
}

// A fresh rules table with everyone seated again: the start of the table, or
// after a player left.
void CGameRoom::NewTable()
{
    // Finished games move the seed on: seed 5 after two games gives 7, so the next table does not
    // start from the same seed.
    m_table.reset(new CGameTable(m_options.seed + m_games, m_options.roundIsGame ? CF_ROUND_IS_GAME : 0));
    m_table->Rules().SetSetWinningPoints(m_options.setPoints);
    UseServerSettings();
    // The new table comes with a clock of its own, which has to be given the room's time.
    m_table->Clock().Set(m_nowMs);
    for (int c = 0; c < kChairs; ++c)
        m_ready[c] = false;
    // Everyone starts again from the start score and deposit. Clients lose their readiness and
    // must send it again; automatic players are ready at once, both in m_ready, which MaybeStart
    // reads, and in the rules.
    for (const Member& m : m_members)
    {
        if (m.watching)
            continue;
        m_table->Seat(m.chair, m.userId, kStartScore, kStartDeposit, MemberFlagsOf(m.userId));
        if (m.key == 0)
        {
            m_ready[m.chair] = true;
            m_table->Rules().SetChairReady(m.chair);
        }
    }
}

namespace
{
// Chairs count from 0 but names from 1, so chair 0 is 电脑1.
std::string BotName(int chair)
{
    return "电脑" + std::to_string(chair + 1);
}

std::string Hex(const std::string& bytes)
{
    std::string hex;
    char two[3];
    // The unsigned type matters: where char is signed, byte e7 would widen to ffffffe7, and two
    // has room only for its leading "ff".
    for (unsigned char c : bytes)
    {
        std::snprintf(two, sizeof two, "%02x", c);
        hex += two;
    }
    return hex.empty() ? "-" : hex;
}

std::string Ints(const std::int32_t* values, int n)
{
    std::string list;
    for (int i = 0; i < n; ++i)
        list += (i ? "," : "") + std::to_string(values[i]);
    return list;
}
}  // namespace

std::string CGameRoom::SatDownRecord(const Member& member) const
{
    // The server's player record: user at 0, table at 12, chair at 16, name at
    // 36, silver at 84, score at 92; the figures the table settles from.
    const std::string name = BotName(member.chair);
    const CTableUser* seated = m_table->Rules().GetSeatUser(member.chair);
    // The table's figures are used only when the user it has in that chair is this member;
    // otherwise the start figures stand in.
    const bool known = seated && seated->userId == member.userId;
    return Record(kPlayerRecordSize, [&](unsigned char* p) {
        PutInt32LE(p + 0, member.userId);
        PutInt32LE(p + 12, m_tableNo);
        PutInt32LE(p + 16, member.chair);
        PutInt32LE(p + 84, known ? seated->deposit : kStartDeposit);
        PutInt32LE(p + 92, known ? seated->score : kStartScore);
        // At most 31 bytes are copied, so the zeroed 32-byte field always keeps its terminator.
        std::memcpy(p + kPlayerNameOffset, name.data(), std::min<std::size_t>(name.size(), kPlayerNameSize - 1));
    });
}

// Tops the table up to m_options.bots, lowest empty chair first. With two allowed and a client in
// chair 1, chairs 0 and 2 are filled and chair 3 stays open.
void CGameRoom::FillBots(GameNotices* out)
{
    int bots = 0;
    for (const Member& m : m_members)
        bots += m.key == 0 ? 1 : 0;
    for (int c = 0; c < kChairs && bots < m_options.bots; ++c)
    {
        if (SeatOf(c))
            continue;
        Member bot;
        // Table 1234, chair 2 gives 90000000 + 234 * 10 + 2 = 90002342. Tables 1000 apart get the
        // same ids.
        bot.userId = kBotUserBase + (m_tableNo % 1000) * 10 + c;
        bot.chair = c;
        m_members.push_back(bot);
        // This comes before SatDownRecord, which reads the player's figures back from the rules
        // table.
        m_table->Seat(c, bot.userId, kStartScore, kStartDeposit);
        m_ready[c] = true;
        m_table->Rules().SetChairReady(c);
        ++bots;
        ToAll(REQ_PLAYER_SAT_DOWN, SatDownRecord(bot), out);
        ServerLog("table %d: automatic player in chair %d", m_tableNo, c);
    }
}

GameReply CGameRoom::Enter(int member, std::int32_t userId, int chair, bool watching, GameNotices* out)
{
    if (!watching)
    {
        const Member* seat = SeatOf(chair);
        if (seat && seat->key == 0)
        {
            // The automatic player makes room.
            m_members.erase(std::remove_if(m_members.begin(), m_members.end(),
                                           [&](const Member& m) { return m.key == 0 && m.chair == chair; }),
                            m_members.end());
            // Rebuilding from the shortened list frees the chair in the rules as well. It also
            // resets the scores and the readiness of the clients already seated.
            NewTable();
        }
    }
    Member entered;
    entered.key = member;
    entered.userId = userId;
    entered.chair = chair;
    entered.watching = watching;
    // The newcomer must be listed before FillBots runs, so that his chair counts as taken and he
    // is among those it notifies.
    m_members.push_back(entered);
    if (!watching)
        m_table->Seat(chair, userId, kStartScore, kStartDeposit, MemberFlagsOf(userId));
    // The newcomer hears of the automatic players already there.
    for (const Member& m : m_members)
        if (m.key == 0)
            out->push_back(GameNotice{member, REQ_PLAYER_SAT_DOWN, SatDownRecord(m)});
    // Must follow the loop above: FillBots tells the newcomer too of the players it adds, so
    // running it first would announce those to him twice. With bots = 1, a client in chair 0 and
    // the automatic player's chair 1 just taken over, it seats a new one in chair 2.
    if (!watching)
        FillBots(out);

    // A running round is described as seen from the given chair, with a flag for a watcher;
    // between rounds the start information goes back instead.
    if (Playing())
    {
        return Reply(REQ_RESULT_ENTERED, Record(GAME_TABLE_INFO_SIZE, [&](unsigned char* p) {
                         m_table->Rules().FillGameTableInfo(p, GAME_TABLE_INFO_SIZE, chair, watching ? 1 : 0);
                     }));
    }
    return Reply(REQ_RESULT_ENTERED_WAITING, Record(START_INFO_SIZE, [&](unsigned char* p) {
                     m_table->Rules().FillStartInfo(p, START_INFO_SIZE);
                 }));
}

void CGameRoom::Leave(int member, GameNotices* out)
{
    const Member* m = Find(member);
    if (!m)
        return;
    // A copy, because the erase below moves or destroys the entry m points to.
    const Member left = *m;
    m_members.erase(std::remove_if(m_members.begin(), m_members.end(),
                                   [&](const Member& x) { return x.key == member; }),
                    m_members.end());
    // A watcher holds no seat, so the table goes on undisturbed.
    if (left.watching)
        return;
    RecordLine("left table=" + std::to_string(m_tableNo) + " chair=" + std::to_string(left.chair) +
               " user=" + std::to_string(left.userId));
    // Has to be asked before NewTable replaces the running round. The leaver is already off the
    // list and gets no notice.
    if (Playing())
    {
        GameAbortedNotice aborted;
        aborted.chair = left.chair;
        aborted.forced = 1;
        ToAll(REQ_GAME_ABORTED, Record(GAME_ABORTED_SIZE, [&](unsigned char* p) { WriteGameAborted(p, aborted); }),
              out);
        ServerLog("table %d: user %d left a running game; it ends", m_tableNo, left.userId);
    }
    // Automatic players stay only while a client sits at the table; watchers alone do not keep
    // them. FillBots brings them back when the next player enters.
    bool players = false;
    for (const Member& x : m_members)
        players = players || (x.key != 0 && !x.watching);
    if (!players)
        m_members.erase(std::remove_if(m_members.begin(), m_members.end(), [](const Member& x) { return x.key == 0; }),
                        m_members.end());
    NewTable();
}

std::string CGameRoom::HeadRecordOf(const Member& member) const
{
    RequestHead head;
    head.userId = member.userId;
    head.roomId = m_roomId;
    head.tableNo = m_tableNo;
    head.chairNo = member.chair;
    return Record(static_cast<int>(HEAD_RECORD_SIZE), [&](unsigned char* p) { WriteHeadRecord(p, head); });
}

// Automatic players have no connection to send to, so key 0 is skipped. except leaves out the
// member whose own request caused the notice.
void CGameRoom::ToAll(std::int32_t id, const std::string& body, GameNotices* out, int except) const
{
    for (const Member& m : m_members)
        if (m.key != 0 && m.key != except)
            out->push_back(GameNotice{m.key, id, body});
}

void CGameRoom::ToPlayers(std::int32_t id, const std::string& body, GameNotices* out, int except) const
{
    for (const Member& m : m_members)
        if (m.key != 0 && m.key != except && !m.watching)
            out->push_back(GameNotice{m.key, id, body});
}

GameReply CGameRoom::Ready(int member, const unsigned char* body, std::size_t size, GameNotices* out)
{
    RequestHead head;
    std::string error;
    const Member* m = Find(member);
    // A ready request gets no direct reply, whether it is dropped or accepted; the notices tell
    // what came of it.
    if (!m || m->watching || !ReadSeatHead(body, size, &head, &error) || head.userId != m->userId)
    {
        ServerLog("table %d: ready from a client not seated there, or in another's name, dropped", m_tableNo);
        return GameReply();
    }
    if (m_table->Rules().GetStatus() & TS_PLAYING)
        return GameReply();
    m_ready[m->chair] = true;
    m_table->Rules().SetChairReady(m->chair);
    // Queued before MaybeStart, so the others hear of the last readiness ahead of the game start
    // it may cause.
    ToAll(REQ_START, HeadRecordOf(*m), out, member);
    MaybeStart(out);
    return GameReply();
}

void CGameRoom::MaybeStart(GameNotices* out)
{
    CCardGameRules& rules = m_table->Rules();
    if (rules.GetStatus() & TS_PLAYING)
        return;
    // All four chairs must be taken and ready, so the last client's ready is what sets the round
    // going.
    for (int c = 0; c < kChairs; ++c)
        if (!SeatOf(c) || !m_ready[c])
            return;
    int offender = NO_CHAIR;
    const int started = m_table->Start(&offender);
    // A refused start leaves m_ready as it is, so the next accepted ready tries again.
    if (started != START_OK)
    {
        ServerLog("table %d: start refused (%d, chair %d)", m_tableNo, started, offender);
        return;
    }
    // The start uses up the readiness; the next round needs it anew.
    for (int c = 0; c < kChairs; ++c)
        m_ready[c] = false;
    // The record is made for each member's chair and watching flag, so ToAll with one shared body
    // would not do.
    for (const Member& m : m_members)
    {
        if (m.key == 0)
            continue;
        out->push_back(GameNotice{m.key, REQ_GAME_START, Record(GAME_START_INFO_SIZE, [&](unsigned char* p) {
                                      rules.FillGameStartInfo(p, GAME_START_INFO_SIZE, m.chair, m.watching ? 1 : 0);
                                  })});
    }
    // The automatic players' delays count from the start of the round, and its first move is the
    // opening one for Moved and StepBot.
    m_lastMoveMs = m_nowMs;
    m_roundMoves = 0;
    std::fill(m_movedSinceOpening, m_movedSinceOpening + kChairs, false);
    RecordTurn();
    ServerLog("table %d: game started, chair %d leads", m_tableNo, rules.GetCurrentChair());
}

std::string CGameRoom::TurnBody() const
{
    CCardGameRules& rules = m_table->Rules();
    TurnReply turn;
    turn.nextChair = rules.GetCurrentChair();
    // Without TS_FOLLOWING there is no throw to follow, so the next chair leads.
    turn.leadFlag = (rules.GetStatus() & TS_FOLLOWING) ? 0 : 1;
    return Record(static_cast<int>(TURN_REPLY_SIZE), [&](unsigned char* p) { WriteTurnReply(p, turn); });
}

GameReply CGameRoom::Throw(int member, const unsigned char* body, std::size_t size, GameNotices* out)
{
    ThrowRequest request;
    std::string error;
    const Member* m = Find(member);
    if (!ReadThrowRequest(body, size, &request, &error))
    {
        ServerLog("table %d: throw refused: %s", m_tableNo, error.c_str());
        return Reply(REQ_RESULT_FAILED);
    }
    if (!m || m->watching || request.action.ownUserId != m->userId)
    {
        ServerLog("table %d: throw from a client not seated there, or in another's name, refused", m_tableNo);
        return Reply(REQ_RESULT_FAILED);
    }
    // Cards sent on another's behalf are ignored, since PlayForLate chooses them. The asking
    // client gets no direct reply and hears of the move through the notices, like the rest.
    if (request.action.onBehalf)
    {
        PlayForLate(m->chair, request.action.actingChair, out);
        return GameReply();
    }
    // For his own move the sender must name both his own chair and his own user id.
    if (request.action.actingChair != m->chair || request.action.actingUserId != m->userId)
        return Reply(REQ_RESULT_FAILED);
    int cards[CARD_LIST_SIZE];
    // The rules are given a list of fixed length, so the places after the thrown cards must hold
    // NO_CARD.
    std::fill(cards, cards + CARD_LIST_SIZE, NO_CARD);
    std::copy(request.cards.begin(), request.cards.end(), cards);
    return PlayThrow(m->chair, cards, member, out);
}

GameReply CGameRoom::Pass(int member, const unsigned char* body, std::size_t size, GameNotices* out)
{
    const Member* m = Find(member);
    // ReadActionRecord is given no length, so body and size are tested before it is called.
    if (!body || size < ACTION_RECORD_SIZE || !m || m->watching)
    {
        ServerLog("table %d: pass of %zu bytes from a client not seated there refused", m_tableNo, size);
        return Reply(REQ_RESULT_FAILED);
    }
    const ActionRecord action = ReadActionRecord(body);
    if (action.ownUserId != m->userId)
        return Reply(REQ_RESULT_FAILED);
    if (action.onBehalf)
    {
        PlayForLate(m->chair, action.actingChair, out);
        return GameReply();
    }
    if (action.actingChair != m->chair || action.actingUserId != m->userId)
        return Reply(REQ_RESULT_FAILED);
    return PlayPass(m->chair, member, out);
}

// Another client plays for a chair whose clock ran out: the server's own
// choice, only when the asking chair sees that chair late.
GameReply CGameRoom::PlayForLate(int asking, int chair, GameNotices* out)
{
    CCardGameRules& rules = m_table->Rules();
    // The asking chair coming back from CheckTurnTimeout is taken as "not late". When several
    // clients report the same late chair, the first report passes the turn on, and the next ones
    // are stopped by the test on the current chair.
    if (chair < 0 || chair >= kChairs || !(rules.GetStatus() & TS_PLAYING) || rules.GetCurrentChair() != chair ||
        rules.CheckTurnTimeout(asking, TableParams().turnSeconds) == asking)
    {
        ServerLog("table %d: play for chair %d that is not late dropped", m_tableNo, chair);
        return GameReply();
    }
    const std::vector<int> choice = CAutoPlayer::Choose(rules, chair);
    // An empty choice means a pass. With replyTo -1, which must not be a member's key, nobody is
    // left out of the notice, so the late player's own client learns of the move too.
    return choice.empty() ? PlayPass(chair, -1, out) : PlayThrow(chair, choice.data(), -1, out);
}

// Throws of clients, late chairs and automatic players all come through here. cards64 must point
// to CARD_LIST_SIZE entries, padded with NO_CARD.
GameReply CGameRoom::PlayThrow(int chair, const int* cards64, int replyTo, GameNotices* out)
{
    CCardGameRules& rules = m_table->Rules();
    // Read before Throw, as is the card type, because Throw changes the state they depend on. A
    // chair whose own throw was the last one also counts as leading: nobody beat it.
    const bool leading = !(rules.GetStatus() & TS_FOLLOWING) || rules.GetLastThrower() == chair;
    CardUnit unit;
    const int type = rules.AnalyseCards(CARD_LIST_SIZE, cards64, &unit);
    const Member* seat = SeatOf(chair);
    const ThrowAnswer answer = m_table->Throw(chair, cards64);
    // A refused throw leaves the move time and count alone and sends no notice.
    if (answer == THROW_REFUSED)
        return Reply(REQ_RESULT_THROW_REFUSED);
    Moved(chair);

    CardsThrownNotice notice;
    notice.userId = seat ? seat->userId : 0;
    notice.chair = chair;
    notice.type = type;
    notice.newTrick = leading ? 1 : 0;
    notice.cards = CardsOf(cards64, CARD_LIST_SIZE);
    std::string turn;
    // No next turn exists once the round is over, so the thrower himself is named as the leading
    // chair, and cardsLeft and pointsInPlay keep their defaults.
    if (answer == THROW_ROUND_OVER)
    {
        notice.nextChair = chair;
        notice.leadFlag = 1;
        TurnReply over;
        over.nextChair = chair;
        over.leadFlag = 1;
        turn = Record(static_cast<int>(TURN_REPLY_SIZE), [&](unsigned char* p) { WriteTurnReply(p, over); });
    }
    else
    {
        notice.nextChair = rules.GetCurrentChair();
        notice.leadFlag = (rules.GetStatus() & TS_FOLLOWING) ? 0 : 1;
        notice.cardsLeft = rules.GetChairCardCount(chair);
        notice.pointsInPlay = rules.GetPointsInPlay();
        turn = TurnBody();
    }
    // Queued ahead of what EndRound adds, so clients get the last cards before the result.
    ToAll(REQ_CARDS_THROWN, Bytes(WriteCardsThrown(notice)), out, replyTo);
    if (answer == THROW_ROUND_OVER)
        EndRound(out);
    else
    {
        AfterMove(chair, out);
        RecordTurn();
    }
    return Reply(REQ_RESULT_OK, turn);
}

GameReply CGameRoom::PlayPass(int chair, int replyTo, GameNotices* out)
{
    CCardGameRules& rules = m_table->Rules();
    // Read before the pass, which may end the trick: the points then belong to the chair that
    // threw last, and the rules have already moved on.
    const int taker = rules.GetLastThrower();
    const Member* seat = SeatOf(chair);
    if (m_table->Pass(chair) == THROW_REFUSED)
        return Reply(REQ_RESULT_FAILED);
    Moved(chair);
    PassedNotice notice;
    notice.userId = seat ? seat->userId : 0;
    notice.chair = chair;
    notice.nextChair = rules.GetCurrentChair();
    notice.leadFlag = (rules.GetStatus() & TS_FOLLOWING) ? 0 : 1;
    ToAll(REQ_PASSED, Record(static_cast<int>(PASSED_NOTICE_SIZE), [&](unsigned char* p) { WritePassed(p, notice); }),
          out, replyTo);
    AfterMove(taker, out);
    RecordTurn();
    return Reply(REQ_RESULT_OK, TurnBody());
}

// If chair 2 opens, m_roundMoves goes from 0 to 1 and its flag stays false. Chair 3 then finds 1
// and is flagged, so chair 3's next move is not slow while chair 2's is.
void CGameRoom::Moved(int chair)
{
    m_lastMoveMs = m_nowMs;
    // The opening move does not count: the opener's next move is its slow one.
    if (m_roundMoves++ > 0 && chair >= 0 && chair < kChairs)
        m_movedSinceOpening[chair] = true;
}

// A trick that ended hands its points to the taker's team: everyone hears.
void CGameRoom::AfterMove(int taker, GameNotices* out)
{
    CCardGameRules& rules = m_table->Rules();
    // While TS_FOLLOWING is set the trick goes on and there are no points to announce.
    if (rules.GetStatus() & TS_FOLLOWING)
        return;
    PointsTakenNotice points;
    points.chair = taker;
    for (int c = 0; c < kChairs; ++c)
    {
        points.teamPoints[c] = rules.GetTeamPoints(c);
        points.pointsWon[c] = rules.GetPointsWonBy(c);
    }
    ToAll(REQ_POINTS_TAKEN,
          Record(static_cast<int>(POINTS_NOTICE_SIZE), [&](unsigned char* p) { WritePointsTaken(p, points); }), out);
}

// The hand of the chair left holding cards after three finishers is laid
// open, since its points move to the third finisher's team; after two
// partners finish, no hand counts and none is shown. Each viewer then gets
// the result, and the table waits for readiness again.
void CGameRoom::EndRound(GameNotices* out)
{
    const RoundOutcome& outcome = m_table->GetLastOutcome();
    GameResultInfo result;
    std::string error;
    // Chair 0's record supplies the figures for the revealed hand and the record line. If it
    // cannot be read, those two are skipped, but the results below still go out.
    if (ReadGameResultInfo(outcome.results[0].data(), GAME_RESULT_INFO_SIZE, &result, &error))
    {
        const int holders[2] = {result.holderA, result.holderB};
        const std::int32_t* hands[2] = {result.holderHandA, result.holderHandB};
        for (int i = 0; i < 2; ++i)
        {
            // A negative lastChair means no hand is shown; otherwise only the holder entry that
            // names that chair is laid open.
            if (result.lastChair < 0 || holders[i] != result.lastChair)
                continue;
            CardsRevealedNotice revealed;
            revealed.chair = holders[i];
            revealed.cards = CardsOf(hands[i], HAND_LIST_SIZE);
            ToAll(REQ_CARDS_REVEALED, Bytes(WriteCardsRevealed(revealed)), out);
        }
        RecordLine(RoundLine(result));
    }
    else
        ServerLog("table %d: own result record unreadable: %s", m_tableNo, error.c_str());
    for (const Member& m : m_members)
    {
        if (m.key == 0)
            continue;
        // A watcher gets the record of chair 0, whatever chair he watches.
        const int viewer = !m.watching && m.chair >= 0 && m.chair < kChairs ? m.chair : 0;
        const std::vector<uint8_t>& record = outcome.results[static_cast<std::size_t>(viewer)];
        out->push_back(GameNotice{m.key, REQ_GAME_RESULT, std::string(record.begin(), record.end())});
    }
    AnnounceMemberBonus(out);
    for (int c = 0; c < kChairs; ++c)
    {
        // Automatic players are ready for the next round at once; the clients' flags are cleared,
        // so the next start waits for their ready requests.
        m_ready[c] = IsBot(c);
        if (m_ready[c])
            m_table->Rules().SetChairReady(c);
    }
    // The present table stays in use; the count takes effect when NewTable next computes a seed.
    if (outcome.flags & RF_GAME_OVER)
        ++m_games;
    ServerLog("table %d: round over (flags %#x)", m_tableNo, static_cast<unsigned>(outcome.flags));
}

// The round as this server settled it: what every seat's plate, the score
// panel and the result dialog must show, and the automatic players' names
// (hex of the bytes sent).
std::string CGameRoom::RoundLine(const GameResultInfo& result) const
{
    std::string names;
    // Hex keeps the names in plain ASCII and free of the separators used in the line. A chair
    // without an automatic player shows "-".
    for (int c = 0; c < kChairs; ++c)
        names += (c ? "," : "") + (IsBot(c) ? Hex(BotName(c)) : std::string("-"));
    char flags[16];
    // %#x writes 5 as 0x5, but 0 as a plain 0 without the prefix.
    std::snprintf(flags, sizeof flags, "%#x", static_cast<unsigned>(result.flags));
    return "round table=" + std::to_string(m_tableNo) + " flags=" + flags +
           " over=" + std::to_string((result.flags & RF_GAME_OVER) ? 1 : 0) +
           " number=" + std::to_string(result.roundNumber) + " base=" + std::to_string(result.baseScore) +
           " won=" + Ints(result.pointsWon, kChairs) + " team=" + Ints(result.teamPoints, kChairs) +
           " last=" + std::to_string(result.lastChair) + " names=" + names +
           " transfer=" + Ints(result.teamTransfer, kChairs) + " deltas=" + Ints(result.scoreDeltas, kChairs);
}

// Whose turn it is after a move, whether he leads a new trick, and the
// points the trick on the table holds.
void CGameRoom::RecordTurn() const
{
    // Not called for a throw that ends the round; EndRound writes the round line at that point
    // instead.
    CCardGameRules& rules = m_table->Rules();
    RecordLine("turn table=" + std::to_string(m_tableNo) + " chair=" + std::to_string(rules.GetCurrentChair()) +
               " lead=" + std::to_string((rules.GetStatus() & TS_FOLLOWING) ? 0 : 1) +
               " points=" + std::to_string(rules.GetPointsInPlay()));
}

void AppendRecordLine(const std::string& path, const std::string& line)
{
    // An empty path switches the record off.
    if (path.empty())
        return;
    // The file is opened and closed for every line, so a line has left this process's buffers when
    // the call returns. A failure to open is only logged and the game goes on.
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file)
    {
        ServerLog("the round record cannot be written");
        return;
    }
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
}

void CGameRoom::RecordLine(const std::string& line) const
{
    AppendRecordLine(m_options.roundRecord, line);
}

// Gives a member the kind of record Enter sends for a running round, seen from his chair, but
// without asking whether a round is running.
GameReply CGameRoom::TableData(int member) const
{
    const Member* m = Find(member);
    if (!m)
        return Reply(REQ_RESULT_FAILED);
    return Reply(REQ_RESULT_OK, Record(GAME_TABLE_INFO_SIZE, [&](unsigned char* p) {
                     m_table->Rules().FillGameTableInfo(p, GAME_TABLE_INFO_SIZE, m->chair, m->watching ? 1 : 0);
                 }));
}

// Tries to make one move for an automatic player whose turn it is. False means nothing was due;
// true means a move was tried, even if every attempt was refused.
bool CGameRoom::StepBot(std::uint32_t nowMs, std::uint32_t delayMs, GameNotices* out)
{
    SetNow(nowMs);
    CCardGameRules& rules = m_table->Rules();
    const int chair = rules.GetCurrentChair();
    // The round's opening move is never the slow one: it lands during the deal.
    const bool slow = m_roundMoves > 0 && chair >= 0 && chair < kChairs && !m_movedSinceOpening[chair];
    // With delayMs 800 and slowMoveMs 3000, a chair's first move after the opening waits 3000 ms
    // and its later ones 800. The larger value wins, so a slow move is never quicker than the
    // usual delay.
    const std::uint32_t wait = slow ? std::max(delayMs, m_options.slowMoveMs) : delayMs;
    // The unsigned difference survives the clock's wrap: now 50 and last move 4294967290 give 56
    // ms.
    if (!(rules.GetStatus() & TS_PLAYING) || !IsBot(chair) || nowMs - m_lastMoveMs < wait)
        return false;
    const std::vector<int> choice = CAutoPlayer::Choose(rules, chair);
    const GameReply played = choice.empty() ? PlayPass(chair, -1, out) : PlayThrow(chair, choice.data(), -1, out);
    if (played.code == REQ_RESULT_OK)
        return true;
    // A refused choice is never tried again: the automatic player passes, or
    // leads a single card when it must throw.
    ServerLog("table %d: automatic player in chair %d refused (%d)", m_tableNo, chair, played.code);
    if (PlayPass(chair, -1, out).code == REQ_RESULT_OK)
        return true;
    int cards[CARD_LIST_SIZE];
    rules.GetChairCards(chair, cards, CARD_LIST_SIZE);
    int single[CARD_LIST_SIZE];
    std::fill(single, single + CARD_LIST_SIZE, NO_CARD);
    // The first card listed for the chair is thrown alone, with the rest of the list left at
    // NO_CARD.
    single[0] = cards[0];
    // If even this is refused, the wait starts again, or the same attempts would be repeated on
    // the very next call.
    if (PlayThrow(chair, single, -1, out).code != REQ_RESULT_OK)
        m_lastMoveMs = nowMs;
    return true;
}
