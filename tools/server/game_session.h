#pragma once
// The game played by the local server: each client's part in the shared game
// tables, the game's requests answered as the game server does, automatic
// players filling empty chairs, and the settings that switch it on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/server/framework_requests.h"
#include "tools/server/game_room.h"

// Section [Game] of the deployment settings, and the command line.
struct GameServerOptions
{
    bool enabled = false;          // Enabled: the game is played (the enter replies carry the table)
    GameRoomOptions room;          // Bots, RoundIsGame, Seed
    std::uint32_t botDelayMs = 700;   // BotDelayMs: an automatic player's thinking time
    std::string advertUrl;         // AdvertUrl: sent when a client has entered its table
};

GameServerOptions ReadGameSettings(const std::string& path);
// Before any client connects; starts the automatic players' clock when needed.
void SetGameServerOptions(const GameServerOptions& options);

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

    // False for ids the game does not take (or with the game switched off).
    // Entering and leaving go through the framework's session, whose answer
    // decides the seat. Notices for this client itself come back in after,
    // to go out once the reply has.
    bool Answer(std::int32_t requestId, const unsigned char* body, std::size_t length, CFrameworkSession& framework,
                FrameworkAnswer* answer, GameNotices* after);

private:
    FrameworkAnswer Enter(const unsigned char* body, std::size_t length, CFrameworkSession& framework,
                          GameNotices* out);
    void LeaveRoom(GameNotices* out);

    NoticeSender m_send;
    int m_key;
    std::int32_t m_userId = 0;
    std::int32_t m_roomId = 0;
    std::int32_t m_tableNo = -1;
};
