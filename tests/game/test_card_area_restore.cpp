/*
 * Rebuilds the card area from a table record and checks what each seat then shows. The record is
 * indexed by chair, and the own chair passed to each call decides which seat a chair maps to. A
 * record that fails validation must leave the model as it was. The last test covers a single
 * seat's cards being revealed outside a full restore.
 */
#include <gtest/gtest.h>

#include "tests/game/card_area_test_cards.h"

#include "records/game_table_info.h"

#include <algorithm>

namespace
{
std::vector<int> Hand(const CCardAreaModel& model, int seat)
{
    int list[HAND_LIST_SIZE];
    const int n = model.GetHandCards(seat, list);
    return std::vector<int>(list, list + n);
}

void Fill(int32_t* list, const std::vector<int>& cards)
{
    // Clearing first removes cards left from an earlier fill, since a shorter list overwrites only
    // the front.
    ClearCardList(list, HAND_LIST_SIZE);
    std::copy(cards.begin(), cards.end(), list);
}
}  // namespace

TEST(CardAreaRestore, HandsByChairSortedLargeToSmall)
{
    // Own chair 1: chair 2 sits left, chair 3 (the partner) on top, chair 0 right.
    GameTableInfo info;
    info.cardsHeld[0] = 12;
    info.cardsHeld[1] = 3;
    info.cardsHeld[2] = 7;
    info.cardsHeld[3] = 2;
    Fill(info.hand, {Card(0, 1), SMALL_JOKER_ID, Card(3, 13), Card(1, 13)});
    info.cardsHeld[1] = 4;
    Fill(info.partnerHand, {Card(0, 5), Card(2, 9)});

    CCardAreaModel model;
    ASSERT_TRUE(model.RestoreHands(info, 1));
    // Equal values are ordered by suit, with suit 3 before suit 1 for the two 13s.
    EXPECT_EQ(Hand(model, SEAT_BOTTOM), (std::vector<int>{SMALL_JOKER_ID, Card(3, 13), Card(1, 13), Card(0, 1)}));
    EXPECT_EQ(Hand(model, SEAT_LEFT), std::vector<int>(7, HIDDEN_CARD));
    EXPECT_EQ(Hand(model, SEAT_RIGHT), std::vector<int>(12, HIDDEN_CARD));
    // The record lists the partner's two cards, yet the top seat stays hidden while the own hand
    // still holds cards.
    EXPECT_EQ(Hand(model, SEAT_TOP), std::vector<int>(2, HIDDEN_CARD));
    EXPECT_FALSE(model.IsPartnerHandShown());

    model.RestoreHandSpacing(info, 1);
    // The held counts decide the spacing: 12 cards are drawn compact, 7 and 2 are spread.
    EXPECT_FALSE(model.IsCompact(SEAT_LEFT));
    EXPECT_TRUE(model.IsCompact(SEAT_RIGHT));
    EXPECT_FALSE(model.IsCompact(SEAT_TOP));

    // Out of cards: the partner's hand is shown face up at the top.
    info.cardsHeld[1] = 0;
    ClearCardList(info.hand, HAND_LIST_SIZE);
    ASSERT_TRUE(model.RestoreHands(info, 1));
    EXPECT_EQ(Hand(model, SEAT_TOP), (std::vector<int>{Card(2, 9), Card(0, 5)}));
    EXPECT_TRUE(model.IsHandFaceUp(SEAT_TOP));
    EXPECT_TRUE(model.IsPartnerHandShown());
    EXPECT_EQ(model.GetHandCount(SEAT_BOTTOM), 0);

    // A watcher sees the watched hand hidden.
    CCardAreaModel watcher;
    watcher.SetWatching(true);
    info.cardsHeld[1] = 4;
    Fill(info.hand, {Card(0, 1), SMALL_JOKER_ID, Card(3, 13), Card(1, 13)});
    ASSERT_TRUE(watcher.RestoreHands(info, 1));
    EXPECT_EQ(Hand(watcher, SEAT_BOTTOM), std::vector<int>(4, HIDDEN_CARD));
    EXPECT_EQ(Hand(watcher, SEAT_TOP), std::vector<int>(2, HIDDEN_CARD));
}

TEST(CardAreaRestore, BadRecordsChangeNothing)
{
    GameTableInfo info;
    info.cardsHeld[0] = 3;
    CCardAreaModel model;
    ASSERT_TRUE(SetOwnHand(model, {Card(0, 1)}));
    EXPECT_FALSE(model.RestoreHands(info, -1));
    EXPECT_FALSE(model.RestoreHands(info, 4));
    info.cardsHeld[2] = 42;
    EXPECT_FALSE(model.RestoreHands(info, 0));
    // The count is legal again and 400 is now the bad entry: one invalid id refuses the whole
    // record.
    info.cardsHeld[2] = 1;
    info.hand[5] = 400;
    EXPECT_FALSE(model.RestoreHands(info, 0));
    EXPECT_EQ(Hand(model, SEAT_BOTTOM), std::vector<int>{Card(0, 1)});

    info.status = TS_PLAYING | TS_FOLLOWING;
    info.lastThrower = NO_CHAIR;
    Fill(info.lastThrowCards, {Card(0, 2)});
    EXPECT_FALSE(model.RestoreLastThrow(info, 0));
    EXPECT_EQ(model.GetLastThrow(nullptr), 0);
}

TEST(CardAreaRestore, LastThrowOnlyWhileFollowing)
{
    GameTableInfo info;
    info.lastThrower = 2;
    info.lastThrowValue = UNIT_PAIR;
    Fill(info.lastThrowCards, {Card(0, 9), Card(1, 9)});
    CCardAreaModel model;
    info.status = TS_PLAYING | TS_THROWING;
    // The record already carries a pair from chair 2, but while the status is throwing the call
    // succeeds and stores no last throw.
    ASSERT_TRUE(model.RestoreLastThrow(info, 1));
    EXPECT_EQ(model.GetLastThrow(nullptr), 0);

    info.status = TS_PLAYING | TS_FOLLOWING;
    ASSERT_TRUE(model.RestoreLastThrow(info, 1));
    EXPECT_EQ(model.GetLastThrower(), SEAT_LEFT);
    EXPECT_EQ(model.GetLastThrowType(), UNIT_PAIR);
    // GetLastThrow accepts null when only the number of cards is wanted.
    EXPECT_EQ(model.GetLastThrow(nullptr), 2);
    EXPECT_EQ(model.GetPlayedCount(SEAT_LEFT), 2);
    // The restored throw is also laid out as played cards. The left seat fills from slot 0, so the
    // second card is in slot 1.
    EXPECT_EQ(model.GetPlayedSlot(SEAT_LEFT, 1)->card, Card(1, 9));
}

TEST(CardAreaRestore, ShownSeatCardsReplaceTheHiddenOnes)
{
    CCardAreaModel model;
    const std::vector<int> hidden(3, HIDDEN_CARD);
    ASSERT_TRUE(model.SetHandCards(SEAT_RIGHT, 3, hidden.data(), 3));
    const int played[] = {Card(0, 3)};
    ASSERT_TRUE(model.SetPlayedCards(SEAT_RIGHT, 1, played, 1));
    const int shown[] = {Card(0, 2), BIG_JOKER_ID, Card(1, 7)};
    // One call sorts the shown cards, turns the hand face up, spreads it and clears the seat's
    // played cards.
    ASSERT_TRUE(model.LayoutSeatCards(SEAT_RIGHT, shown, 3));
    EXPECT_EQ(Hand(model, SEAT_RIGHT), (std::vector<int>{BIG_JOKER_ID, Card(1, 7), Card(0, 2)}));
    EXPECT_TRUE(model.IsHandFaceUp(SEAT_RIGHT));
    EXPECT_FALSE(model.IsCompact(SEAT_RIGHT));
    EXPECT_EQ(model.GetPlayedCount(SEAT_RIGHT), 0);
    const int hostile[] = {Card(0, 2), 170};
    EXPECT_FALSE(model.LayoutSeatCards(SEAT_RIGHT, hostile, 2));
    // The list accepted above is refused once the model is watching, so the failure comes from the
    // mode and not from the cards.
    model.SetWatching(true);
    EXPECT_FALSE(model.LayoutSeatCards(SEAT_RIGHT, shown, 3));
}
