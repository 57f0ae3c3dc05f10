// Analysis and comparison of this game's unit types, and the generic
// wildcard search at its worst: a triple straight completed by four wildcards.
#include "rules/throw_analysis.h"

#include "tests/rules/card_lists.h"
#include "tests/rules/throw_table.h"

#include <benchmark/benchmark.h>

namespace {

void AnalyseAndCompare(benchmark::State& state, const CardList& a, const CardList& b,
                       const ThrowRules& rules)
{
    const std::vector<int> listA = a.List();
    const std::vector<int> listB = b.List();
    for (auto _ : state)
    {
        CardUnit ua, ub;
        AnalyseCards(rules, CARD_LIST_SIZE, listA.data(), &ua);
        AnalyseCards(rules, CARD_LIST_SIZE, listB.data(), &ub);
        benchmark::DoNotOptimize(CompareUnits(CARD_LIST_SIZE, listA.data(), ua, listB.data(), ub));
    }
}

void BM_Singles(benchmark::State& state)
{
    AnalyseAndCompare(state, CardList{{9, 1}}, CardList{{7, 1}}, ThrowRules());
}
BENCHMARK(BM_Singles);

void BM_Pairs(benchmark::State& state)
{
    AnalyseAndCompare(state, CardList{{9, 2}}, CardList{{7, 2}}, ThrowRules());
}
BENCHMARK(BM_Pairs);

void BM_Bombs(benchmark::State& state)
{
    const int cards = static_cast<int>(state.range(0));
    AnalyseAndCompare(state, CardList{{9, cards}}, CardList{{7, cards}}, ThrowRules());
}
BENCHMARK(BM_Bombs)->DenseRange(4, 12);

void BM_WildcardPairs(benchmark::State& state)
{
    ThrowRules rules;
    const int faces[] = {SMALL_JOKER_FACE, BIG_JOKER_FACE};
    rules.SetWildcards(faces, 2);
    AnalyseAndCompare(state, CardList{{9, 1}, {15, 1}}, CardList{{7, 2}}, rules);
}
BENCHMARK(BM_WildcardPairs);

// Two naturals with a gap and four wildcards: every matcher fails, and the
// triple straight search places four wildcards on 37 missing slots.
void BM_WorstWildcardSearch(benchmark::State& state)
{
    ThrowRules rules;
    const int faces[] = {SMALL_JOKER_FACE, BIG_JOKER_FACE};
    rules.SetWildcards(faces, 2);
    const std::vector<int> list = CardList{{8, 1}, {10, 1}, {15, 2}, {16, 2}}.List();
    for (auto _ : state)
    {
        CardUnit unit;
        benchmark::DoNotOptimize(AnalyseCards(rules, CARD_LIST_SIZE, list.data(), &unit));
    }
}
BENCHMARK(BM_WorstWildcardSearch);

// The same through the throw layer's virtual operations, as a short-lived
// rules object of the client runs them.
void TableAnalyseAndCompare(benchmark::State& state, const CardList& a, const CardList& b)
{
    CThrowTestTable table;
    const std::vector<int> listA = a.List();
    const std::vector<int> listB = b.List();
    for (auto _ : state)
    {
        CardUnit ua, ub;
        table.AnalyseCards(CARD_LIST_SIZE, listA.data(), &ua);
        table.AnalyseCards(CARD_LIST_SIZE, listB.data(), &ub);
        benchmark::DoNotOptimize(table.CompareUnits(CARD_LIST_SIZE, listA.data(), ua, listB.data(), ub));
    }
}

void BM_TableSingles(benchmark::State& state)
{
    TableAnalyseAndCompare(state, CardList{{9, 1}}, CardList{{7, 1}});
}
BENCHMARK(BM_TableSingles);

void BM_TablePairs(benchmark::State& state)
{
    TableAnalyseAndCompare(state, CardList{{9, 2}}, CardList{{7, 2}});
}
BENCHMARK(BM_TablePairs);

void BM_TableBombs(benchmark::State& state)
{
    const int cards = static_cast<int>(state.range(0));
    TableAnalyseAndCompare(state, CardList{{9, cards}}, CardList{{7, cards}});
}
BENCHMARK(BM_TableBombs)->DenseRange(4, 12, 4);

}

BENCHMARK_MAIN();
