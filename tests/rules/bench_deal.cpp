// Shuffle and deal of three decks to four hands, and the face-count queries
// every throw runs on them.
#include "deal_table.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Seats users 100 to 103 at chairs 0 to 3. The table is given a pointer to random, so the
// benchmarks declare the source first and it is destroyed after the table.
std::unique_ptr<CDealTable> DealtTable(CRandomSource& random)
{
    auto table = std::make_unique<CDealTable>();
    table->SetRandomSource(&random);
    for (int chair = 0; chair < 4; ++chair)
    {
        auto user = std::make_shared<CTableUser>();
        user->userId = 100 + chair;
        table->SeatUser(chair, user);
    }
    return table;
}

void ShuffleAndDeal(benchmark::State& state)
{
    CRandomSource random(1);
    auto table = DealtTable(random);
    for (auto _ : state)
    {
        // The same table is prepared again in each round, so seating the users is not timed.
        table->PrepareGame();
        benchmark::DoNotOptimize(table->GetChairCardCount(0));
    }
}

void CountFacesOfAHand(benchmark::State& state)
{
    CRandomSource random(2);
    auto table = DealtTable(random);
    // Dealt once outside the loop: only the counting is measured.
    table->PrepareGame();
    int hand[CARD_LIST_SIZE];
    table->GetChairCards(1, hand, CARD_LIST_SIZE);
    for (auto _ : state)
    {
        // Cleared in each round, so the time includes zeroing the array.
        int faces[CARD_LIST_SIZE] = {};
        benchmark::DoNotOptimize(table->CountFaces(hand, CARD_LIST_SIZE, faces));
        benchmark::DoNotOptimize(table->CountDistinctFaces(faces));
    }
}

void ChairCardCount(benchmark::State& state)
{
    CRandomSource random(3);
    auto table = DealtTable(random);
    table->PrepareGame();
    int chair = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(table->GetChairCardCount(chair));
        // Goes 0, 1, 2, 3 and back to 0; the mask works because four is a power of two.
        chair = (chair + 1) & 3;
    }
}

} // namespace

BENCHMARK(ShuffleAndDeal);
BENCHMARK(CountFacesOfAHand);
BENCHMARK(ChairCardCount);

BENCHMARK_MAIN();
