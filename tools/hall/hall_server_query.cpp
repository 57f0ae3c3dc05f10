// The connection brings the socket headers, which come before <windows.h>.
#include "framework/net/game_connection.h"

#include "tools/hall/hall_server_query.h"

#include "framework/net/common/result_codes.h"
#include "support/win/socket_window.h"

namespace
{
// The hall asks before the client waits long for its enter data.
const std::uint32_t kAskMs = 3000;

bool StartSockets()
{
    // The static is set on the first call only, so the sockets and the window class are set up
    // once, and a failure is remembered for later calls.
    static const bool started = [] {
        WSADATA data;
        return ::WSAStartup(MAKEWORD(2, 2), &data) == 0 && RegisterSocketWindowClass();
    }();
    return started;
}
}

bool AskServerForTable(const HallSettings& settings, const std::string& deployPath,
                       std::vector<TablePlayer>* players, std::string* error)
{
    players->clear();
    if (!StartSockets())
    {
        *error = "sockets did not start";
        return false;
    }
    CGameConnection connection(nullptr, 0, 0, 0);
    if (!connection.LoadPacketKey(deployPath.c_str()) || !connection.SetCipherKey())
    {
        *error = "no packet key in " + deployPath;
        return false;
    }
    connection.SetRequestTimeoutCap(kAskMs);
    int proxyFailed = 0;
    if (!connection.Connect("", settings.record.serverHost, settings.record.serverPort, &proxyFailed))
    {
        *error = "server not reached";
        return false;
    }
    // Room id in bytes 0 to 3, table number in bytes 4 to 7.
    unsigned char question[TABLE_PLAYERS_REQUEST_SIZE];
    PutInt32LE(question, settings.record.roomId);
    PutInt32LE(question + 4, settings.record.tableNo);
    CString text;
    int length = static_cast<int>(sizeof question);
    std::int32_t result = 0;
    unsigned char* reply = nullptr;
    // length goes in as the size of the question and is used below as the size of the reply. sent
    // covers the exchange alone; the server's verdict is in result.
    const bool sent = connection.SendRequest(text, REQ_TOOL_TABLE_PLAYERS, length, question, result, &reply, 1) != 0;
    // A negative length becomes 0 first, because cast to size_t it would be a huge count.
    const bool read = sent && result == REQ_RESULT_OK &&
                      ReadTablePlayers(reply, length > 0 ? static_cast<std::size_t>(length) : 0, players);
    // Freed on success and failure alike; deleting a null pointer does nothing, so no test is
    // needed.
    delete[] reply;
    connection.Close();
    if (!read)
        *error = sent ? "the server's answer was refused" : "the server did not answer";
    return read;
}
