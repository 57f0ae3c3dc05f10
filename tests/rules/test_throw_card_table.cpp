/*
 * Drives the throw layer of the card table through tricks and checks whose turn comes next, who
 * has finished, where points go, which throws are accepted and what the status, snapshot and
 * result then show. The ThrowTable fixture seats four chairs and starts a game before each of its
 * tests, and its helpers read the dealt hands, so those tests work with real cards. Recording a
 * throw, moving the turn and collecting points are separate calls, and the tests make them one by
 * one in that order. The analysis tests need no started game. Near the end, subclasses override
 * single operations to show that the matchers and the wildcard search reach them through the
 * table.
 */
#include "rules/throw_analysis.h"
#include "tests/rules/card_lists.h"
#include "tests/rules/table_fixture.h"
#include "tests/rules/throw_table.h"

#include <vector>

namespace {

using Harness = TableHarness<CThrowTestTable>;

struct ThrowTable : ::testing::Test
{
    void SetUp() override
    {
        h.SeatFour();
        int chair = 0;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a table
        // that did not start.
        ASSERT_EQ(t.StartGame(&chair, OpenStart()), START_OK);
    }

    std::vector<int> Hand(int chair)
    {
        // The list starts out as NO_CARD throughout, so entries the table does not fill read as
        // empty.
        std::vector<int> hand(CARD_LIST_SIZE, NO_CARD);
        t.GetChairCards(chair, hand.data(), CARD_LIST_SIZE);
        return hand;
    }

    void EmptyHand(int chair)
    {
        // Removal works from a copy of the hand, so the list passed in does not change while the
        // table takes the cards away. The ASSERT below leaves only this helper; the calling test
        // goes on.
        std::vector<int> hand = Hand(chair);
        t.RemoveCards(chair, hand.data());
        ASSERT_EQ(t.GetChairCardCount(chair), 0);
    }

    // One card of the chair's hand, as a 64-entry throw.
    std::vector<int> OneCard(int chair, int index = 0)
    {
        std::vector<int> list(CARD_LIST_SIZE, NO_CARD);
        // The index is a position in the hand list. If that entry is empty, the result is a throw
        // without cards.
        list[0] = Hand(chair)[index];
        return list;
    }

    // The chair's first card of at least the value, or -1.
    int CardOfValue(int chair, int atLeast, bool higher)
    {
        // Both comparisons are strict and the flag picks the side: with VALUE_NINE, true finds a
        // card above nine and false one below it, never a nine. Jokers are left out, since their
        // numbers start at FIRST_JOKER.
        for (int card : Hand(chair))
            if (card >= 0 && (higher ? CardValueOf(card) > atLeast : CardValueOf(card) < atLeast)
                && card < FIRST_JOKER)
                return card;
        return NO_CARD;
    }

    // Builds a throw record that is zero except for the chair, stored as a little-endian 32-bit
    // number. The cards travel in a separate list when the throw is validated.
    std::vector<uint8_t> Request(int chair)
    {
        std::vector<uint8_t> request(THROW_RECORD_FULL_SIZE, 0);
        PutInt32LE(request.data() + THROW_CHAIR, chair);
        return request;
    }

    // Must stay above t, which is bound to the table inside h when the fixture is constructed.
    Harness h;
    CThrowTestTable& t = h.table;
};

TEST_F(ThrowTable, PassesBringTheTurnBackToTheThrower)
{
    t.SetCurrentChair(3);
    t.RecordThrow(3, OneCard(3).data(), UNIT_SINGLE);
    int over = 0;
    // The turn runs downwards, 3, 2, 1, 0, and each call moves the current chair, so the next call
    // starts from there.
    EXPECT_EQ(t.NextThrower(&over), 2);
    EXPECT_EQ(t.NextThrower(&over), 1);
    EXPECT_EQ(t.NextThrower(&over), 0);
    EXPECT_EQ(over, 0);
    // Three passes have brought the turn back to the last thrower, and only this step sets over to
    // 1.
    EXPECT_EQ(t.NextThrower(&over), 3);
    EXPECT_EQ(over, 1);
}

TEST_F(ThrowTable, ChairsWithoutCardsAreSkippedAndTheLeadPassesOn)
{
    EmptyHand(2);
    t.SetCurrentChair(3);
    t.RecordThrow(3, OneCard(3).data(), UNIT_SINGLE);
    int over = 0;
    EXPECT_EQ(t.NextThrower(&over), 1);   // chair 2 is out

    // Chair 3 ran out with its last throw: when the trick comes back, the
    // next chair after it that holds cards leads.
    EmptyHand(3);
    EXPECT_EQ(t.NextThrower(&over), 0);
    // From chair 0 the walk reaches chair 3, the last thrower, which is empty, then chair 2, also
    // empty, and stops at chair 1. Passing the thrower's place ends the trick even though another
    // chair gets the lead.
    EXPECT_EQ(t.NextThrower(&over), 1);
    EXPECT_EQ(over, 1);
}

TEST_F(ThrowTable, WalkEndsWhenNobodyHoldsCards)
{
    for (int chair = 0; chair < 4; ++chair)
        EmptyHand(chair);
    t.SetCurrentChair(1);
    int over = 0;
    // The walk must stop after one round, or it would loop forever among empty hands. With no last
    // thrower to come back to, over stays 0.
    EXPECT_EQ(t.NextThrower(&over), 1);   // one round and back, no throw recorded
    EXPECT_EQ(over, 0);
}

TEST_F(ThrowTable, FinishingOrderAndPoints)
{
    EXPECT_EQ(t.OnChairDone(1), 0);
    EXPECT_EQ(t.GetFinishCount(), 0);   // still holds cards
    EmptyHand(1);
    EmptyHand(0);
    t.OnChairDone(1);
    // Reporting the same chair twice must not give it a second place: the count below is 2, not 3.
    t.OnChairDone(1);
    t.OnChairDone(0);
    EXPECT_EQ(t.GetFinishCount(), 2);
    EXPECT_EQ(t.GetFinisher(0), 1);
    EXPECT_EQ(t.GetFinisher(1), 0);

    // A five, a ten and a king are 25 points; without a thrower they stay.
    std::vector<int> cards(CARD_LIST_SIZE, NO_CARD);
    cards[0] = NthCardOfValue(VALUE_FIVE, 0);
    cards[1] = NthCardOfValue(VALUE_TEN, 0);
    cards[2] = NthCardOfValue(VALUE_KING, 0);
    t.AddPointsInPlay(cards.data());
    // Nobody has thrown yet, so there is no chair to credit; the call returns 0 and leaves the 25
    // points in play for a later trick.
    EXPECT_EQ(t.CollectPointsInPlay(), 0);
    EXPECT_EQ(t.GetPointsInPlay(), 25);
    // Names chair 2 as last thrower, which lets FinishTrick credit the points that were waiting.
    // The three cards do not form a single, but recording does not check the type.
    t.RecordThrow(2, cards.data(), UNIT_SINGLE);
    EXPECT_EQ(t.FinishTrick(), 1);
    EXPECT_EQ(t.GetPointsInPlay(), 0);
    std::vector<uint8_t> snap(t.GetTableSnapshotSize());
    ASSERT_EQ(t.FillTableSnapshot(snap.data(), static_cast<int>(snap.size()), 0, 0), SNAPSHOT_THROW_SIZE);
    // Entries are four bytes wide, so chair 2 is at offset 8. In the card list below, offset 4 is
    // the second card and offset 12 the fourth, which is empty.
    EXPECT_EQ(At(snap, SNAP_POINTS_WON + 8), 25);
    EXPECT_EQ(At(snap, SNAP_LAST_THROWER), 2);
    EXPECT_EQ(At(snap, SNAP_LAST_THROW_CARDS + 4), cards[1]);
    EXPECT_EQ(At(snap, SNAP_LAST_THROW_CARDS + 12), NO_CARD);
    EXPECT_EQ(At(snap, SNAP_FINISH_ORDER), 1);
    EXPECT_EQ(At(snap, SNAP_FINISH_COUNT), 2);
    EXPECT_EQ(At(snap, SNAP_THROW_COUNTER), 1);

    std::vector<uint8_t> result(t.GetGameResultSize(), 0);
    ASSERT_EQ(result.size(), static_cast<size_t>(RESULT_THROW_SIZE));
    ASSERT_EQ(t.FillGameResult(result.data(), static_cast<int>(result.size()), 0), 1);
    EXPECT_EQ(At(result, RESULT_FIRST_FINISHER), 1);
    // The same buffer announced as 100 bytes gets 0: the length passed in decides, not the vector
    // behind it.
    EXPECT_EQ(t.FillGameResult(result.data(), 100, 0), 0);

    t.Reset(0);
    EXPECT_EQ(t.GetFinishCount(), 0);
    EXPECT_EQ(t.GetLastThrower(), NO_CHAIR);
}

TEST_F(ThrowTable, ValidateThrowChecksTurnHandTypeAndBeating)
{
    const int lead = t.GetCurrentChair();
    const int other = t.GetNextChair(lead);
    // Filled with 5 so that the NO_CARD check below proves that a refused throw clears the output
    // list instead of leaving it untouched.
    std::vector<int> out(CARD_LIST_SIZE, 5);
    std::vector<int> card = OneCard(lead);
    const std::vector<uint8_t> request = Request(lead);
    const int size = static_cast<int>(request.size());

    EXPECT_EQ(t.ValidateThrow(Request(other).data(), size, OneCard(other).data(), UNIT_SINGLE, out.data()), 0);
    EXPECT_EQ(out[0], NO_CARD);                                       // not its turn
    // The request names the right chair, but the card comes from the other hand, so only ownership
    // can refuse it.
    EXPECT_EQ(t.ValidateThrow(request.data(), size, OneCard(other).data(), UNIT_SINGLE, out.data()), 0);   // not held
    EXPECT_EQ(t.ValidateThrow(request.data(), size, card.data(), UNIT_PAIR, out.data()), 0);   // wrong type
    EXPECT_EQ(t.ValidateThrow(request.data(), 8, card.data(), UNIT_SINGLE, out.data()), 0);    // short request
    ASSERT_EQ(t.ValidateThrow(request.data(), size, card.data(), UNIT_SINGLE, out.data()), 1);
    EXPECT_EQ(out[0], card[0]);

    // Following a nine: a lower card is refused, a higher one accepted.
    std::vector<int> nine(CARD_LIST_SIZE, NO_CARD);
    // The nine is not looked up in the leader's hand: RecordThrow only sets what the next chair
    // has to beat.
    nine[0] = NthCardOfValue(VALUE_NINE, 11);
    t.RecordThrow(lead, nine.data(), UNIT_SINGLE);
    // Switches the table to following. Without it the next throw would count as a lead and the low
    // card would not have to beat the nine.
    t.SetThrowingStatus();
    t.SetCurrentChair(other);
    std::vector<int> low(CARD_LIST_SIZE, NO_CARD), high(CARD_LIST_SIZE, NO_CARD);
    low[0] = CardOfValue(other, VALUE_NINE, false);
    high[0] = CardOfValue(other, VALUE_NINE, true);
    // The hand depends on the deal, so the test first makes sure that it has a card on each side
    // of nine.
    ASSERT_NE(low[0], NO_CARD);
    ASSERT_NE(high[0], NO_CARD);
    EXPECT_EQ(t.ValidateThrow(Request(other).data(), size, low.data(), UNIT_SINGLE, out.data()), 0);
    EXPECT_EQ(t.ValidateThrow(Request(other).data(), size, high.data(), UNIT_SINGLE, out.data()), 1);
}

TEST_F(ThrowTable, DefaultThrowIsLegal)
{
    const int lead = t.GetCurrentChair();
    std::vector<uint8_t> request = Request(lead);
    const int size = static_cast<int>(request.size());
    ASSERT_EQ(t.MakeDefaultThrow(request.data(), size), 1);
    EXPECT_EQ(GetInt32LE(request.data() + THROW_TYPE), UNIT_SINGLE);
    EXPECT_EQ(GetInt32LE(request.data() + THROW_COUNT), 1);
    EXPECT_EQ(GetInt32LE(request.data() + THROW_CARDS), t.GetFirstCardOfChair(lead));
    EXPECT_EQ(GetInt32LE(request.data() + THROW_CARDS + 4), NO_CARD);
    std::vector<int> cards(CARD_LIST_SIZE, NO_CARD);
    cards[0] = GetInt32LE(request.data() + THROW_CARDS);
    std::vector<int> out(CARD_LIST_SIZE);
    // The default throw goes back through validation, so it has to meet the same rules as a
    // player's own throw.
    EXPECT_EQ(t.ValidateThrow(request.data(), size, cards.data(), UNIT_SINGLE, out.data()), 1);

    // While following, the default is a pass: no cards.
    t.RecordThrow(lead, cards.data(), UNIT_SINGLE);
    t.SetThrowingStatus();
    const int next = t.GetNextChair(lead);
    request = Request(next);
    ASSERT_EQ(t.MakeDefaultThrow(request.data(), size), 1);
    EXPECT_EQ(GetInt32LE(request.data() + THROW_TYPE), 0);
    EXPECT_EQ(GetInt32LE(request.data() + THROW_COUNT), 0);
    // Request fills the record with zeros, and 0 is a card number, so a pass has to write NO_CARD
    // here explicitly.
    EXPECT_EQ(GetInt32LE(request.data() + THROW_CARDS), NO_CARD);

    // A size of THROW_CARDS ends just where the card list begins, leaving no room for a card.
    // Chair 9 below is outside the four seats.
    EXPECT_EQ(t.MakeDefaultThrow(request.data(), THROW_CARDS), 0);
    request = Request(9);
    EXPECT_EQ(t.MakeDefaultThrow(request.data(), size), 0);
}

TEST_F(ThrowTable, PlayStatusBits)
{
    EXPECT_EQ(t.GetStatus() & (TS_PLAYING | TS_THROWING), TS_PLAYING | TS_THROWING);
    t.SetThrowingStatus();
    EXPECT_TRUE(t.GetStatus() & TS_FOLLOWING);
    EXPECT_EQ(t.IsLeadTurn(), 0);
    t.RecordThrow(1, OneCard(1).data(), UNIT_SINGLE);
    // Ends the trick but not the round: throwing, following and the last thrower are cleared,
    // while the playing bit and the throw counter stay. ResetThrowState is what sets the counter
    // back to 0.
    const int status = t.ResetPlayStatus();
    EXPECT_EQ(status & (TS_THROWING | TS_FOLLOWING), 0);
    EXPECT_EQ(status & TS_PLAYING, TS_PLAYING);
    EXPECT_EQ(t.GetLastThrower(), NO_CHAIR);
    EXPECT_EQ(t.GetThrowCounter(), 1);
    t.ResetThrowState();
    EXPECT_EQ(t.GetThrowCounter(), 0);
}

TEST(ThrowTableAnalysis, ClassAnalysisAgreesWithThePortableOne)
{
    Harness h;
    CThrowTestTable& t = h.table;
    const int face = SMALL_JOKER_FACE;
    ASSERT_TRUE(t.SetWildcards(&face, 1));
    // Each pair is a card value and a count, and 15 is the small joker, wild here. In {1, 2, 4, 5,
    // 15} it can fill the gap at 3; {2, 9} forms no unit, so agreement on a miss is covered too.
    const CardList selections[] = {
        {{7, 1}}, {{3, 2}}, {{3, 1}, {15, 1}}, {{7, 4}}, {{15, 3}, {16, 3}},
        {{1, 1}, {2, 1}, {4, 1}, {5, 1}, {15, 1}}, {{4, 3}, {9, 2}}, {{4, 3}, {5, 3}, {8, 2}, {9, 2}},
        {{6, 2}, {7, 2}, {15, 2}}, {{2, 1}, {9, 1}},
    };
    for (const CardList& cards : selections)
    {
        const std::vector<int> list = cards.List();
        CardUnit a, b;
        // The free function gets the table's own rules, so both sides see the same wildcard list
        // and a difference can only come from the analysis.
        EXPECT_EQ(t.AnalyseCards(CARD_LIST_SIZE, list.data(), &a),
                  AnalyseCards(t.GetThrowRules(), CARD_LIST_SIZE, list.data(), &b));
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.wildcard, b.wildcard);
        EXPECT_EQ(a.rank, b.rank);
    }
    t.Reset(1);
    EXPECT_EQ(t.IsWildcard(face), 0);
}

TEST(ThrowTableAnalysis, HighestAndTopCards)
{
    Harness h;
    CThrowTestTable& t = h.table;
    int list[CARD_LIST_SIZE];
    ClearCardList(list, CARD_LIST_SIZE);
    EXPECT_EQ(t.GetHighestCard(list, CARD_LIST_SIZE), NO_CARD);
    list[0] = NthCardOfValue(VALUE_ACE, 0);
    list[1] = NthCardOfValue(VALUE_TWO, 1);
    list[2] = NthCardOfValue(VALUE_TWO, 2);
    // The two twos are equal in value, and the earlier one in the list is returned.
    EXPECT_EQ(t.GetHighestCard(list, CARD_LIST_SIZE), list[1]);
    // Being a top card goes by value: list[2] passes although GetHighestCard returned list[1].
    EXPECT_EQ(t.IsTopCard(list[2], list, CARD_LIST_SIZE), 1);
    EXPECT_EQ(t.IsTopCard(list[0], list, CARD_LIST_SIZE), 0);
    EXPECT_EQ(t.AnalyseCard(SmallJoker(0)), SMALL_JOKER_SLOT);
    EXPECT_EQ(t.CompareCards(BigJoker(0), SmallJoker(1)), UNIT_BEATS);
}

}

namespace {

// A layer that takes both jokers as wildcards whatever the list holds, as a
// game may, and reuses the throw layer's tests.
class CJokerWildTable : public CThrowTestTable
{
public:
    int CountWildcards(const int* faces) override { return faces[SMALL_JOKER_FACE] + faces[BIG_JOKER_FACE]; }
    int RemoveWildcards(int* faces) override
    {
        // The count has to be taken before the slots are cleared, or it would be 0. One small and
        // two big jokers give 3.
        const int n = CountWildcards(faces);
        faces[SMALL_JOKER_FACE] = faces[BIG_JOKER_FACE] = 0;
        return n;
    }
    int MatchWildPair(const int* faces, CardUnit* unit) override
    {
        // Each split that MatchWild offers is tested with this table passed along, so the
        // overrides above stay in effect.
        return MatchWild(faces, unit, false, [&](const WildSplit& s) { return TestWildPair(*this, s, unit); });
    }
};

// A layer whose run test refuses every run: the wildcard search asks it.
class CNoRunTable : public CThrowTestTable
{
public:
    // Returns 0 without writing the rank, and counts the calls to show that the search asked.
    int IsRunOfWidth(int, const int*, int*) override
    {
        ++asked;
        return 0;
    }
    int TryOneWildcard(int width, int* values, const int* missing, int length, int* rank) override
    {
        ++searched;
        // Only counts, then runs the base search unchanged; that search is expected to come back
        // to the overridden run test.
        return CThrowTestTable::TryOneWildcard(width, values, missing, length, rank);
    }
    int asked = 0;
    int searched = 0;
};

TEST(ThrowTableAnalysis, WildcardSearchGoesThroughTheTablesOperations)
{
    const std::vector<int> wild = {SMALL_JOKER_FACE};
    const std::vector<int> straight = CardList{{1, 1}, {2, 1}, {4, 1}, {5, 1}, {15, 1}}.List();
    CThrowTestTable plain;
    ASSERT_TRUE(plain.SetWildcards(wild.data(), 1));
    CardUnit unit;
    // The control case: with the ordinary run test the joker fills the gap at 3 and the straight
    // is found, so the miss below is due to the override alone.
    EXPECT_EQ(plain.AnalyseCards(CARD_LIST_SIZE, straight.data(), &unit), UNIT_STRAIGHT);

    CNoRunTable t;
    ASSERT_TRUE(t.SetWildcards(wild.data(), 1));
    int faces[CARD_LIST_SIZE] = {};
    t.CountFaces(straight.data(), CARD_LIST_SIZE, faces);
    EXPECT_EQ(t.MatchWildStraight(faces, &unit, 5), 0);
    // One wildcard in the hand means one call of the one-wildcard search. How many placements it
    // tries is left open, hence the looser check on asked.
    EXPECT_EQ(t.searched, 1);
    EXPECT_GT(t.asked, 0);
}

TEST(ThrowTableAnalysis, WildcardsFoundThroughTheTablesOperations)
{
    CJokerWildTable t;
    const std::vector<int> fiveAndJoker = CardList{{3, 1}, {16, 1}}.List();
    CardUnit unit;
    // No wildcard list is set, so the big joker counts as wild only through the overrides: five
    // plus joker becomes a pair of fives with one wildcard.
    EXPECT_EQ(t.AnalyseCards(CARD_LIST_SIZE, fiveAndJoker.data(), &unit), UNIT_PAIR);
    EXPECT_EQ(unit.wildcard, 1);
    EXPECT_EQ(unit.rank, VALUE_FIVE);
    // The triple matcher keeps the throw layer's rule: no list, no wildcards.
    const std::vector<int> pairAndJoker = CardList{{3, 2}, {16, 1}}.List();
    EXPECT_EQ(t.AnalyseCards(CARD_LIST_SIZE, pairAndJoker.data(), &unit), 0);
}

}
