#pragma once
// The game played by the local server: each client's part in the shared game
// tables, the game's requests answered as the game server does, automatic
// players filling empty chairs, and the settings that switch it on.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "tools/server/framework_requests.h"
#include "tools/server/game_room.h"

// Section [Game] of the deployment settings, and the command line.
struct GameServerOptions
{
    bool enabled = false;          // Enabled: the game is played (the enter replies carry the table)
    GameRoomOptions room;          // Bots, RoundIsGame, SetPoints, Seed, RoundRecord, SlowMoveMs
    std::uint32_t botDelayMs = 700;   // BotDelayMs: an automatic player's thinking time
    std::string advertUrl;         // AdvertUrl: sent when a client has entered its table
    bool endWhenAllLeft = false;   // EndWhenAllLeft: the server ends once every person who entered has gone
};

GameServerOptions ReadGameSettings(const std::string& path);
// Before any client connects; starts the automatic players' clock when needed.
void SetGameServerOptions(const GameServerOptions& options);
// What ending the server means (the program exits); called on the thread of
// the last person's connection, once that connection has ended, after the
// record got its "end" line.
void SetGameEndHandler(std::function<void()> end);

class CGameSession
{
public:
    explicit CGameSession(NoticeSender send);
    ~CGameSession();
    CGameSession(const CGameSession&) = delete;
    CGameSession& operator=(const CGameSession&) = delete;

    // Leaves the game table (a running game there ends); no notices reach
    // this session afterwards.
    void Stop();

    // The answer and the notices for this client itself, in the order they go out.
    using AnswerSender = std::function<void(const FrameworkAnswer& answer, const GameNotices& after)>;

    // False for ids the game does not take (or with the game switched off).
    // Entering and leaving go through the framework's session, whose answer
    // decides the seat. The answer and this client's own notices go out
    // through send while the tables are held: no automatic player's move
    // reaches this client before them.
    bool Answer(std::int32_t requestId, const unsigned char* body, std::size_t length, CFrameworkSession& framework,
                const AnswerSender& send);

private:
    bool Play(std::int32_t requestId, const unsigned char* body, std::size_t length, CFrameworkSession& framework,
              FrameworkAnswer* answer, GameNotices* after);
    FrameworkAnswer Enter(const unsigned char* body, std::size_t length, CFrameworkSession& framework,
                          GameNotices* out);
    void LeaveRoom(GameNotices* out);

    NoticeSender m_send;
    int m_key;
    std::int32_t m_userId = 0;
    std::int32_t m_roomId = 0;
    std::int32_t m_tableNo = -1;
    bool m_entered = false;   // a person: entered a table on this connection
};
