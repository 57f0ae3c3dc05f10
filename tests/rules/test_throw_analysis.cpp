/*
 * Checks how a selection of cards is classified into a unit with a type, a rank and a wildcard
 * mark. Tables of cases run through ExpectAnalysis, which builds the rules, expands the cards into
 * a fixed-size list and compares all three results. Type 0 means that the selection forms no unit.
 * Wildcards must be set on the rules before the analysis, since they decide which cards may stand
 * for others. The last tests cover the wildcard list itself and the counting of card faces.
 */
#include "rules/throw_analysis.h"
#include "rules/throw_values.h"

#include "tests/rules/card_lists.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct AnalysisCase
{
    const char* name;
    int options;
    std::vector<int> wildcardFaces;
    // Pairs of value slot and count: {3, 2} is two fives. Slot 1 is the three, 13 the two, and 15
    // and 16 are the small and big joker.
    CardList cards;
    int type;
    // 1 when a wildcard stands for another card, 0 when it is played as itself or none is present.
    int wildcard;
    int rank;
};

void ExpectAnalysis(const AnalysisCase& c)
{
    SCOPED_TRACE(c.name);
    TableParams params;
    params.options = c.options;
    ThrowRules rules(params);
    // With no wildcards the count is 0 and the vector's data pointer may be null, yet the call
    // must succeed.
    ASSERT_TRUE(rules.SetWildcards(c.wildcardFaces.data(), static_cast<int>(c.wildcardFaces.size())));
    const std::vector<int> list = c.cards.List();
    CardUnit unit;
    // A stale rank shows that a refused selection resets the unit: those cases expect 0, not 99.
    unit.rank = 99;
    EXPECT_EQ(AnalyseCards(rules, CARD_LIST_SIZE, list.data(), &unit), c.type);
    EXPECT_EQ(unit.type, c.type);
    EXPECT_EQ(unit.wildcard, c.wildcard);
    EXPECT_EQ(unit.rank, c.rank);
}

TEST(ThrowAnalysis, PlainSelections)
{
    // Runs rank by their lowest slot, so three to seven gives 1. Triples with pairs rank by the
    // highest triple: slots 4 and 5 give 5. All jokers together rank 17, above the big joker's 16.
    // Straights need five values, pair straights three and triple straights two.
    const AnalysisCase cases[] = {
        {"single three", 0, {}, {{1, 1}}, UNIT_SINGLE, 0, 1},
        {"single big joker", 0, {}, {{16, 1}}, UNIT_SINGLE, 0, 16},
        {"pair of fives", 0, {}, {{3, 2}}, UNIT_PAIR, 0, 3},
        {"pair of small jokers", 0, {}, {{15, 2}}, UNIT_PAIR, 0, 15},
        {"small and big joker", 0, {}, {{15, 1}, {16, 1}}, 0, 0, 0},
        {"two different values", 0, {}, {{3, 1}, {4, 1}}, 0, 0, 0},
        {"triple", 0, {}, {{9, 3}}, UNIT_TRIPLE, 0, 9},
        {"straight three to seven", 0, {}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, UNIT_STRAIGHT, 0, 1},
        {"straight jack to two", 0, {}, {{9, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}}, UNIT_STRAIGHT, 0, 9},
        {"long straight", 0, {}, {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}, UNIT_STRAIGHT, 0, 2},
        {"four in a row", 0, {}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 0, 0, 0},
        {"straight with a gap", 0, {}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {6, 1}}, 0, 0, 0},
        {"two to small joker is no run", 0, {}, {{10, 1}, {11, 1}, {12, 1}, {13, 1}, {15, 1}}, 0, 0, 0},
        {"pair straight", 0, {}, {{4, 2}, {5, 2}, {6, 2}}, UNIT_PAIR_STRAIGHT, 0, 4},
        {"two pairs in a row", 0, {}, {{4, 2}, {5, 2}}, 0, 0, 0},
        {"triple straight", 0, {}, {{7, 3}, {8, 3}}, UNIT_TRIPLE_STRAIGHT, 0, 7},
        {"bomb of four", 0, {}, {{7, 4}}, UNIT_BOMB, 0, 7},
        {"bomb of twelve", 0, {}, {{13, 12}}, UNIT_BOMB, 0, 13},
        {"bomb and one", 0, {}, {{7, 4}, {9, 1}}, 0, 0, 0},
        {"all jokers", 0, {}, {{15, 3}, {16, 3}}, UNIT_ALL_JOKERS, 0, 17},
        {"three small jokers", 0, {}, {{15, 3}}, UNIT_TRIPLE, 0, 15},
        {"three with two", 0, {}, {{4, 3}, {9, 2}}, UNIT_THREE_WITH_TWO, 0, 4},
        {"triples with pairs", 0, {}, {{4, 3}, {5, 3}, {8, 2}, {9, 2}}, UNIT_TRIPLES_WITH_PAIRS, 0, 5},
        {"pair run longer than the triples", 0, {},
         {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {9, 3}, {10, 3}}, 0, 0, 0},
        {"empty", 0, {}, {}, 0, 0, 0},
    };
    for (const AnalysisCase& c : cases)
        ExpectAnalysis(c);
}

TEST(ThrowAnalysis, OptionsChangeRunsAndBombs)
{
    // Under OPT_LOW_RUNS a run from the two ranks -1 and one from the ace -2. Rank 0 is skipped,
    // which is also the rank of a refused selection. The same option refuses the run from jack to
    // two. OPT_BOMB_PLUS_ONE allows one extra card beside a bomb but not two.
    const AnalysisCase cases[] = {
        {"no two in runs", OPT_NO_TWO_IN_RUNS, {}, {{9, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}}, 0, 0, 0},
        {"no two, run below it", OPT_NO_TWO_IN_RUNS, {}, {{8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1}}, UNIT_STRAIGHT, 0, 8},
        {"two below the three", OPT_LOW_RUNS, {}, {{13, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, UNIT_STRAIGHT, 0, -1},
        {"ace and two below the three", OPT_LOW_RUNS, {}, {{12, 1}, {13, 1}, {1, 1}, {2, 1}, {3, 1}}, UNIT_STRAIGHT, 0, -2},
        {"low runs refuse the high end", OPT_LOW_RUNS, {}, {{9, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}}, 0, 0, 0},
        {"low pair straight", OPT_LOW_RUNS, {}, {{13, 2}, {1, 2}, {2, 2}}, UNIT_PAIR_STRAIGHT, 0, -1},
        {"ordinary run under low runs", OPT_LOW_RUNS, {}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, UNIT_STRAIGHT, 0, 1},
        {"bomb plus one", OPT_BOMB_PLUS_ONE, {}, {{7, 4}, {9, 1}}, UNIT_BOMB, 0, 7},
        {"only the lowest bomb slot counts", OPT_BOMB_PLUS_ONE, {}, {{2, 3}, {7, 4}}, 0, 0, 0},
        {"bomb plus two", OPT_BOMB_PLUS_ONE, {}, {{7, 4}, {9, 2}}, 0, 0, 0},
    };
    for (const AnalysisCase& c : cases)
        ExpectAnalysis(c);
}

TEST(ThrowAnalysis, WildcardSelections)
{
    const std::vector<int> small = {SMALL_JOKER_FACE};
    const std::vector<int> both = {SMALL_JOKER_FACE, BIG_JOKER_FACE};
    // Where several readings fit, the table fixes which one wins. Pairs in slots 6 and 7 with two
    // wildcards extend upwards to 8 and rank 6, not 5. Three of slot 6 with three wildcards are a
    // bomb, not two triples in a row. With pairs in 4 and 6, one wildcard makes the triple in 4,
    // but a pair in 4 and a single in 6 with two wildcards rank by 6. Four wildcards can complete
    // a triple straight, filling 1 + 1 + 2 gaps; the case with five gives no unit.
    const AnalysisCase cases[] = {
        {"five and a wildcard", 0, small, {{3, 1}, {15, 1}}, UNIT_PAIR, 1, 3},
        {"pair of fives and a wildcard", 0, small, {{3, 2}, {15, 1}}, UNIT_TRIPLE, 1, 3},
        {"single and two wildcards", 0, small, {{3, 1}, {15, 2}}, UNIT_TRIPLE, 1, 3},
        // Played as themselves, jokers rank by their own value slot.
        {"two wildcards are a plain pair", 0, small, {{15, 2}}, UNIT_PAIR, 0, 15},
        {"wildcard single", 0, small, {{15, 1}}, UNIT_SINGLE, 0, 15},
        {"four sevens and a wildcard", 0, small, {{5, 4}, {15, 1}}, UNIT_BOMB, 1, 5},
        {"pair and two wildcards", 0, small, {{5, 2}, {15, 2}}, UNIT_BOMB, 1, 5},
        {"four wildcards alone", 0, both, {{15, 2}, {16, 2}}, 0, 0, 0},
        {"wildcard as the five", 0, small, {{1, 1}, {2, 1}, {4, 1}, {5, 1}, {15, 1}}, UNIT_STRAIGHT, 1, 1},
        {"wildcard as the king", 0, small, {{7, 1}, {8, 1}, {9, 1}, {10, 1}, {15, 1}}, UNIT_STRAIGHT, 1, 7},
        {"wildcard pair straight", 0, small, {{4, 2}, {5, 1}, {6, 2}, {15, 1}}, UNIT_PAIR_STRAIGHT, 1, 4},
        {"pair straight, best placement", 0, small, {{6, 2}, {7, 2}, {15, 2}}, UNIT_PAIR_STRAIGHT, 1, 6},
        {"triple naturals and wildcards are a bomb", 0, small, {{6, 3}, {15, 3}}, UNIT_BOMB, 1, 6},
        {"four wildcards in a triple straight", 0, both,
         {{1, 2}, {2, 2}, {3, 1}, {15, 2}, {16, 2}}, UNIT_TRIPLE_STRAIGHT, 1, 1},
        {"two pairs and a wildcard", 0, small, {{4, 2}, {6, 2}, {15, 1}}, UNIT_THREE_WITH_TWO, 1, 4},
        {"triple, single and a wildcard", 0, small, {{4, 1}, {6, 3}, {15, 1}}, UNIT_THREE_WITH_TWO, 1, 6},
        {"pair, single and two wildcards", 0, small, {{4, 2}, {6, 1}, {15, 2}}, UNIT_THREE_WITH_TWO, 1, 6},
        {"five wildcards in a straight", 0, both, {{1, 1}, {2, 1}, {3, 1}, {15, 3}, {16, 2}}, 0, 0, 0},
        {"a low run with a wildcard", OPT_LOW_RUNS, small,
         {{13, 1}, {1, 1}, {3, 1}, {4, 1}, {15, 1}}, UNIT_STRAIGHT, 1, -1},
        {"no wildcards configured", 0, {}, {{3, 1}, {15, 1}}, 0, 0, 0},
    };
    for (const AnalysisCase& c : cases)
        ExpectAnalysis(c);
}

TEST(ThrowAnalysis, WildcardRankAsksTheListAboutTheValueNumber)
{
    // The two of suit 2 is a wildcard: alone it ranks by its value, since the
    // value 13 is not on the list; beside a five it makes a pair.
    ThrowRules rules;
    // Faces and cards are numbered differently. A face names a suit and value, while a card number
    // also tells copies apart: each suit takes 39 numbers, and the value is counted from zero
    // within it, so this two is card 78 + 12 = 90.
    const int face = 2 * VALUES_PER_SUIT + VALUE_TWO;
    ASSERT_TRUE(rules.SetWildcards(&face, 1));
    const int twoOfSuit2 = 2 * 39 + (VALUE_TWO - 1);
    int single[CARD_LIST_SIZE];
    // Clearing marks the unused places as empty, so only the entries set below count as cards.
    ClearCardList(single, CARD_LIST_SIZE);
    single[0] = twoOfSuit2;
    CardUnit unit;
    EXPECT_EQ(AnalyseCards(rules, CARD_LIST_SIZE, single, &unit), UNIT_SINGLE);
    EXPECT_EQ(unit.rank, VALUE_TWO);
    single[1] = NthCardOfValue(VALUE_FIVE, 0);
    EXPECT_EQ(AnalyseCards(rules, CARD_LIST_SIZE, single, &unit), UNIT_PAIR);
    EXPECT_EQ(unit.wildcard, 1);
    EXPECT_EQ(unit.rank, VALUE_FIVE);

    // With face 13 (the two of suit 0) on the list, every two ranks 14.
    const int suit0Two = VALUE_TWO;
    ASSERT_TRUE(rules.SetWildcards(&suit0Two, 1));
    // Takes the five away again, leaving the two alone as in the first check.
    single[1] = NO_CARD;
    EXPECT_EQ(AnalyseCards(rules, CARD_LIST_SIZE, single, &unit), UNIT_SINGLE);
    // The card held is still the two of suit 2, whose own face is no longer on the list. Its rank
    // rises from 13 to 14 because the lookup uses the bare value 13 as a face number.
    EXPECT_EQ(unit.rank, 14);
}

TEST(ThrowAnalysis, SetWildcardsRefusesBadCounts)
{
    ThrowRules rules;
    const int face = SMALL_JOKER_FACE;
    ASSERT_TRUE(rules.SetWildcards(&face, 1));
    // Only one face stands behind the pointer, so the count has to be rejected before anything is
    // read. A refused call also leaves the earlier list in force, as the checks below show.
    EXPECT_FALSE(rules.SetWildcards(&face, -1));
    EXPECT_FALSE(rules.SetWildcards(&face, MAX_WILDCARDS + 1));
    EXPECT_EQ(rules.wildcardCount, 1);
    EXPECT_TRUE(rules.IsWildcard(SMALL_JOKER_FACE));
}

}

namespace {

TEST(ThrowAnalysis, FaceCountsOfEveryCard)
{
    // The range starts below zero and ends one past the last card, so both invalid sides are tried
    // along with every valid card.
    for (int card = -2; card <= TOTAL_CARDS; ++card)
    {
        // Declared inside the loop so that the counts start from zero for each card.
        int faces[CARD_LIST_SIZE] = {};
        const int counted = CountCardFaces(&card, 1, faces);
        SCOPED_TRACE(card);
        // CardFaceOf decides which numbers are cards: a negative face means that nothing may be
        // counted.
        if (CardFaceOf(card) < 0)
        {
            EXPECT_EQ(counted, 0);
            continue;
        }
        EXPECT_EQ(counted, 1);
        EXPECT_EQ(faces[CardFaceOf(card)], 1);
    }
}

}
