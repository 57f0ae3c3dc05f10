// The game's analysis of a selection and its comparison table, jokers and
// both atom modes included.
#include "tests/rules/game_rules_table.h"

#include <gtest/gtest.h>

namespace {

// Values are positions in the rank order, not pips: the hands below named for threes use 1 and the
// one named for nines uses 7, so a literal is the face number minus two. Card takes suit, value
// and copy; equal suit and value with another copy is an identical card.
constexpr int K = VALUE_KING;
constexpr int SEVEN = VALUE_SEVEN;
constexpr int EIGHT = VALUE_EIGHT;
constexpr int ACE = VALUE_ACE;
// The suited cards take ids 0 to 155 (4 suits x 13 values x 3 copies). The six jokers follow,
// small and big alternating, so a step of two stays within a kind and an odd step changes it.
constexpr int S0 = FIRST_JOKER;       // small jokers 156, 158, 160
constexpr int S1 = FIRST_JOKER + 2;
constexpr int S2 = FIRST_JOKER + 4;
constexpr int B0 = FIRST_JOKER + 1;   // big jokers 157, 159, 161
constexpr int B1 = FIRST_JOKER + 3;

struct AnalysisCase
{
    const char* what;
    std::vector<int> cards;
    int type;
    // A flag, not a count: 1 when jokers stand in for another rank, even two of them, and 0 when
    // the unit consists of jokers alone.
    int wildcard;
    // The value shared by the suited cards, or the slot of the joker kind when there are only
    // jokers; 0 when the selection is no unit.
    int rank;
};

TEST(GameAnalysis, SelectionsOfThisGame)
{
    // Three copies of one suit and value make an atom, and a fourth king beside them leaves it an
    // atom. A joker added to such a triple gives only a bomb. Jokers take the rank of the cards
    // next to them, but a small and a big one without a suited card share no rank and form
    // nothing.
    const AnalysisCase cases[] = {
        {"three identical kings and a fourth king", Ids({Card(0, K, 0), Card(0, K, 1), Card(0, K, 2), Card(1, K, 0)}), UNIT_ATOM, 0, K},
        {"three identical kings", Ids({Card(2, K, 0), Card(2, K, 1), Card(2, K, 2)}), UNIT_ATOM, 0, K},
        {"kings of three suits", Ids({Card(0, K, 0), Card(1, K, 0), Card(2, K, 0)}), UNIT_TRIPLE, 0, K},
        {"two identical triples", Ids({Card(0, SEVEN, 0), Card(0, SEVEN, 1), Card(0, SEVEN, 2), Card(3, SEVEN, 0), Card(3, SEVEN, 1), Card(3, SEVEN, 2)}), UNIT_ATOM, 0, SEVEN},
        {"three small jokers", Ids({S0, S1, S2}), UNIT_ATOM, 0, SMALL_JOKER_SLOT},
        {"small and big joker", Ids({S0, B0}), 0, 0, 0},
        {"two small and a big joker", Ids({S0, S1, B0}), 0, 0, 0},
        {"one big joker", Ids({B1}), UNIT_SINGLE, 0, BIG_JOKER_SLOT},
        {"two small jokers", Ids({S0, S2}), UNIT_PAIR, 0, SMALL_JOKER_SLOT},
        {"joker and a seven", Ids({Card(1, SEVEN, 0), B0}), UNIT_PAIR, 1, SEVEN},
        {"joker and a pair of sevens", Ids({Card(0, SEVEN, 0), Card(1, SEVEN, 0), S0}), UNIT_TRIPLE, 1, SEVEN},
        {"two jokers and a seven", Ids({Card(0, SEVEN, 0), S0, B0}), UNIT_TRIPLE, 1, SEVEN},
        {"joker and three sevens", Ids({Card(0, SEVEN, 0), Card(1, SEVEN, 0), Card(2, SEVEN, 0), S1}), UNIT_BOMB, 1, SEVEN},
        {"joker and an identical triple", Ids({Card(0, SEVEN, 0), Card(0, SEVEN, 1), Card(0, SEVEN, 2), S1}), UNIT_BOMB, 1, SEVEN},
        {"five sevens", Ids({Card(0, SEVEN, 0), Card(1, SEVEN, 0), Card(2, SEVEN, 0), Card(3, SEVEN, 0), Card(0, SEVEN, 1)}), UNIT_BOMB, 0, SEVEN},
        {"pair of eights", Ids({Card(0, EIGHT, 0), Card(0, EIGHT, 1)}), UNIT_PAIR, 0, EIGHT},
        {"seven and eight", Ids({Card(0, SEVEN, 0), Card(0, EIGHT, 0)}), 0, 0, 0},
        {"joker, seven and eight", Ids({Card(0, SEVEN, 0), Card(0, EIGHT, 0), S0}), 0, 0, 0},
        {"a straight is no unit here", Ids({Card(0, 1, 0), Card(0, 2, 0), Card(0, 3, 0), Card(0, 4, 0), Card(0, 5, 0)}), 0, 0, 0},
        {"nothing", Ids({}), 0, 0, 0},
    };
    CCardGameRules rules;
    for (const AnalysisCase& c : cases)
    {
        CardUnit unit;
        // The type comes back twice, as the return value and in the unit, and both must agree. The
        // rows without a unit also require zeros in all three fields, so a caller may read the
        // unit after a failed analysis.
        EXPECT_EQ(rules.AnalyseCards(HAND_LIST_SIZE, c.cards.data(), &unit), c.type) << c.what;
        EXPECT_EQ(unit.type, c.type) << c.what;
        EXPECT_EQ(unit.wildcard, c.wildcard) << c.what;
        EXPECT_EQ(unit.rank, c.rank) << c.what;
    }
}

// Results are seen from a: 1 means a beats b, -1 means it loses, 0 means equal, and -2 means the
// two cannot be compared, such as a pair against a triple.
struct CompareCase
{
    const char* what;
    std::vector<int> a;
    std::vector<int> b;
    int bySuit;    // atom mode 0
    int byCount;   // atom mode 1
};

TEST(GameAnalysis, ComparisonTableInBothAtomModes)
{
    const std::vector<int> atomK = Ids({Card(0, K, 0), Card(0, K, 1), Card(0, K, 2)});
    const std::vector<int> atomKSuit3 = Ids({Card(3, K, 0), Card(3, K, 1), Card(3, K, 2)});
    const std::vector<int> atomAce = Ids({Card(1, ACE, 0), Card(1, ACE, 1), Card(1, ACE, 2)});
    // Two identical triples of the same rank form one atom of six cards. Against the single ace
    // triple it loses by rank in suit mode but wins in count mode, two triples to one.
    const std::vector<int> twoTriplesK = Ids({Card(1, K, 0), Card(1, K, 1), Card(1, K, 2), Card(2, K, 0), Card(2, K, 1), Card(2, K, 2)});
    const std::vector<int> bomb8x4 = Ids({Card(0, EIGHT, 0), Card(1, EIGHT, 0), Card(2, EIGHT, 0), Card(3, EIGHT, 0)});
    const std::vector<int> bomb3x6 = Ids({Card(0, 1, 0), Card(1, 1, 0), Card(2, 1, 0), Card(3, 1, 0), Card(0, 1, 1), Card(1, 1, 1)});
    const std::vector<int> bombAx5 = Ids({Card(0, ACE, 0), Card(1, ACE, 0), Card(2, ACE, 0), Card(3, ACE, 0), Card(0, ACE, 1)});
    const std::vector<int> bomb9x4 = Ids({Card(0, 7, 0), Card(1, 7, 0), Card(2, 7, 0), Card(3, 7, 0)});
    const std::vector<int> single7 = Ids({Card(0, SEVEN, 0)});
    const std::vector<int> single7b = Ids({Card(1, SEVEN, 0)});
    const std::vector<int> pair8 = Ids({Card(0, EIGHT, 0), Card(1, EIGHT, 0)});
    const std::vector<int> wildPair8 = Ids({Card(2, EIGHT, 0), S0});
    const std::vector<int> pair7 = Ids({Card(0, SEVEN, 0), Card(1, SEVEN, 0)});
    const std::vector<int> triple7 = Ids({Card(0, SEVEN, 0), Card(1, SEVEN, 0), Card(2, SEVEN, 0)});
    const std::vector<int> bigJoker = Ids({B0});
    const std::vector<int> nothing = Ids({Card(0, SEVEN, 0), Card(0, EIGHT, 0)});

    // Most rows come out alike in both modes; the last four are where they part. Equal atoms are
    // split by suit in mode 0 and tie in mode 1. Bombs go by size before rank, so six threes beat
    // five aces, while four eights lose to four nines.
    const CompareCase cases[] = {
        {"atom over bomb", atomK, bomb8x4, 1, 1},
        {"bomb under atom", bombAx5, atomK, -1, -1},
        {"atom over single", atomK, single7, 1, 1},
        {"bomb over triple", bomb8x4, triple7, 1, 1},
        {"six cards over five", bomb3x6, bombAx5, 1, 1},
        {"five cards under six", bombAx5, bomb3x6, -1, -1},
        {"same size by rank", bomb8x4, bomb9x4, -1, -1},
        {"triple under bomb", triple7, bomb8x4, -1, -1},
        {"single under atom", single7, atomK, -1, -1},
        {"pair against triple", pair8, triple7, -2, -2},
        {"single against pair", single7, pair7, -2, -2},
        {"higher pair", pair8, pair7, 1, 1},
        {"wild pair like a plain one", wildPair8, pair7, 1, 1},
        {"equal singles", single7, single7b, 0, 0},
        {"big joker over a seven", bigJoker, single7, 1, 1},
        {"against no unit", single7, nothing, -2, -2},
        {"equal atoms, higher suit", atomKSuit3, atomK, 1, 0},
        {"equal atoms, lower suit", atomK, atomKSuit3, -1, 0},
        {"two triples against a higher atom", twoTriplesK, atomAce, -1, 1},
        {"higher atom against two triples", atomAce, twoTriplesK, 1, -1},
    };
    CCardGameRules rules;
    for (int mode : {ATOMS_BY_SUIT, ATOMS_BY_COUNT})
    {
        rules.SetAtomMode(mode);
        for (const CompareCase& c : cases)
        {
            // The comparison takes the cards as well as the analysed units, so each unit must be
            // filled from the same list that is passed next to it.
            CardUnit a, b;
            rules.AnalyseCards(HAND_LIST_SIZE, c.a.data(), &a);
            rules.AnalyseCards(HAND_LIST_SIZE, c.b.data(), &b);
            EXPECT_EQ(rules.CompareUnits(HAND_LIST_SIZE, c.a.data(), a, c.b.data(), b),
                      mode == ATOMS_BY_SUIT ? c.bySuit : c.byCount)
                << c.what << " in mode " << mode;
        }
    }
}

TEST(GameAnalysis, SizesSuitsValuesAndPoints)
{
    CCardGameRules rules;
    const std::vector<int> two = Ids({1, 2});
    const std::vector<int> three = Ids({1, 2, 3});
    // Only a shorter first list is reported, with -1. Three against two gives 0, the same as equal
    // sizes, so this result cannot be used as a full ordering.
    EXPECT_EQ(rules.CompareSizes(two.data(), 0, three.data(), 0), -1);
    EXPECT_EQ(rules.CompareSizes(three.data(), 0, two.data(), 0), 0);
    EXPECT_EQ(rules.CompareSizes(two.data(), 0, two.data(), 0), 0);
    EXPECT_EQ(rules.GetCardPoints(Card(0, VALUE_FIVE, 0)), 5);
    EXPECT_EQ(rules.GetCardPoints(Card(3, VALUE_TEN, 2)), 10);
    EXPECT_EQ(rules.GetCardPoints(Card(1, VALUE_KING, 1)), 10);
    EXPECT_EQ(rules.GetCardPoints(Card(1, VALUE_QUEEN, 1)), 0);
    EXPECT_EQ(rules.GetCardPoints(S0), 0);
    EXPECT_EQ(rules.GetCardPoints(B1), 0);
    EXPECT_EQ(rules.GetCardSuit(B1), JOKER_SUIT);
    EXPECT_EQ(rules.GetCardValue(Card(2, ACE, 1)), ACE);
    // Counts per face, with a slot for each joker kind: 2 small and 1 big give 3 wildcards.
    // Removing them returns that same 3 and empties both slots, leaving the suited face in slot 5
    // untouched.
    int faces[CARD_LIST_SIZE] = {};
    faces[JOKER_FACE_SMALL] = 2;
    faces[JOKER_FACE_BIG] = 1;
    faces[5] = 1;
    EXPECT_EQ(rules.CountWildcards(faces), 3);
    EXPECT_EQ(rules.RemoveWildcards(faces), 3);
    EXPECT_EQ(faces[JOKER_FACE_SMALL] + faces[JOKER_FACE_BIG], 0);
    EXPECT_EQ(faces[5], 1);
}

} // namespace
