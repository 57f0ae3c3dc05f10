// Round trips on loopback under Wine, in one run: a plain TCP ping-pong of 32
// bytes, and an awaited request through CGameConnection to the local server.
// Prints the median and the 99th percentile; judges nothing.
// usage (beside a server): with-framework-server ... -- wine-run bench_game_connection_win.exe [COUNT]
#include "framework/net/game_connection.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "framework/net/common/request_ids.h"
#include "support/win/socket_window.h"

namespace
{

using Clock = std::chrono::steady_clock;

// Sorts the caller's vector in place, so the order in which the samples were taken is lost
// afterwards.
void Report(const char* name, std::vector<double>& micros)
{
    if (micros.empty())
    {
        std::printf("%-36s no samples\n", name);
        return;
    }
    std::sort(micros.begin(), micros.end());
    // With an even count this takes the upper of the two middle samples: for 2000 samples index
    // 1000.
    const double median = micros[micros.size() / 2];
    // Rounds down to an index: 2000 samples give 1980, and 10 give 9, which is the largest sample.
    const double p99 = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    std::printf("%-36s n=%zu  median %8.1f us  p99 %8.1f us\n", name, micros.size(), median, p99);
}

// TCP may hand over a message in pieces, so this reads on until size bytes are in. False on an
// error and also when the other side closes early.
bool RecvAll(SOCKET s, char* data, int size)
{
    while (size > 0)
    {
        const int n = ::recv(s, data, size, 0);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

std::vector<double> TcpPingPong(int count)
{
    std::vector<double> micros;
    SOCKET listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof address;
    // The port is left at 0, so bind picks a free one and getsockname writes it back into address,
    // which the client then connects to. Listening before the client starts lets its connect
    // succeed even if the echo thread has not reached accept yet.
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return micros;
    std::thread echo([listener] {
        SOCKET peer = ::accept(listener, nullptr, nullptr);
        char data[32];
        while (RecvAll(peer, data, sizeof data) && ::send(peer, data, sizeof data, 0) == sizeof data)
        {
        }
        ::closesocket(peer);
    });
    SOCKET client = ::socket(AF_INET, SOCK_STREAM, 0);
    // Without Nagle's delay each small message leaves at once, so the figure is the round trip and
    // not the send buffering.
    const BOOL on = TRUE;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
    {
        char data[32] = {};
        for (int i = 0; i < count; ++i)
        {
            const auto start = Clock::now();
            if (::send(client, data, sizeof data, 0) != sizeof data || !RecvAll(client, data, sizeof data))
                break;
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    ::closesocket(client);
    // The client is closed first: that ends the echo thread's RecvAll, which would otherwise wait
    // for more bytes and keep this join from returning.
    echo.join();
    ::closesocket(listener);
    return micros;
}

std::vector<double> AwaitedRequests(int count)
{
    std::vector<double> micros;
    const char* port = std::getenv("VORN_SERVER_PORT");
    const char* settings = std::getenv("VORN_DEPLOY_SETTINGS");
    CGameConnection connection(nullptr, 0, 0, 0);
    if (!port || !settings || !connection.LoadPacketKey(settings))
    {
        std::printf("no server: run beside with-framework-server\n");
        return micros;
    }
    RequestContext context;
    context.head.userId = 3001;
    connection.SetRequestContext(context);
    connection.SetCipherKey();
    int proxyFailed = 0;
    if (!connection.Connect("", "127.0.0.1", std::atoi(port), &proxyFailed))
    {
        std::printf("cannot connect to the server\n");
        return micros;
    }
    unsigned char record[HEAD_RECORD_SIZE] = {};
    for (int i = 0; i < count; ++i)
    {
        CString text;
        // Set anew in each round, because SendRequest takes the length by reference and changes
        // it.
        int length = static_cast<int>(sizeof record);
        std::int32_t result = 0;
        unsigned char* reply = nullptr;
        const auto start = Clock::now();
        const int sent = connection.SendRequest(text, REQ_TABLE_DATA, length, record, result, &reply, 1);
        const auto end = Clock::now();
        // The reply block belongs to the caller. It is freed after the end time is taken, so
        // freeing is not measured.
        delete[] reply;
        // A failed request ends the run without a sample of its own; the samples before it are
        // still reported.
        if (!sent)
            break;
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    connection.Close();
    return micros;
}

}  // namespace

int main(int argc, char** argv)
{
    // A COUNT that is no number reads as 0 and is raised to 10, like any smaller count.
    const int count = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    WSADATA data;
    ::WSAStartup(MAKEWORD(2, 2), &data);
    RegisterSocketWindowClass();
    std::vector<double> tcp = TcpPingPong(count);
    std::vector<double> awaited = AwaitedRequests(count);
    Report("plain TCP ping-pong, 32 bytes", tcp);
    Report("CGameConnection awaited request", awaited);
    // The connection was local to AwaitedRequests and is already destroyed when the window class
    // goes.
    UnregisterSocketWindowClass();
    return 0;
}
