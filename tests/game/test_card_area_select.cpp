/*
 * Runs the card area model through its selection calls and its throw checks. Most tests are
 * tables: each case gets a new model, a hand is dealt to the bottom seat, a selection is made, and
 * the selected card ids are compared as sorted lists, so the order in the row does not matter. A
 * hand must be set before anything can be selected, and a last throw must be set before the checks
 * that compare against it. Ids outside the deck are passed in as well and must be refused without
 * changing the selection.
 */
#include <gtest/gtest.h>

#include "tests/game/card_area_test_cards.h"

#include <algorithm>

namespace
{
std::vector<int> Sorted(std::vector<int> v)
{
    // The vector is passed by value, so sorting leaves the caller's list as it was, and a case's
    // expected cards can be written in any order.
    std::sort(v.begin(), v.end());
    return v;
}

int SlotOf(const CCardAreaModel& model, int card)
{
    // A hand need not begin at slot 0: a hand of three leaves that slot empty. Slots are therefore
    // looked up by card instead of being counted from the left.
    return model.FindHandSlot(SEAT_BOTTOM, card);
}
}  // namespace

TEST(CardAreaSelect, ClickSelectsTheClickedGroup)
{
    const int f = VALUE_FIVE;
    // Seven fives: an identical triple of suit 0, two of suit 1, two of suit 2.
    const std::vector<int> sevenWithTriple = {Card(0, f, 0), Card(0, f, 1), Card(0, f, 2), Card(1, f, 0),
                                              Card(1, f, 1), Card(2, f, 0), Card(2, f, 1), Card(3, 9)};
    // Seven fives, two identical triples and one more.
    const std::vector<int> twoTriples = {Card(0, f, 0), Card(0, f, 1), Card(0, f, 2), Card(1, f, 0),
                                         Card(1, f, 1), Card(1, f, 2), Card(2, f, 0)};
    // Six fives with a triple: too few for the triple rule.
    const std::vector<int> six = {Card(0, f, 0), Card(0, f, 1), Card(0, f, 2), Card(1, f, 0),
                                  Card(1, f, 1), Card(2, f, 0)};
    // Threes and jokers share values 1 and 2; a click keeps them apart.
    const std::vector<int> jokers = {156, 158, 157, Card(0, VALUE_THREE), Card(1, VALUE_THREE), Card(2, VALUE_FOUR)};
    // The hand is held by pointer, so several clicks share one list. The lists must outlive the
    // table.
    struct Case
    {
        const std::vector<int>* hand;
        int clicked;
        std::vector<int> expected;
    };
    // With seven fives and one identical triple, clicking the triple takes just those three, and
    // clicking any other five takes the remaining four. With two triples, clicking a triple takes
    // that triple, while clicking the odd seventh card takes all seven. Six fives stay together
    // whichever is clicked. Small jokers 156 and 158 form one group, apart from big joker 157 and
    // from the threes.
    const Case cases[] = {
        {&sevenWithTriple, Card(0, f, 1), {Card(0, f, 0), Card(0, f, 1), Card(0, f, 2)}},
        {&sevenWithTriple, Card(2, f, 1), {Card(1, f, 0), Card(1, f, 1), Card(2, f, 0), Card(2, f, 1)}},
        {&twoTriples, Card(2, f, 0), twoTriples},
        {&twoTriples, Card(1, f, 2), {Card(1, f, 0), Card(1, f, 1), Card(1, f, 2)}},
        {&six, Card(0, f, 0), six},
        {&six, Card(2, f, 0), six},
        {&jokers, 158, {156, 158}},
        {&jokers, 157, {157}},
        {&jokers, Card(1, VALUE_THREE), {Card(0, VALUE_THREE), Card(1, VALUE_THREE)}},
    };
    for (const Case& c : cases)
    {
        // A new model for each case keeps one click's selection out of the next.
        CCardAreaModel model;
        ASSERT_TRUE(SetOwnHand(model, *c.hand));
        const int count = model.SelectSameGroup(SEAT_BOTTOM, SlotOf(model, c.clicked));
        EXPECT_EQ(Sorted(Selected(model)), Sorted(c.expected)) << "clicked " << c.clicked;
        // The return value is the size of the selected group, so clicking the triple gives 3 and
        // clicking any of the six gives 6.
        EXPECT_EQ(count, static_cast<int>(c.expected.size()));
    }
    // No hand is set here, so slots 20 and 41 hold no card. These calls and the one for seat 5
    // must return 0 instead of failing.
    CCardAreaModel model;
    EXPECT_EQ(model.SelectSameGroup(SEAT_BOTTOM, 20), 0);
    EXPECT_EQ(model.SelectSameGroup(SEAT_BOTTOM, 41), 0);
    EXPECT_EQ(model.SelectSameGroup(5, 0), 0);
}

TEST(CardAreaSelect, SelectionButtonsAndValues)
{
    // One card of value 1, two of value 2, three of value 3 and four of value 4, then three small
    // jokers and one big joker. Each group size thus has a known answer.
    const std::vector<int> hand = {Card(0, 1), Card(1, 2), Card(2, 2), Card(0, 3), Card(1, 3), Card(2, 3),
                                   Card(0, 4, 0), Card(0, 4, 1), Card(0, 4, 2), Card(1, 4),
                                   156, 158, 160, 157};
    struct Case
    {
        const char* name;
        // A lambda without captures converts to a plain function pointer, so each case can carry
        // its own call.
        void (*select)(CCardAreaModel&);
        std::vector<int> expected;
    };
    // Counts match exactly: asking for pairs does not take two cards out of a group of three. The
    // small jokers 156, 158 and 160 count both as a triple and as an identical triple, but not as
    // a bomb. Asking for two of a value held once selects nothing, not the single card.
    const Case cases[] = {
        {"singles", [](CCardAreaModel& m) { m.SelectByCount(SEAT_BOTTOM, 1); }, {Card(0, 1), 157}},
        {"pairs", [](CCardAreaModel& m) { m.SelectByCount(SEAT_BOTTOM, 2); }, {Card(1, 2), Card(2, 2)}},
        {"triples", [](CCardAreaModel& m) { m.SelectByCount(SEAT_BOTTOM, 3); },
         {Card(0, 3), Card(1, 3), Card(2, 3), 156, 158, 160}},
        {"bombs", [](CCardAreaModel& m) { m.SelectBombs(SEAT_BOTTOM); },
         {Card(0, 4, 0), Card(0, 4, 1), Card(0, 4, 2), Card(1, 4)}},
        {"atoms", [](CCardAreaModel& m) { m.SelectIdenticalTriples(SEAT_BOTTOM); },
         {Card(0, 4, 0), Card(0, 4, 1), Card(0, 4, 2), 156, 158, 160}},
        {"value", [](CCardAreaModel& m) { m.SelectValue(SEAT_BOTTOM, SMALL_JOKER_SLOT); }, {156, 158, 160}},
        {"two of four", [](CCardAreaModel& m) { m.SelectNOfValue(SEAT_BOTTOM, 2, VALUE_SIX); },
         {Card(0, 4, 0), Card(0, 4, 1)}},
        {"two of one", [](CCardAreaModel& m) { m.SelectNOfValue(SEAT_BOTTOM, 2, VALUE_THREE); }, {}},
        {"last", [](CCardAreaModel& m) { m.SelectLastCard(SEAT_BOTTOM); }, {157}},
    };
    for (const Case& c : cases)
    {
        CCardAreaModel model;
        ASSERT_TRUE(SetOwnHand(model, hand));
        c.select(model);
        EXPECT_EQ(Sorted(Selected(model)), Sorted(c.expected)) << c.name;
    }
}

TEST(CardAreaSelect, SelectCardsAndTheRowOffsets)
{
    CCardAreaModel model;
    const std::vector<int> hand = {Card(0, 1), Card(1, 1), Card(2, 1)};
    ASSERT_TRUE(SetOwnHand(model, hand));
    ASSERT_TRUE(model.SetHandCards(SEAT_TOP, 3, hand.data(), 3));
    // Card(3, 13) is a real card that is not in the hand, and NO_CARD is a gap. Both are passed
    // over and the call still succeeds.
    const int pick[] = {Card(1, 1), Card(3, 13), NO_CARD};
    ASSERT_TRUE(model.SelectCards(SEAT_BOTTOM, pick, 3));
    ASSERT_TRUE(model.SelectCards(SEAT_TOP, pick, 3));
    EXPECT_EQ(Selected(model), std::vector<int>{Card(1, 1)});
    const int own = SlotOf(model, Card(1, 1));
    // The two rows are offset in opposite ways: a selected card has y 0 at the bottom seat and
    // SELECT_OFFSET at the top seat, and an unselected card the reverse.
    EXPECT_EQ(model.GetHandSlot(SEAT_BOTTOM, own)->y, 0);
    EXPECT_EQ(model.GetHandSlot(SEAT_BOTTOM, own + 1)->y, SELECT_OFFSET);
    const int top = model.FindHandSlot(SEAT_TOP, Card(1, 1));
    EXPECT_EQ(model.GetHandSlot(SEAT_TOP, top)->y, SELECT_OFFSET);
    EXPECT_EQ(model.GetHandSlot(SEAT_TOP, top + 1)->y, 0);
    // An empty slot never becomes selected.
    model.SetSelected(SEAT_BOTTOM, 0, true);
    EXPECT_FALSE(model.IsSelected(SEAT_BOTTOM, 0));
    // 999 is no card id, so the whole list is refused. Card(0, 1) stands before it and must stay
    // unselected, which means the ids are checked before anything is changed.
    const int hostile[] = {Card(0, 1), 999};
    EXPECT_FALSE(model.SelectCards(SEAT_BOTTOM, hostile, 2));
    EXPECT_EQ(Selected(model), std::vector<int>{Card(1, 1)});
}

TEST(CardAreaSelect, ValidThrowLeadsOrBeatsTheLastThrow)
{
    const int five = Card(0, VALUE_FIVE);
    struct Case
    {
        std::vector<int> last;
        std::vector<int> selected;
        int seat;
        // When true the seat opens a round, so the last throw does not have to be beaten.
        bool lead;
        bool valid;
    };
    // Against a single five, a six wins, while a four or another five does not; a four is fine
    // when leading. An empty selection or a mixed six and seven fails even then. Four cards of
    // value 2 beat the single five although their value is lower, but otherwise the number of
    // cards must match: one ten does not beat two nines. The cards are selected at the bottom
    // seat, so asking for the left seat gives false.
    const Case cases[] = {
        {{five}, {Card(1, VALUE_SIX)}, SEAT_BOTTOM, false, true},
        {{five}, {Card(1, VALUE_FOUR)}, SEAT_BOTTOM, false, false},
        {{five}, {Card(1, VALUE_FIVE)}, SEAT_BOTTOM, false, false},
        {{five}, {Card(1, VALUE_FOUR)}, SEAT_BOTTOM, true, true},
        {{five}, {Card(1, VALUE_SIX)}, SEAT_LEFT, false, false},
        {{five}, {}, SEAT_BOTTOM, true, false},
        {{five}, {Card(1, VALUE_SIX), Card(1, VALUE_SEVEN)}, SEAT_BOTTOM, true, false},
        {{five}, {Card(1, 2), Card(2, 2), Card(3, 2), Card(0, 2)}, SEAT_BOTTOM, false, true},
        {{Card(0, 9), Card(1, 9)}, {Card(1, 10), Card(2, 10)}, SEAT_BOTTOM, false, true},
        {{Card(0, 9), Card(1, 9)}, {Card(1, 10)}, SEAT_BOTTOM, false, false},
    };
    for (const Case& c : cases)
    {
        CCardAreaModel model;
        // The hand has to contain every card the cases select. SelectCards skips cards that are
        // not held, so a missing one would quietly test a smaller selection.
        ASSERT_TRUE(SetOwnHand(model, {Card(1, 2), Card(2, 2), Card(3, 2), Card(0, 2), Card(1, VALUE_FOUR),
                                       Card(1, VALUE_FIVE), Card(1, VALUE_SIX), Card(1, VALUE_SEVEN),
                                       Card(1, 10), Card(2, 10)}));
        // The last argument is 0 for singles and pairs alike, so the results turn on the cards
        // alone.
        ASSERT_TRUE(model.SetLastThrow(SEAT_LEFT, c.last.data(), static_cast<int>(c.last.size()), 0));
        ASSERT_TRUE(model.SelectCards(SEAT_BOTTOM, c.selected.data(), static_cast<int>(c.selected.size())));
        // The failure message prints -1 for the empty selection, because reading element 0 of an
        // empty vector is undefined.
        EXPECT_EQ(model.IsValidThrow(c.seat, c.lead), c.valid)
            << "selected " << c.selected.size() << " first " << (c.selected.empty() ? -1 : c.selected[0]);
    }
    // Four cards of one value in different suits make a bomb but not an atom, which is three
    // copies of the same card.
    const int bomb[] = {Card(1, 2), Card(2, 2), Card(3, 2), Card(0, 2)};
    EXPECT_TRUE(CCardAreaModel::IsBombGroup(bomb, 4));
    EXPECT_FALSE(CCardAreaModel::IsAtomGroup(bomb, 4));
    const int atom[] = {Card(2, 7, 0), Card(2, 7, 1), Card(2, 7, 2)};
    EXPECT_TRUE(CCardAreaModel::IsAtomGroup(atom, 3));
    // An id below zero must give false, even beside a valid card.
    const int hostile[] = {Card(2, 7, 0), -5};
    EXPECT_FALSE(CCardAreaModel::IsBombGroup(hostile, 2));
}

TEST(CardAreaSelect, AutoPassWithTooFewCards)
{
    const std::vector<int> bigJokers = {BIG_JOKER_ID, 159};
    struct Case
    {
        std::vector<int> hand;
        std::vector<int> last;
        int type;
        bool pass;
    };
    // Two cards pass against one big joker, but three do not, even though these three have
    // different values: the number of cards decides, not what they form. A pair of value 1 facing
    // two nines is not passed either, although it cannot win. One card against a pair passes, and
    // an empty hand does not.
    const Case cases[] = {
        {{Card(0, 1), Card(1, 2)}, bigJokers, UNIT_PAIR, true},
        {{Card(0, 1), Card(1, 2)}, {Card(0, VALUE_FIVE)}, UNIT_SINGLE, false},
        {{Card(0, 1), Card(1, 2)}, {BIG_JOKER_ID}, UNIT_SINGLE, true},
        {{Card(0, 1)}, {Card(0, 9), Card(1, 9)}, UNIT_PAIR, true},
        {{Card(0, 1), Card(1, 1)}, {Card(0, 9), Card(1, 9)}, UNIT_PAIR, false},
        {{Card(0, 1), Card(1, 2), Card(2, 3)}, {BIG_JOKER_ID}, UNIT_SINGLE, false},
        {{}, {BIG_JOKER_ID}, UNIT_SINGLE, false},
    };
    for (const Case& c : cases)
    {
        CCardAreaModel model;
        ASSERT_TRUE(SetOwnHand(model, c.hand));
        ASSERT_TRUE(model.SetLastThrow(SEAT_LEFT, c.last.data(), static_cast<int>(c.last.size()), c.type));
        EXPECT_EQ(model.ShouldAutoPass(), c.pass) << c.hand.size() << " cards, last " << c.last[0];
    }
}
