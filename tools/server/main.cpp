// The local game server: the transport the client expects, for development,
// tests and local play. Listens on 127.0.0.1 only.
#include "tools/server/deploy_settings.h"
#include "tools/server/framework_requests.h"
#include "tools/server/game_session.h"
#include "tools/server/server_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// The text gives --port 0 and --bots 0 as real values, which is why main marks an option that was
// not given with -1.
const char USAGE[] =
    "usage: vorn-server --settings FILE [--port N] [--script FILE] [--port-file FILE]\n"
    "  --settings FILE   deployment settings (packet key, port); see tools/server/README.md\n"
    "  --port N          port on 127.0.0.1 (0: any free port); default from the settings\n"
    "  --script FILE     scripted mode: what to answer to which request\n"
    "  --port-file FILE  write the port listened on, once listening\n"
    "  --game            play the game at every table (also [Game] Enabled=1)\n"
    "  --bots N          automatic players fill up to N empty chairs (0..3); implies --game\n";

// Reads in binary, so the bytes arrive unchanged. When the file cannot be opened *text is left as
// it was; an empty file counts as read and gives an empty string.
bool ReadText(const std::string& path, std::string* text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream all;
    all << file.rdbuf();
    *text = all.str();
    return true;
}

// Returns the exit status, so main can print and leave with "return Fail(...)". A wrong command
// line ends with the same status 2.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "vorn-server: %s\n", message.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string settingsPath;
    std::string scriptPath;
    std::string portFile;
    // -1 means "not given", because 0 is a valid request for any free port; the settings' port
    // fills in further down.
    long port = -1;
    bool game = false;
    long bots = -1;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        // An option that needs a value but stands last fits no branch below, so "--port" alone at
        // the end prints the usage text.
        const bool hasValue = i + 1 < argc;
        if (arg == "--settings" && hasValue)
            settingsPath = argv[++i];
        else if (arg == "--script" && hasValue)
            scriptPath = argv[++i];
        else if (arg == "--port-file" && hasValue)
            portFile = argv[++i];
        else if (arg == "--game")
            game = true;
        else if (arg == "--bots" && hasValue)
        {
            char* end = nullptr;
            bots = std::strtol(argv[++i], &end, 10);
            // strtol stops at the first character that is no digit, so "2x" leaves end on the x
            // and is refused.
            if (*end || bots < 0 || bots > 3)
                return Fail("bad number of automatic players (0..3)");
            game = true;
        }
        else if (arg == "--port" && hasValue)
        {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            if (*end || port < 0 || port > 65535)
                return Fail("bad port");
        }
        else
        {
            std::fputs(USAGE, stderr);
            return 2;
        }
    }
    if (settingsPath.empty())
    {
        std::fputs(USAGE, stderr);
        return 2;
    }

    DeploySettings settings;
    std::string error;
    if (!ReadDeploySettings(settingsPath, &settings, &error))
        return Fail(error);
    // Static, because the detached connection threads keep a reference to it. It is filled
    // completely before the first accept and only read after that, so the threads need no lock for
    // it.
    static ServerConfig config;
    std::memcpy(config.packetKey, settings.packetKey, sizeof(config.packetKey));
    if (!scriptPath.empty())
    {
        std::string text;
        if (!ReadText(scriptPath, &text))
            return Fail("cannot read " + scriptPath);
        if (!config.script.Parse(text, &error))
            return Fail(scriptPath + ": " + error);
    }
    SetFrameworkSettings(ReadFrameworkSettings(settingsPath));
    GameServerOptions gameOptions = ReadGameSettings(settingsPath);
    // The command line can only switch the game on: without --game the setting from the file
    // stands.
    gameOptions.enabled = gameOptions.enabled || game;
    // "--bots 0" gets here too and overrides a number from the file, while leaving the option out
    // keeps the file's number.
    if (bots >= 0)
        gameOptions.room.bots = static_cast<int>(bots);
    SetGameServerOptions(gameOptions);
    // Other connections' and the automatic players' threads still run: the
    // process ends at once rather than through the static destructors.
    SetGameEndHandler([] {
        // _Exit does not flush the C streams, so buffered output must be written before it.
        std::fflush(nullptr);
        std::_Exit(0);
    });
    if (port < 0)
        port = settings.port;

    // Otherwise a write to a connection the client has closed could end the whole server by
    // signal.
    signal(SIGPIPE, SIG_IGN);
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    // Lets a restarted server bind its port while old connections still linger in TIME_WAIT.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) ||
        listen(listener, 16))
        return Fail("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " +
                    std::strerror(errno));
    // With port 0 the system picks the number at bind time, so the real one has to be asked for
    // before it is logged or written.
    socklen_t length = sizeof(address);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const int bound = ntohs(address.sin_port);
    ServerLog("listening on 127.0.0.1:%d%s%s", bound, scriptPath.empty() ? "" : " (scripted)",
              gameOptions.enabled ? " (game)" : "");
    if (!portFile.empty())
    {
        // A reader waiting for the port file never sees it half written: the temporary stream
        // closes at the end of its statement, and only then does the rename put the file in place.
        // The socket already listens by now, so a client may connect as soon as the file appears.
        const std::string tmp = portFile + ".tmp";
        std::ofstream(tmp) << bound << "\n";
        std::rename(tmp.c_str(), portFile.c_str());
    }

    for (;;)
    {
        const int fd = accept(listener, nullptr, nullptr);
        if (fd < 0)
        {
            // An interrupted call, or a client that gave up before it was accepted, says nothing
            // about the listener, so the loop goes on.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return Fail(std::string("accept: ") + std::strerror(errno));
        }
        ServerLog("fd %d: connected", fd);
        std::thread(ServeConnection, fd, std::cref(config)).detach();
    }
}
