// A client that enters a table and then reads nothing stalls no one: the
// others at its table keep getting every relay, and the server drops it once
// its queue is full.
#include "tests/tools/server_game/game_client.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/net/common/chat_record.h"
#include "framework/net/common/enter_record.h"
#include "framework/net/common/request_ids.h"
#include "framework/net/common/result_codes.h"
#include "tools/server/game_session.h"
#include "tools/server/table_players.h"

namespace
{

const std::int32_t kRoom = 9;
const std::int32_t kTable = 4;

std::string EnterBody(std::int32_t user, std::int32_t chair)
{
    return EnterRecordBody(kRoom, kTable, user, chair);
}

std::string ChatBody(std::int32_t user, const std::string& text)
{
    ChatRecord record;
    record.head.userId = user;
    record.text = text;
    std::string body(CHAT_RECORD_SIZE, '\0');
    WriteChatRecord(reinterpret_cast<unsigned char*>(&body[0]), record);
    return body;
}

// Greets, asks to enter, and never reads again; its buffers are small, so
// what the server sends it piles up at once.
class CStalledClient
{
public:
    explicit CStalledClient(const ServerConfig& config) : m_config(config)
    {
        int fds[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
            return;
        const int small = 4096;
        setsockopt(fds[0], SOL_SOCKET, SO_RCVBUF, &small, sizeof(small));
        setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &small, sizeof(small));
        m_fd = fds[0];
        m_server = std::thread(ServeConnection, fds[1], std::cref(m_config));
        CByteBuffer out;
        AppendGreeting(out, GREETING_TEXT, GREETING_LENGTH);
        NetMessage enter;
        const std::string body = EnterBody(601, 0);
        enter.header.id = REQ_ENTER_GAME;
        enter.bodyLength = static_cast<std::int32_t>(body.size());
        enter.body = reinterpret_cast<unsigned char*>(const_cast<char*>(body.data()));
        CodecParams codec;
        codec.key = config.packetKey;
        codec.keyBits = 128;
        codec.cipherFlags = CODEC_AES;
        codec.maxChunk = NET_MAX_CHUNK;
        PacketHeader header;
        header.kind = PACKET_MESSAGE;
        header.serial = 1;
        header.replyWanted = 1;
        std::atomic<std::int32_t> sequence{0};
        CByteBuffer chunks;
        if (EncodeMessageChunks(enter, codec, chunks) && FrameChunks(chunks, header, sequence, true, out))
            (void)!write(m_fd, out.GetData(), out.GetSize());
    }
    ~CStalledClient()
    {
        if (m_fd >= 0)
            close(m_fd);
        if (m_server.joinable())
            m_server.join();
    }

    // Reads what was queued for it, to the end of the stream: true when the
    // server has let go of it.
    bool DrainToEnd()
    {
        unsigned char buf[65536];
        for (;;)
        {
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, 30000) != 1)
                return false;
            const ssize_t n = read(m_fd, buf, sizeof buf);
            if (n <= 0)
                return true;
        }
    }

private:
    const ServerConfig& m_config;
    int m_fd = -1;
    std::thread m_server;
};

std::vector<TablePlayer> PlayersAtTable(CGameClient& client)
{
    std::string body(TABLE_PLAYERS_REQUEST_SIZE, '\0');
    PutInt32LE(reinterpret_cast<unsigned char*>(&body[0]), kRoom);
    PutInt32LE(reinterpret_cast<unsigned char*>(&body[4]), kTable);
    const ServerMessage reply = client.Request(REQ_TOOL_TABLE_PLAYERS, body);
    std::vector<TablePlayer> players;
    ReadTablePlayers(reinterpret_cast<const unsigned char*>(reply.body.data()), reply.body.size(), &players);
    return players;
}

bool Seated(const std::vector<TablePlayer>& players, std::int32_t user)
{
    for (const TablePlayer& player : players)
    {
        if (player.userId == user)
            return true;
    }
    return false;
}

// Guards against a hang only.
const int kRounds = 600;

TEST(StalledClient, OthersKeepGettingRelaysAndTheStalledOneIsDropped)
{
    GameServerOptions options;
    options.enabled = true;
    SetGameServerOptions(options);
    ServerConfig config;
    for (int i = 0; i < 16; ++i)
        config.packetKey[i] = static_cast<unsigned char>(0x51 + i);
    config.greetWaitMs = 2000;

    CGameClient speaker(config);
    CGameClient listener(config);
    // Last made, first gone: a server that still waited on it is let go first.
    CStalledClient stalled(config);
    int round = 0;
    while (round++ < kRounds && !Seated(PlayersAtTable(listener), 601))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(Seated(PlayersAtTable(listener), 601)) << "the stalled client never entered";
    ASSERT_NE(-1, speaker.Request(REQ_ENTER_GAME, EnterBody(602, 1)).id);
    ASSERT_NE(-1, listener.Request(REQ_ENTER_GAME, EnterBody(603, 2)).id);

    // Every chat reaches the listener, in batches the listener reads as they
    // come, until the stalled client is gone from the table.
    int sent = 0;
    int heard = 0;
    bool dropped = false;
    for (round = 0; round < kRounds && !dropped; ++round)
    {
        for (int i = 0; i < 50; ++i)
            speaker.Post(REQ_CHAT, ChatBody(602, "line " + std::to_string(sent++)));
        ServerMessage chat;
        while (heard < sent && listener.Expect(REQ_CHAT, &chat))
            ++heard;
        ASSERT_EQ(sent, heard) << "relays stopped after " << heard;
        dropped = !Seated(PlayersAtTable(listener), 601);
    }
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(stalled.DrainToEnd()) << "the server still holds the stalled client";
    // And the table goes on.
    speaker.Post(REQ_CHAT, ChatBody(602, "after"));
    ServerMessage chat;
    ASSERT_TRUE(listener.Expect(REQ_CHAT, &chat));
    EXPECT_EQ("after", ReadChatRecord(reinterpret_cast<const unsigned char*>(chat.body.data())).text);
}

}  // namespace
