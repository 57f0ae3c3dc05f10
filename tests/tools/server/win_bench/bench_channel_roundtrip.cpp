// Median time of an awaited request with a 100-byte body through the channel,
// against the local server (started by tools/server/with-server). Prints
// "median_us N"; bench_roundtrip runs it beside a native ping-pong.
#include "support/codec_flags.h"
#include "support/greeting.h"
#include "support/net_limits.h"
#include "support/net_message.h"
#include "support/win/net_channel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Every failure returns 1 before the median is printed, so ChannelMedian finds no such line and
// reports 0. All rounds share one connection, which keeps connecting and greeting out of the
// times.
int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 2000;
    const char* port = std::getenv("VORN_SERVER_PORT");
    const char* settings = std::getenv("VORN_DEPLOY_SETTINGS");
    char hex[64] = {};
    // The call returns the number of characters copied without the ending zero, so 32 means
    // exactly the hex digits of a 16-byte key.
    if (!port || !settings ||
        GetPrivateProfileStringA("GameServer", "PacketKey", "", hex, sizeof(hex), settings) != 32)
    {
        std::fprintf(stderr, "run through tools/server/with-server\n");
        return 1;
    }
    unsigned char key[16];
    for (int i = 0; i < 16; ++i)
        key[i] = static_cast<unsigned char>(std::stoi(std::string(hex + 2 * i, 2), nullptr, 16));

    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    CNetChannel channel(nullptr, 0, 0, 0, 1, NET_MAX_CHUNK);
    channel.SetCodec(key, 128, CODEC_AES, 0);
    // Passes 0 where the channel tests give a notify thread's id, as only replies are of interest
    // here.
    if (!channel.Connect("127.0.0.1", std::atoi(port), 5, nullptr, 0, 0, GREETING_TEXT,
                         GREETING_LENGTH, 0, 0))
    {
        std::fprintf(stderr, "cannot connect to port %s\n", port);
        return 1;
    }
    std::string body(100, 'p');
    MessageEnvelope envelope;
    envelope.replyWanted = 1;
    NetMessage request;
    request.header.id = 100;
    request.bodyLength = 100;
    // Points into body, which must keep its size and outlive the loop; the same request and
    // envelope serve each round.
    request.body = reinterpret_cast<unsigned char*>(&body[0]);
    std::vector<double> times;
    for (int i = 0; i < rounds + 100; ++i)
    {
        NetMessage reply;
        int timedOut = 0;
        const auto start = std::chrono::steady_clock::now();
        const int ok = channel.SendRequest(&envelope, &request, &reply, &timedOut, 5000, 0, 0, 1,
                                           nullptr, 0);
        const auto end = std::chrono::steady_clock::now();
        // Request 100 is echoed, so a reply of another length means that something else was
        // measured.
        if (!ok || reply.bodyLength != 100)
        {
            std::fprintf(stderr, "request %d failed\n", i);
            return 1;
        }
        // Freed after end was taken, so the cost stays out of the measured time.
        FreeNetMessageBody(&reply);
        // With 2000 rounds the loop runs 2100 times; i from 0 to 99 is left out and 2000 samples
        // remain.
        if (i >= 100)   // the first ones warm up
            times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    channel.Close();
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    // ChannelMedian scans for this exact word and number, so the two formats must change together.
    std::printf("median_us %.1f\n", times[times.size() / 2]);
    return 0;
}
