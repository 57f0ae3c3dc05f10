// Loopback round trip: a plain TCP ping-pong of 100 bytes between two native
// processes, then the channel's awaited request of the same size under Wine
// against the local server, in the same run; prints both medians and the ratio.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const size_t BODY = 100;

// Loops because one send or recv on a stream may move fewer bytes than asked: 100 bytes taken as
// 60 and then 40 still end in true. An error, or a peer that has closed (recv gives 0), returns
// false. MSG_NOSIGNAL turns a send to a closed peer into such an error instead of a SIGPIPE that
// would end the process.
bool Exactly(int fd, char* buf, size_t n, bool sending)
{
    for (size_t done = 0; done < n;)
    {
        const ssize_t k = sending ? send(fd, buf + done, n - done, MSG_NOSIGNAL)
                                  : recv(fd, buf + done, n - done, 0);
        if (k <= 0)
            return false;
        done += size_t(k);
    }
    return true;
}

// Written by TcpPingPong and read by main once the benchmarks have run; it stays 0 when that
// benchmark was filtered out or failed, and main then prints no ratio.
double g_pingPongMedian = 0;

void TcpPingPong(benchmark::State& state)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // sin_port is still 0, so bind picks a free port and getsockname writes it back into address
    // for the connect below.
    socklen_t length = sizeof(address);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) ||
        listen(listener, 1) ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length))
    {
        state.SkipWithError("cannot listen on loopback");
        return;
    }
    // The fork comes after listen, so the parent's connect can queue even before the child reaches
    // accept.
    const pid_t echo = fork();
    if (echo == 0)
    {
        const int fd = accept(listener, nullptr, nullptr);
        char buf[BODY];
        while (Exactly(fd, buf, BODY, false) && Exactly(fd, buf, BODY, true))
        {
        }
        // _exit skips the exit handlers and buffered output that the child inherited from the
        // benchmark process.
        _exit(0);
    }
    close(listener);
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    // Keeps Nagle's algorithm from holding back a small send, which would add waiting time to the
    // figures.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    char buf[BODY] = {};
    std::vector<double> times;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        if (!Exactly(fd, buf, BODY, true) || !Exactly(fd, buf, BODY, false))
        {
            state.SkipWithError("echo process went away");
            break;
        }
        times.push_back(std::chrono::duration<double, std::micro>(
                            std::chrono::steady_clock::now() - start)
                            .count());
    }
    close(fd);
    // The close above must come first: it ends the child's read loop, and without it this wait
    // would not return.
    waitpid(echo, nullptr, 0);
    if (!times.empty())
    {
        // A full sort isn't needed for one element; with 2000 samples this is index 1000, the
        // upper of the two middle ones.
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        g_pingPongMedian = times[times.size() / 2];
        state.counters["median_us"] = g_pingPongMedian;
    }
}
BENCHMARK(TcpPingPong)->Iterations(2000);

// The Windows half runs under Wine beside the server that with-server starts.
double ChannelMedian()
{
    const std::string command = std::string(VORN_SOURCE_DIR "/tools/server/with-server ") +
                                VORN_SERVER_BINARY " " VORN_SERVER_SETTINGS " " VORN_SOURCE_DIR
                                "/tests/tools/server/win/channel.script -- " VORN_SOURCE_DIR
                                "/scripts/wine-run " VORN_WIN64_BENCH " 2000 2>&1";
    FILE* out = popen(command.c_str(), "r");
    if (!out)
        return 0;
    char line[512];
    double median = 0;
    while (std::fgets(line, sizeof(line), out))
    {
        // Other output, including stderr merged in by 2>&1, is passed on so that failures stay
        // visible; with no median line the result stays 0.
        if (std::sscanf(line, "median_us %lf", &median) != 1)
            std::fputs(line, stderr);
    }
    pclose(out);
    return median;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (access(VORN_WIN64_BENCH, X_OK) != 0)
    {
        std::printf("channel round trip: no %s (build the win64 preset)\n", VORN_WIN64_BENCH);
        return 0;
    }
    const double channel = ChannelMedian();
    std::printf("median round trip, 100 bytes: native TCP ping-pong %.1f us", g_pingPongMedian);
    // Both figures must be positive, which also keeps the division from meeting a zero: 20 us and
    // 50 us give 2.5x.
    if (channel > 0 && g_pingPongMedian > 0)
        std::printf(", channel under Wine %.1f us, ratio %.1fx\n", channel,
                    channel / g_pingPongMedian);
    else
        std::printf(", channel under Wine did not run (needs Wine and a DISPLAY)\n");
    return 0;
}
