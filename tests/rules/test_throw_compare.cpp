/*
 * Checks which of two thrown units wins, and that units of different kinds are reported as not
 * comparable rather than as losing. Card lists are first analysed into units, and each list is
 * then passed to the comparison along with its unit. Bomb runs are the exception, with units
 * written out by hand. The last test switches on an option to rank runs that begin below the
 * three.
 */
#include "rules/throw_analysis.h"

#include "tests/rules/card_lists.h"

#include <gtest/gtest.h>

namespace {

// Keeps a card list together with its unit, because CompareUnits takes both. The analysis uses
// default rules and its return value is dropped, so a list that forms no unit would still go on to
// the comparison.
struct Analysed
{
    explicit Analysed(const CardList& cards) : list(cards.List())
    {
        AnalyseCards(ThrowRules(), CARD_LIST_SIZE, list.data(), &unit);
    }
    std::vector<int> list;
    CardUnit unit;
};

// The answer is seen from the side of a: UNIT_BEATS means that a wins.
int Compare(const CardList& a, const CardList& b)
{
    Analysed ua(a);
    Analysed ub(b);
    return CompareUnits(CARD_LIST_SIZE, ua.list.data(), ua.unit, ub.list.data(), ub.unit);
}

TEST(ThrowCompare, MatrixAcrossTypes)
{
    const CardList single5{{3, 1}}, single9{{7, 1}};
    const CardList pair5{{3, 2}}, pair5b{{3, 2}}, pair9{{7, 2}};
    const CardList triple5{{3, 3}};
    const CardList straightLow{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    const CardList straightLong{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}};
    const CardList straightHigh{{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}};
    // Chosen so that size and rank disagree: four cards of value 12 against five of value 1. The
    // five win, so the number of cards counts before the rank.
    const CardList bomb4High{{12, 4}}, bomb5Low{{1, 5}}, bomb5High{{2, 5}}, bomb8{{4, 8}};
    // All six jokers together, three small and three big; they beat even a bomb of eight.
    const CardList jokers{{15, 3}, {16, 3}};
    struct Row
    {
        const char* name;
        // References to the lists above, which outlive the table of rows, so nothing is copied.
        const CardList& a;
        const CardList& b;
        int answer;
    };
    const Row rows[] = {
        {"higher single", single9, single5, UNIT_BEATS},
        {"lower single", single5, single9, UNIT_LOSES},
        {"equal pairs", pair5, pair5b, UNIT_EQUAL},
        {"higher pair", pair9, pair5, UNIT_BEATS},
        {"pair against triple", pair5, triple5, UNIT_NOT_COMPARABLE},
        {"single against pair", single9, pair5, UNIT_NOT_COMPARABLE},
        {"higher straight", straightHigh, straightLow, UNIT_BEATS},
        {"straights of other lengths", straightLong, straightLow, UNIT_NOT_COMPARABLE},
        {"bomb beats a single", bomb4High, single9, UNIT_BEATS},
        {"bomb beats a straight", bomb4High, straightHigh, UNIT_BEATS},
        {"single loses to a bomb", single9, bomb4High, UNIT_LOSES},
        {"bomb of five beats a higher four", bomb5Low, bomb4High, UNIT_BEATS},
        {"bomb of four loses to five", bomb4High, bomb5Low, UNIT_LOSES},
        {"equal bombs by rank", bomb5High, bomb5Low, UNIT_BEATS},
        {"all jokers beat eight", jokers, bomb8, UNIT_BEATS},
        {"bomb loses to all jokers", bomb8, jokers, UNIT_LOSES},
        {"all jokers beat a pair", jokers, pair9, UNIT_BEATS},
        {"pair loses to all jokers", pair9, jokers, UNIT_LOSES},
    };
    for (const Row& r : rows)
    {
        // Adds the row's name to a failure message; otherwise every row would fail at the same
        // place in the code.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Compare(r.a, r.b), r.answer);
    }
}

TEST(ThrowCompare, BombRuns)
{
    // Bomb runs are not analysed by the generic order; build the units by hand.
    const std::vector<int> run = CardList{{4, 4}, {5, 4}, {6, 4}}.List();
    const std::vector<int> higherRun = CardList{{5, 4}, {6, 4}, {7, 4}}.List();
    const std::vector<int> single = CardList{{7, 1}}.List();
    const std::vector<int> bomb = CardList{{2, 4}}.List();
    // The rank is the lowest value of the run, 4 for 4-5-6, and the wildcard count is 0.
    CardUnit runUnit{UNIT_BOMB_RUN, 0, 4, {}};
    CardUnit higherRunUnit{UNIT_BOMB_RUN, 0, 5, {}};
    CardUnit singleUnit{UNIT_SINGLE, 0, 7, {}};
    CardUnit bombUnit{UNIT_BOMB, 0, 2, {}};
    // A bomb run gets no special power in the generic order: unlike a plain bomb, it does not even
    // compare with a single.
    EXPECT_EQ(CompareUnits(CARD_LIST_SIZE, run.data(), runUnit, single.data(), singleUnit), UNIT_NOT_COMPARABLE);
    // Four cards of value 2 beat a run of twelve higher cards, since the generic order puts any
    // bomb above a bomb run.
    EXPECT_EQ(CompareUnits(CARD_LIST_SIZE, bomb.data(), bombUnit, run.data(), runUnit), UNIT_BEATS);
    EXPECT_EQ(CompareUnits(CARD_LIST_SIZE, run.data(), runUnit, bomb.data(), bombUnit), UNIT_LOSES);
    EXPECT_EQ(CompareUnits(CARD_LIST_SIZE, higherRun.data(), higherRunUnit, run.data(), runUnit), UNIT_BEATS);
}

TEST(ThrowCompare, LowRunsRankBelowOrdinaryRuns)
{
    TableParams params;
    // Lets a run start with value 13, or with 12 and 13, placed below value 1. The expected order
    // is 1-2-3-4-5 over 13-1-2-3-4 over 12-13-1-2-3, so the high cards at the front do not raise
    // the rank.
    params.options = OPT_LOW_RUNS;
    ThrowRules rules(params);
    const std::vector<int> low2 = CardList{{13, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}.List();
    const std::vector<int> low1 = CardList{{12, 1}, {13, 1}, {1, 1}, {2, 1}, {3, 1}}.List();
    const std::vector<int> plain = CardList{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}.List();
    CardUnit a, b, c;
    AnalyseCards(rules, CARD_LIST_SIZE, low2.data(), &a);
    AnalyseCards(rules, CARD_LIST_SIZE, low1.data(), &b);
    AnalyseCards(rules, CARD_LIST_SIZE, plain.data(), &c);
    EXPECT_EQ(CompareUnits(CARD_LIST_SIZE, plain.data(), c, low2.data(), a), UNIT_BEATS);
    EXPECT_EQ(CompareUnits(CARD_LIST_SIZE, low2.data(), a, low1.data(), b), UNIT_BEATS);
}

}
