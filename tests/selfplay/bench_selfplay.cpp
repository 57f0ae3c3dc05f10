// Self-play speed on one core: whole games per second (sets and one-round
// games alternating by seed) and the time of one full round.
#include "tools/selfplay/selfplay_game.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SelfPlayGames(benchmark::State& state)
{
    uint64_t seed = 1;
    int64_t games = 0;
    for (auto _ : state)
    {
        const SelfPlaySummary summary = PlaySelfGame(seed++);
        games += summary.games;
        benchmark::DoNotOptimize(summary.throws);
    }
    state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SelfPlayGames)->Unit(benchmark::kMillisecond);

// Odd seeds play the one-round mode: one game is one round.
void BM_SelfPlayOneRound(benchmark::State& state)
{
    uint64_t seed = 1;
    for (auto _ : state)
    {
        const SelfPlaySummary summary = PlaySelfGame(seed);
        seed += 2;
        benchmark::DoNotOptimize(summary.throws);
    }
    state.counters["rounds_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                             benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SelfPlayOneRound)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
