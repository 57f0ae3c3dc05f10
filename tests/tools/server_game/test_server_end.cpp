// The local server set to end once everyone has left: the last connection
// of a person who entered a table (player or watcher) ends it, with an "end"
// line in its record, and no earlier one; a connection that never entered
// neither keeps it up nor ends it; without the setting it outlives them all.
// The program itself then exits by itself, with status 0.
#include "tests/tools/server_game/game_client.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/net/common/request_ids.h"
#include "framework/net/common/result_codes.h"
#include "tests/common/temp_file.h"
#include "tools/server/game_session.h"

namespace
{

const std::int32_t kRoom = 3;
const std::int32_t kTable = 6;
const char kKeyHex[] = "404142434445464748494a4b4c4d4e4f";
// Against hanging only: a busy machine starts and ends a program late.
const int kGuardMs = 60000;

void UseTestKey(ServerConfig* config)
{
    for (int i = 0; i < 16; ++i)
        config->packetKey[i] = static_cast<unsigned char>(0x40 + i);
}

std::vector<std::string> Lines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool Entered(CGameClient& client, std::int32_t user, int chair, bool watching)
{
    const ServerMessage reply =
        client.Request(REQ_ENTER_GAME, EnterRecordBody(kRoom, kTable, user, chair, watching));
    return reply.id == REQ_RESULT_ENTERED_WAITING || reply.id == REQ_RESULT_ENTERED;
}

// Polls every 20 ms until done() holds or the guard has passed.
template <typename Done>
bool WaitFor(Done done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kGuardMs);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Closing a client's connection returns once the server has served it to
// its end, so whether the server ended is known at once.
TEST(ServerEnd, OnlyTheLastPersonToGoEndsTheServer)
{
    const struct
    {
        bool setting;
        int ends;   // times the server ends once everyone has gone
        const char* record;
    } cases[] = {{true, 1, "on.txt"}, {false, 0, "off.txt"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.setting ? "set to end" : "not set");
        ServerConfig config;
        UseTestKey(&config);
        config.greetWaitMs = 2000;
        const std::string record = FreshTestTempPath(c.record);
        GameServerOptions options;
        options.enabled = true;
        options.room.bots = 2;
        options.room.roundRecord = record;
        options.botDelayMs = 600000;
        options.endWhenAllLeft = c.setting;
        SetGameServerOptions(options);
        int ends = 0;
        SetGameEndHandler([&] { ++ends; });

        CGameClient player(config);
        CGameClient watcher(config);
        CGameClient passer(config);   // connects and goes without entering
        ASSERT_TRUE(Entered(player, 801, 0, false));
        ASSERT_TRUE(Entered(watcher, 802, 0, true));
        passer.Close();
        player.Close();
        EXPECT_EQ(0, ends) << "a person is still there";
        watcher.Close();
        EXPECT_EQ(c.ends, ends);
        SetGameEndHandler(nullptr);
        const std::vector<std::string> lines = Lines(record);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(0u, lines.front().find("left table=6 chair=0 user=801")) << lines.front();
        EXPECT_EQ(static_cast<std::size_t>(1 + c.ends), lines.size());
        EXPECT_EQ(c.ends == 1, lines.back() == "end") << lines.back();
    }
}

// The program: started with the setting, it exits with status 0 once the
// one person who entered has closed the connection.
TEST(ServerProgramEnd, ExitsCleanlyOnceThePersonHasGone)
{
    const std::string settings = FreshTestTempPath("settings.ini");
    const std::string portFile = FreshTestTempPath("port");
    const std::string record = FreshTestTempPath("record.txt");
    const std::string log = FreshTestTempPath("server.log");
    std::ofstream(settings) << "[GameServer]\nHost=127.0.0.1\nPacketKey=" << kKeyHex
                            << "\n[Game]\nEnabled=1\nBots=3\nBotDelayMs=600000\nEndWhenAllLeft=1\nRoundRecord=" << record
                            << "\n";
    const pid_t server = fork();
    ASSERT_GE(server, 0);
    if (server == 0)
    {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(out, 2);
        execl(VORN_SERVER_BINARY, VORN_SERVER_BINARY, "--settings", settings.c_str(), "--port", "0", "--port-file",
              portFile.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    bool ended = false;
    auto hasEnded = [&] { return ended || (ended = waitpid(server, &status, WNOHANG) == server); };
    int port = 0;
    const bool listening = WaitFor([&] {
        std::ifstream(portFile) >> port;
        return port > 0 || hasEnded();
    });
    ASSERT_TRUE(listening && !ended) << "the server did not start";

    ServerConfig config;
    UseTestKey(&config);
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(0, connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
    CGameClient player(config, fd);
    ASSERT_TRUE(Entered(player, 901, 1, false));
    player.Close();

    const bool exited = WaitFor(hasEnded);
    if (!exited)
    {
        kill(server, SIGKILL);
        waitpid(server, &status, 0);
    }
    ASSERT_TRUE(exited) << "the server still runs";
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(0, WEXITSTATUS(status));
    const std::vector<std::string> lines = Lines(record);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(0u, lines[0].find("left table=6 chair=1 user=901")) << lines[0];
    EXPECT_EQ("end", lines[1]);
}

}  // namespace
