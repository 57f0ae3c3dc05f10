#pragma once
// One table of the local server's game: who sits and watches there (clients
// and automatic players), readiness, and the play through the game's rules
// engine (CGameTable). Every operation answers what goes back to the asking
// client and fills the notices for the others; nothing here touches a
// socket, and the caller holds the game lock.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/common/game_req_records.h"
#include "rules/game_result_info.h"
#include "tools/selfplay/game_table.h"

struct GameNotice
{
    int member = 0;   // the client's key
    std::int32_t id = 0;
    std::string body;
};
using GameNotices = std::vector<GameNotice>;

struct GameReply
{
    bool reply = false;   // false: nothing goes back (one-way requests)
    std::int32_t code = 0;
    std::string body;
};

struct GameRoomOptions
{
    int bots = 0;             // automatic players to fill empty chairs, 0..3
    bool roundIsGame = false; // every round a game of its own
    int setPoints = SET_WINNING_POINTS; // the card points that end a set
    std::uint64_t seed = 1;
    std::string roundRecord;  // a file that gets a line per settled round, per move and per player who left; empty: none
    // An automatic player's first move of each round after the round's
    // opening move waits this long instead of its thinking time (0: never),
    // so that a player sees its turn come.
    std::uint32_t slowMoveMs = 0;
    std::string serverSettings;         // the member switches' file ([memberfunction])
    std::vector<std::int32_t> members;  // users the server knows as members
};

// One line at the end of the record file; nothing for an empty path.
void AppendRecordLine(const std::string& path, const std::string& line);

class CGameRoom
{
public:
    CGameRoom(std::int32_t roomId, std::int32_t tableNo, const GameRoomOptions& options);

    // A client seated (or watching) by the framework's enter: the reply that
    // goes back in place of the framework's, and the notices after it.
    GameReply Enter(int member, std::int32_t userId, int chair, bool watching, GameNotices* out);
    // A client leaves; a running game ends for everyone.
    void Leave(int member, GameNotices* out);
    bool HasClients() const;
    bool IsSeated(int member) const;
    // A game runs at this table.
    bool IsPlaying() const { return Playing(); }
    // Whether a seat may be taken: free, or an automatic player's while no game runs.
    bool CanTake(int chair) const;

    GameReply Ready(int member, const unsigned char* body, std::size_t size, GameNotices* out);
    GameReply Throw(int member, const unsigned char* body, std::size_t size, GameNotices* out);
    GameReply Pass(int member, const unsigned char* body, std::size_t size, GameNotices* out);
    GameReply TableData(int member) const;
    GameReply Relay(int member, std::int32_t id, const unsigned char* body, std::size_t size, GameNotices* out);

    // An automatic player's move when one is on turn and its delay (or the
    // slow move's) has passed; false when nothing was due.
    bool StepBot(std::uint32_t nowMs, std::uint32_t delayMs, GameNotices* out);
    // Clock of the rules in milliseconds, moved by the caller before each operation.
    void SetNow(std::uint32_t nowMs);

    std::int32_t RoomId() const { return m_roomId; }
    std::int32_t TableNo() const { return m_tableNo; }
    CCardGameRules& Rules() { return m_table->Rules(); }

private:
    struct Member
    {
        int key = 0;            // 0: an automatic player
        std::int32_t userId = 0;
        int chair = -1;
        bool watching = false;
        std::string noticeName;  // from the member notice
    };

    Member* Find(int member);
    const Member* Find(int member) const;
    const Member* SeatOf(int chair) const;
    bool IsBot(int chair) const;
    bool Playing() const;
    void NewTable();
    void FillBots(GameNotices* out);
    // Member features (game_room_member.cpp).
    int MemberFlagsOf(std::int32_t userId) const;
    void UseServerSettings();
    void SendMemberSwitches(int member, GameNotices* out);
    void TakeMemberNotice(int member, const MemberNoticeRecord& notice);
    void AnnounceMemberBonus(GameNotices* out);
    bool AddCheckInSilver(const Member& member, const CheckInSilverRecord& checkIn, std::string* error);
    std::string SatDownRecord(const Member& member) const;
    void MaybeStart(GameNotices* out);
    // The move of a chair, checked by the rules; the thrower's client (if
    // any) is told through its reply and left out of the notices.
    GameReply PlayThrow(int chair, const int* cards64, int replyTo, GameNotices* out);
    GameReply PlayPass(int chair, int replyTo, GameNotices* out);
    GameReply PlayForLate(int asking, int chair, GameNotices* out);
    void Moved(int chair);
    void AfterMove(int trickPointsBefore, GameNotices* out);
    void EndRound(GameNotices* out);
    void RecordLine(const std::string& line) const;
    void RecordTurn() const;
    std::string RoundLine(const GameResultInfo& result) const;
    void ToAll(std::int32_t id, const std::string& body, GameNotices* out, int except = -1) const;
    void ToPlayers(std::int32_t id, const std::string& body, GameNotices* out, int except = -1) const;
    std::string HeadRecordOf(const Member& member) const;
    std::string TurnBody() const;

    std::int32_t m_roomId;
    std::int32_t m_tableNo;
    GameRoomOptions m_options;
    std::unique_ptr<CGameTable> m_table;
    std::vector<Member> m_members;
    bool m_ready[4] = {};
    std::uint32_t m_lastMoveMs = 0;
    int m_roundMoves = 0;               // moves made since the round started
    bool m_movedSinceOpening[4] = {};   // chairs that moved after the round's opening move
    std::uint32_t m_nowMs = 0;
    std::uint64_t m_games = 0;
};
