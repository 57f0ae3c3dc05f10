// Self-play from the command line: selfplay [games [first seed]]; prints
// the invariant summary and answers 1 when an invariant broke.
#include "tools/selfplay/selfplay_game.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (games < 1)
    {
        std::fprintf(stderr, "usage: selfplay [games [first seed]]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const SelfPlaySummary summary = PlaySelfGames(seed, games);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s\n%.1f s, %.0f games per second\n", summary.Text().c_str(), seconds,
                seconds > 0 ? summary.games / seconds : 0.0);
    return summary.failures.empty() ? 0 : 1;
}
