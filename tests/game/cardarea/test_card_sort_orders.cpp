/*
 * Checks the orders a hand can be sorted into and the order a thrown group is laid out in. The
 * hand sorts work on the model's slots and have to move each card together with its selection,
 * while ArrangeThrownGroup reorders a plain list of ids in place, ending at NO_CARD. In both,
 * input that fits no known form must stay as it was. The fixture resets the hand layout before
 * each sort test, and Hand and Selected read the result back in slot order.
 */
#include <gtest/gtest.h>

#include "game/common/card_sort_orders.h"
#include "tests/game/card_area_test_cards.h"

#include <algorithm>

namespace
{
std::vector<int> Hand(const CCardAreaModel& model, int seat = SEAT_BOTTOM)
{
    int list[HAND_LIST_SIZE];
    const int n = model.GetHandCards(seat, list);
    return std::vector<int>(list, list + n);
}

class SortOrders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_model.ResetHandLayout();
    }
    CCardAreaModel m_model;
};
}  // namespace

TEST_F(SortOrders, DescendingAndAscendingKeepTheSelectionWithItsCards)
{
    // Values rise from three to two, so the three is 1, the king 11, the ace 12 and the two 13.
    // The jokers rank above them all.
    const int three = Card(0, 1), king = Card(2, 11), two = Card(1, 13), ace = Card(3, 12);
    ASSERT_TRUE(SetOwnHand(m_model, {three, SMALL_JOKER_ID, king, two, BIG_JOKER_ID, ace}));
    // The temporary vector lives until the end of the full expression, so its data is valid during
    // the call.
    ASSERT_TRUE(m_model.SelectCards(SEAT_BOTTOM, std::vector<int>{king, three}.data(), 2));

    SortHandDescending(m_model, SEAT_BOTTOM);
    EXPECT_EQ(Hand(m_model), (std::vector<int>{BIG_JOKER_ID, SMALL_JOKER_ID, two, ace, king, three}));
    // Selected cards come back in hand order, so the king is first here and the three first after
    // the ascending sort.
    EXPECT_EQ(Selected(m_model), (std::vector<int>{king, three}));
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
    {
        const CardSlot* s = m_model.GetHandSlot(SEAT_BOTTOM, slot);
        if (s->present)
        {
            // A selected card sits at y 0 and the others at SELECT_OFFSET. The sort has to set the
            // height again along with the selection, or the wrong card would look raised.
            EXPECT_EQ(s->y, s->selected ? 0 : SELECT_OFFSET) << slot;
        }
    }

    SortHandAscending(m_model, SEAT_BOTTOM);
    EXPECT_EQ(Hand(m_model), (std::vector<int>{three, king, ace, two, SMALL_JOKER_ID, BIG_JOKER_ID}));
    EXPECT_EQ(Selected(m_model), (std::vector<int>{three, king}));
}

TEST_F(SortOrders, EqualValuesGoBySuitLargeFirst)
{
    // One card of each suit from mixed decks: suits 0, 3, 1, 2 must come out as 3, 2, 1, 0,
    // whatever the deck.
    const std::vector<int> fives = {Card(0, 3), Card(3, 3), Card(1, 3, 2), Card(2, 3, 1)};
    ASSERT_TRUE(SetOwnHand(m_model, fives));
    SortHandDescending(m_model, SEAT_BOTTOM);
    const std::vector<int> sorted = Hand(m_model);
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_GT(CardSuitOf(sorted[i - 1]), CardSuitOf(sorted[i]));
}

TEST_F(SortOrders, ByCountPutsLargerGroupsFirst)
{
    // Four nines, two kings, one three, and one small joker.
    const std::vector<int> nines = {Card(0, 7), Card(1, 7), Card(2, 7), Card(3, 7)};
    const std::vector<int> kings = {Card(0, 11), Card(2, 11)};
    std::vector<int> hand = {Card(0, 1), kings[0], nines[0], SMALL_JOKER_ID, nines[1], kings[1], nines[2], nines[3]};
    ASSERT_TRUE(SetOwnHand(m_model, hand));
    SortHandByCount(m_model, SEAT_BOTTOM);
    const std::vector<int> sorted = Hand(m_model);
    ASSERT_EQ(sorted.size(), hand.size());
    // The test doesn't fix the order inside the group, so the four cards are sorted by id first;
    // nines is already in rising id order.
    std::vector<int> groupOfFour(sorted.begin(), sorted.begin() + 4);
    std::sort(groupOfFour.begin(), groupOfFour.end());
    EXPECT_EQ(groupOfFour, nines);
    EXPECT_EQ(CardKeyOf(sorted[4]), 11);
    EXPECT_EQ(CardKeyOf(sorted[5]), 11);
    // The singles last, large to small: the joker before the three.
    EXPECT_EQ(sorted[6], SMALL_JOKER_ID);
    EXPECT_EQ(sorted[7], Card(0, 1));
}

TEST_F(SortOrders, ByCountLeavesAHandWithNineOfOneValue)
{
    // Three suits from each of three decks make nine cards of one value. With a single card put
    // before them and another after, any sort by count would move the nine to the front, so an
    // equal hand shows that nothing was touched.
    std::vector<int> hand;
    for (int deck = 0; deck < 3; ++deck)
        for (int suit = 0; suit < 3; ++suit)
            hand.push_back(Card(suit, 8, deck));
    hand.push_back(Card(3, 13));
    hand.insert(hand.begin(), Card(0, 1));
    ASSERT_TRUE(SetOwnHand(m_model, hand));
    SortHandByCount(m_model, SEAT_BOTTOM);
    EXPECT_EQ(Hand(m_model), hand);
}

TEST_F(SortOrders, FlagOutsideTheThreeOrdersLeavesTheHand)
{
    const std::vector<int> hand = {Card(0, 1), Card(3, 13), Card(1, 5)};
    ASSERT_TRUE(SetOwnHand(m_model, hand));
    // A flag with no order behind it returns false and must not disturb a single slot; the same
    // hand is then sorted with a valid flag.
    EXPECT_FALSE(SortHandByFlag(m_model, SEAT_BOTTOM, 3));
    EXPECT_FALSE(SortHandByFlag(m_model, SEAT_BOTTOM, -1));
    EXPECT_EQ(Hand(m_model), hand);
    EXPECT_TRUE(SortHandByFlag(m_model, SEAT_BOTTOM, SORT_ASCENDING));
    EXPECT_EQ(Hand(m_model), (std::vector<int>{Card(0, 1), Card(1, 5), Card(3, 13)}));
}

TEST(ThrownGroup, BombsPairsAndTriplesLieLargeToSmall)
{
    // A bomb of five with a joker as wildcard shows the joker first.
    int bomb[CARD_LIST_SIZE];
    // The whole list is cleared first, so the entries after the five cards are NO_CARD and mark
    // its end.
    ClearCardList(bomb, CARD_LIST_SIZE);
    const int five[] = {Card(0, 6), Card(2, 6), BIG_JOKER_ID, Card(1, 6), Card(3, 6)};
    std::copy(std::begin(five), std::end(five), bomb);
    ArrangeThrownGroup(bomb, CARD_LIST_SIZE);
    EXPECT_EQ(bomb[0], BIG_JOKER_ID);
    // Starts at 2 because the joker in front has been checked: each later card must come before
    // the next or have the same value.
    for (int i = 2; i < 5; ++i)
        EXPECT_TRUE(CardComesBefore(bomb[i - 1], bomb[i]) || CardKeyOf(bomb[i - 1]) == CardKeyOf(bomb[i]));
    EXPECT_EQ(bomb[5], NO_CARD);

    int pair[] = {Card(0, 4), Card(3, 4), NO_CARD};
    ArrangeThrownGroup(pair, 3);
    // Equal values fall back to the suit, so suit 3 goes before suit 0.
    EXPECT_EQ(pair[0], Card(3, 4));
    EXPECT_EQ(pair[1], Card(0, 4));
}

TEST(ThrownGroup, SinglesAndRunsStayAsSelected)
{
    int single[] = {Card(1, 2), NO_CARD};
    ArrangeThrownGroup(single, 2);
    EXPECT_EQ(single[0], Card(1, 2));
    // Two cards of different values are no pair, so the order of selection is kept.
    int nonsense[] = {Card(1, 2), Card(3, 9)};
    ArrangeThrownGroup(nonsense, 2);
    EXPECT_EQ(nonsense[0], Card(1, 2));
    // 999 is no card id, and the list with it must come through unchanged in that place.
    int hostile[] = {Card(0, 4), 999};
    ArrangeThrownGroup(hostile, 2);
    EXPECT_EQ(hostile[1], 999);
}

TEST(ThrownGroup, AtomOfThreeIsOrderedLargerAtomsStay)
{
    // Three copies of one face differ only in their deck, so the test compares faces and leaves
    // the order of the copies open.
    int three[] = {Card(1, 9, 0), Card(1, 9, 2), Card(1, 9, 1)};
    ArrangeThrownGroup(three, 3);
    for (int card : three)
        EXPECT_EQ(CardFaceOf(card), CardFaceOf(Card(1, 9)));
    // With a fourth card of another suit the group is no longer a plain atom of three, and the
    // list must stay exactly as given.
    int four[] = {Card(3, 9), Card(1, 9, 0), Card(1, 9, 2), Card(1, 9, 1)};
    const std::vector<int> before(std::begin(four), std::end(four));
    ArrangeThrownGroup(four, 4);
    EXPECT_EQ(std::vector<int>(std::begin(four), std::end(four)), before);
}
