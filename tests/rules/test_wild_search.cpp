/*
 * Checks the search that places wildcards into runs against a brute-force one that tries every
 * placement. Random hands are built close to a run, the cards they lack are listed, and both
 * searches must agree on whether a run exists and on its best rank. Both work directly in the
 * array of counts and have to leave it as they found it. Fixed cases then cover the missing list,
 * the argument limits and bomb runs.
 */
#include "rules/wild_search.h"

#include "rules/throw_values.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

// The rank has a meaning only when found is 1. It starts at INT_MIN so that the first run found
// always replaces it.
struct SearchAnswer
{
    int found;
    int rank;
};

// Every set of k distinct positions of the missing list, in list order.
void Oracle(const ThrowRules& rules, int k, int width, int* values, const int* missing,
            int length, int from, SearchAnswer* answer)
{
    // All wildcards are placed, so the hand is tested as it stands and the highest rank over all
    // placements is kept.
    if (k == 0)
    {
        int r = 0;
        if (IsRunOfWidth(rules, width, values, &r))
        {
            answer->found = 1;
            if (r > answer->rank)
                answer->rank = r;
        }
        return;
    }
    // Going on from i + 1 uses each position once. A value is listed once per card it lacks, so
    // with {3, 3, 5} and k = 2 the sets give 3+3, 3+5 and 3+5 again; the repeat costs time but
    // does not change the answer.
    for (int i = from; i < length; ++i)
    {
        ++values[missing[i]];
        Oracle(rules, k - 1, width, values, missing, length, i + 1, answer);
        // Takes the placed card back, so the array is unchanged once the recursion returns.
        --values[missing[i]];
    }
}

// Natural cards that lack only a few cards of a run of the width, sometimes
// with a stray value so that no placement fits.
void RandomNaturals(std::mt19937& gen, int width, int wildcards, int* values)
{
    std::fill(values, values + CARD_LIST_SIZE, 0);
    const int length = std::uniform_int_distribution<int>(1, 8)(gen);
    // The upper bound keeps the run within the plain values: a run of length 8 starts at VALUE_TWO
    // - 7 at the latest and then ends on VALUE_TWO.
    const int low = std::uniform_int_distribution<int>(1, VALUE_TWO - length + 1)(gen);
    for (int v = low; v < low + length; ++v)
        values[v] = width;
    int removed = 0;
    // Up to wildcards cards can be filled in again; one more than that leaves a gap that the
    // wildcards cannot close in this run.
    const int toRemove = std::uniform_int_distribution<int>(0, wildcards + 1)(gen);
    // The limit on tries is needed because there may be fewer cards than toRemove: a run of length
    // 1 and width 1 has a single card to give.
    for (int tries = 0; removed < toRemove && tries < 50; ++tries)
    {
        const int v = std::uniform_int_distribution<int>(low, low + length - 1)(gen);
        if (values[v] > 0)
        {
            --values[v];
            ++removed;
        }
    }
    if (std::uniform_int_distribution<int>(0, 5)(gen) == 0)
    {
        const int v = std::uniform_int_distribution<int>(VALUE_THREE, VALUE_TWO)(gen);
        // Capped at the width, so a stray card never makes a value hold more cards than the run
        // has room for.
        values[v] = std::min(width, values[v] + 1);
    }
}

TEST(WildSearch, AgreesWithEveryPlacement)
{
    const int options[] = {0, OPT_LOW_RUNS, OPT_NO_TWO_IN_RUNS};
    // A fixed seed repeats the same cases, though the standard distributions may turn it into
    // other hands with another standard library.
    std::mt19937 gen(20261219);
    int matches = 0;
    for (int round = 0; round < 2000; ++round)
    {
        TableParams params;
        params.options = options[round % 3];
        const ThrowRules rules(params);
        // Round 4, for example, has OPT_LOW_RUNS, width 2 and two wildcards. The options and the
        // width both follow round % 3, while the wildcard count moves on every three rounds.
        const int width = 1 + round % 3;
        const int wildcards = 1 + (round / 3) % 4;
        int values[CARD_LIST_SIZE];
        RandomNaturals(gen, width, wildcards, values);
        int missing[MAX_MISSING];
        const int length = ListMissingValues(rules, values, width, missing);
        // With fewer gaps than wildcards there is no way to place them all, so the round is
        // skipped.
        if (length < wildcards)
            continue;
        int before[CARD_LIST_SIZE];
        std::copy(values, values + CARD_LIST_SIZE, before);

        SearchAnswer expected{0, INT_MIN};
        Oracle(rules, wildcards, width, values, missing, length, 0, &expected);
        int rank = INT_MIN;
        const int found = TryWildcards(rules, wildcards, width, values, missing, length, &rank);

        SCOPED_TRACE(round);
        ASSERT_EQ(found, expected.found);
        if (found)
        {
            ASSERT_EQ(rank, expected.rank);
            ++matches;
        }
        // Covers both searches, because the copy was taken before either of them ran.
        ASSERT_TRUE(std::equal(values, values + CARD_LIST_SIZE, before));
    }
    EXPECT_GT(matches, 300);   // the cases are not all misses
}

TEST(WildSearch, MissingListAndLimits)
{
    const ThrowRules rules;
    int values[CARD_LIST_SIZE] = {};
    values[VALUE_FIVE] = 1;
    values[VALUE_SIX] = 3;
    values[SMALL_JOKER_SLOT] = 1;
    int missing[MAX_MISSING];
    // Width 3: each plain value lacks 3 except the five (2) and the six (0).
    const int length = ListMissingValues(rules, values, 3, missing);
    EXPECT_EQ(length, 11 * 3 + 2);
    EXPECT_EQ(missing[0], VALUE_THREE);
    // The three and the four take positions 0 to 5, the five takes 6 and 7, the six is complete,
    // and so the seven starts at 8. The joker adds nothing to the list.
    EXPECT_EQ(missing[6], VALUE_FIVE);
    EXPECT_EQ(missing[8], VALUE_SEVEN);

    int rank = 0;
    // Five wildcards are more than the search takes, and zero leaves nothing to place; both give
    // 0, not an error.
    EXPECT_EQ(TryWildcards(rules, 5, 3, values, missing, length, &rank), 0);
    EXPECT_EQ(TryWildcards(rules, 0, 3, values, missing, length, &rank), 0);
    EXPECT_EQ(IsRunOfWidth(rules, 16, values, &rank), 0);
    EXPECT_EQ(IsRunOfWidth(rules, 0, values, &rank), 0);
}

TEST(WildSearch, BombRunWidths)
{
    const ThrowRules rules;
    int values[CARD_LIST_SIZE] = {};
    values[4] = values[5] = values[6] = 4;
    int rank = 0;
    EXPECT_EQ(IsRunOfWidth(rules, 4, values, &rank), 1);
    EXPECT_EQ(rank, 4);
    values[6] = 0;
    EXPECT_EQ(IsRunOfWidth(rules, 4, values, &rank), 0);   // three values needed
}

}
