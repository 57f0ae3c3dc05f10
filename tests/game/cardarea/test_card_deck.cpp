/*
 * Exercises the face-down deck through a whole deal, and the sound chosen for a throw. The deck
 * holds 162 slots in two piles; FillDeck fills it, BeginDeal picks the first seat, and each
 * DealStep takes one card from the deck into the hand model until IsDealDone. EndDeal then resets
 * the count. The repaint rectangles follow from the number of cards dealt. The sound tests stand
 * apart and look only at the list of thrown ids.
 */
#include <gtest/gtest.h>

#include "game/common/card_deck.h"
#include "game/common/throw_sound.h"
#include "tests/game/card_area_test_cards.h"

#include <algorithm>

TEST(CardDeck, TwoPilesThreeCardsToAHeight)
{
    CCardDeck deck;
    EXPECT_FALSE(deck.HasCards());
    deck.FillDeck();
    EXPECT_TRUE(deck.HasCards());
    EXPECT_EQ(deck.GetSlot(0).x, 0);
    EXPECT_EQ(deck.GetSlot(0).y, 14);
    EXPECT_EQ(deck.GetSlot(2).y, 14);
    EXPECT_EQ(deck.GetSlot(3).y, 16);
    // Three cards share a height and each height adds 2, so slot 80 is at 80 / 3 = 26 steps, y =
    // 14 + 52 = 66. Slot 81 starts the second pile at x 58 and at the first height again.
    EXPECT_EQ(deck.GetSlot(80).y, 14 + 2 * 26);
    EXPECT_EQ(deck.GetSlot(81).x, 58);
    EXPECT_EQ(deck.GetSlot(81).y, 14);
    EXPECT_EQ(deck.GetSlot(161).y, 66);
    // An index past the last slot gives an absent slot.
    EXPECT_EQ(deck.GetSlot(500).present, 0);
    // For a 1000 by 700 area the deck is 108 wide around x = 500 and 148 high around y = 350 - 20
    // = 330.
    const CardAreaRect area = CCardDeck::GetDeckArea(1000, 700, false);
    EXPECT_EQ(area.left, 446);
    EXPECT_EQ(area.right, 554);
    EXPECT_EQ(area.top, 350 - 20 - 74);
    EXPECT_EQ(area.bottom, 350 - 20 + 74);
    deck.ClearDeck();
    EXPECT_FALSE(deck.HasCards());
}

TEST(CardDeck, RepaintRectFollowsTheTopCardAndTheEmptiedPile)
{
    CCardDeck deck;
    const CardAreaRect area = CCardDeck::GetDeckArea(1000, 700, false);
    // The first argument is the number of cards dealt. While a pile still has cards, the strip
    // reaches from the top of the deck area to the lower edge of the card now on top.
    const CardAreaRect mid = deck.GetDealRepaintRect(10, 1000, 700, false);
    EXPECT_EQ(mid.left, area.left);
    EXPECT_EQ(mid.top, area.top);
    EXPECT_EQ(mid.right - mid.left, 52);
    EXPECT_EQ(mid.bottom, area.top + deck.GetSlot(10).y + 68);
    EXPECT_TRUE(CCardDeck::DrawsTopCard(10));
    // With 81 dealt the first pile is used up, so there is no new top card to draw and just the
    // place of its last card, slot 80, is repainted.
    const CardAreaRect emptied = deck.GetDealRepaintRect(81, 1000, 700, false);
    EXPECT_FALSE(CCardDeck::DrawsTopCard(81));
    EXPECT_EQ(emptied.left, area.left);
    EXPECT_EQ(emptied.top, area.top + deck.GetSlot(80).y);
    EXPECT_EQ(emptied.bottom - emptied.top, 68);
    const CardAreaRect last = deck.GetDealRepaintRect(162, 1000, 700, false);
    EXPECT_EQ(last.left, area.left + 58);
    // A count beyond the 162 cards gives an empty rectangle.
    const CardAreaRect none = deck.GetDealRepaintRect(163, 1000, 700, false);
    EXPECT_EQ(none.right, 0);
}

TEST(CardDeck, DealGivesFortyOneToTheFirstTwoSeatsInTurnOrder)
{
    CCardAreaModel model;
    model.ResetHandLayout();
    int hand[HAND_LIST_SIZE];
    // The own cards, ids 3 to 42, are placed in their slots before the deal starts, with NO_CARD
    // in the 41st. The deal must bring out exactly these cards.
    for (int i = 0; i < HAND_LIST_SIZE; ++i)
        hand[i] = i < 40 ? i + 3 : NO_CARD;
    for (int i = 0; i < HAND_LIST_SIZE; ++i)
        model.SetHandSlotCard(SEAT_BOTTOM, i, hand[i]);
    CCardDeck deck;
    deck.FillDeck();
    // The first card goes to the right seat; turns run right, top, left, own.
    deck.BeginDeal(SEAT_RIGHT);
    DealStepResult first = deck.DealStep(model);
    EXPECT_EQ(first.deckSlot, 0);
    EXPECT_EQ(first.dealtCount, 1);
    EXPECT_EQ(first.seat, SEAT_RIGHT);
    EXPECT_EQ(first.slot, 0);
    EXPECT_FALSE(deck.GetSlot(0).present);
    const DealStepResult second = deck.DealStep(model);
    EXPECT_EQ(second.seat, SEAT_TOP);
    deck.DealStep(model);
    const DealStepResult fourth = deck.DealStep(model);
    EXPECT_EQ(fourth.seat, SEAT_BOTTOM);
    EXPECT_EQ(fourth.slot, 0);
    // The fifth card is back at the right seat, now for its second slot.
    EXPECT_EQ(deck.DealStep(model).slot, 1);
    while (!deck.IsDealDone())
        deck.DealStep(model);
    // 162 is 4 * 40 + 2, so the first two seats in turn, right and top, get one card more than the
    // others.
    EXPECT_EQ(deck.GetDealtCount(), 162);
    EXPECT_FALSE(deck.HasCards());
    EXPECT_EQ(model.GetHandCount(SEAT_RIGHT), 41);
    EXPECT_EQ(model.GetHandCount(SEAT_TOP), 41);
    EXPECT_EQ(model.GetHandCount(SEAT_LEFT), 40);
    // The own hand shows exactly the record's forty cards; its empty 41st entry stays empty.
    int shown[HAND_LIST_SIZE];
    ASSERT_EQ(model.GetHandCards(SEAT_BOTTOM, shown), 40);
    EXPECT_TRUE(std::equal(shown, shown + 40, hand));
    // A step after the last card deals nothing and reports seat -1, so a late call does no harm to
    // the hands.
    EXPECT_EQ(deck.DealStep(model).seat, -1);
    deck.EndDeal();
    EXPECT_EQ(deck.GetDealtCount(), 0);
    EXPECT_FALSE(deck.IsDealing());
}

TEST(CardDeck, FirstSeatOutsideTheTableDealsFromTheOwnSeat)
{
    CCardAreaModel model;
    model.ResetHandLayout();
    CCardDeck deck;
    deck.BeginDeal(-1);
    EXPECT_EQ(deck.DealStep(model).seat, SEAT_BOTTOM);
}

TEST(ThrowSound, BombsBySizeAtomsAndPlainThrows)
{
    const int single[] = {Card(0, 5)};
    EXPECT_EQ(GetThrowSound(single, 1), SOUND_THROW);
    const int four[] = {Card(0, 5), Card(1, 5), Card(2, 5), Card(3, 5)};
    EXPECT_EQ(GetThrowSound(four, 4), SOUND_BOMB_4);
    // A deck has four cards of one value, so the fifth has to come from another deck.
    const int five[] = {Card(0, 5), Card(1, 5), Card(2, 5), Card(3, 5), Card(0, 5, 1)};
    EXPECT_EQ(GetThrowSound(five, 5), SOUND_BOMB_5);
    const int six[] = {Card(0, 5), Card(1, 5), Card(2, 5), Card(3, 5), Card(0, 5, 1), Card(1, 5, 1)};
    EXPECT_EQ(GetThrowSound(six, 6), SOUND_BOMB_MORE);
    // Three copies of one face are an atom, alone or inside a bomb.
    const int atom[] = {Card(0, 5, 0), Card(0, 5, 1), Card(0, 5, 2)};
    EXPECT_EQ(GetThrowSound(atom, 3), SOUND_ATOM);
    // The atom decides before the size does: four cards of one value would otherwise give
    // SOUND_BOMB_4.
    const int atomBomb[] = {Card(0, 5, 0), Card(0, 5, 1), Card(0, 5, 2), Card(3, 5)};
    EXPECT_EQ(GetThrowSound(atomBomb, 4), SOUND_ATOM);
    // A null list is accepted with a count of 0 and gives the plain sound.
    EXPECT_EQ(GetThrowSound(nullptr, 0), SOUND_THROW);
}
