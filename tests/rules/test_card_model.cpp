/*
 * Checks the arithmetic that turns a card id into suit, value, face and points, and the helpers
 * for card lists. An id is suit * 39 + deck * 13 + value - 1, and a face is suit * 14 + value, so
 * the three copies of a card share a face. The helpers treat NO_CARD as an empty entry.
 */
#include "rules/card_model.h"

#include <gtest/gtest.h>

namespace {

struct CardCase
{
    int card, suit, value, face, points;
};

TEST(CardModel, SuitValueFacePointsOfIds)
{
    // Card 93 is 2 * 39 + 1 * 13 + 2: suit 2, second deck, value 3, so its face is 2 * 14 + 3 =
    // 31. Ids outside 0 to 161 give suit -1, value 0 and face -1.
    const CardCase cases[] = {
        {0, 0, 1, 1, 0},       // three of suit 0
        {2, 0, 3, 3, 5},       // five
        {7, 0, 8, 8, 10},      // ten
        {10, 0, 11, 11, 10},   // king
        {12, 0, 13, 13, 0},    // two
        {38, 0, 13, 13, 0},    // last card of suit 0 (third deck)
        {39, 1, 1, 15, 0},     // first of suit 1
        {80, 2, 3, 31, 5},     // the three copies of the five of suit 2
        {93, 2, 3, 31, 5},
        {106, 2, 3, 31, 5},
        {155, 3, 13, 55, 0},
        {156, 4, 1, 57, 0},    // small joker
        {157, 4, 2, 58, 0},    // big joker
        {161, 4, 2, 58, 0},
        {162, -1, 0, -1, 0},
        {-1, -1, 0, -1, 0},
        {-5, -1, 0, -1, 0},
    };
    for (const CardCase& c : cases)
    {
        SCOPED_TRACE(c.card);
        // With all these option bits set, suits and values still come out the same.
        EXPECT_EQ(CardSuitOf(c.card, 0x7fffffff), c.suit);
        EXPECT_EQ(CardValueOf(c.card, 0x7fffffff), c.value);
        EXPECT_EQ(CardFaceOf(c.card), c.face);
        EXPECT_EQ(CardPointsOfValue(CardValueOf(c.card)), c.points);
    }
}

TEST(CardModel, EveryFaceThreeTimesAndThreeHundredPoints)
{
    int faces[CARD_LIST_SIZE] = {};
    int points = 0;
    for (int card = 0; card < TOTAL_CARDS; ++card)
    {
        int face = CardFaceOf(card);
        ASSERT_TRUE(IsValidFace(face)) << card;
        ++faces[face];
        points += CardPointsOfValue(CardValueOf(card));
    }
    // Slots such as 0 and 14 belong to no card and must stay 0.
    for (int face = 0; face < CARD_LIST_SIZE; ++face)
        EXPECT_EQ(faces[face], IsValidFace(face) ? DECK_COUNT : 0) << face;
    // Each deck has 100 points: four fives, four tens and four kings.
    EXPECT_EQ(points, 300);
    EXPECT_EQ(SumInts(faces, FACE_SLOTS), TOTAL_CARDS);
}

TEST(CardModel, ListHelpers)
{
    int hand[HAND_LIST_SIZE];
    EXPECT_EQ(ClearCardList(hand, HAND_LIST_SIZE), HAND_LIST_SIZE);
    EXPECT_EQ(GetFirstCard(hand, HAND_LIST_SIZE), NO_CARD);
    EXPECT_EQ(CountCards(hand, HAND_LIST_SIZE), 0);
    // Repeated NO_CARD entries are not duplicates.
    EXPECT_EQ(AreCardsDistinct(hand, HAND_LIST_SIZE), 1);
    for (int i = 1; i < HAND_LIST_SIZE; ++i)
        hand[i] = i * 3;
    EXPECT_EQ(CountCards(hand, HAND_LIST_SIZE), 40);
    EXPECT_EQ(GetFirstCard(hand, HAND_LIST_SIZE), 3);
    EXPECT_EQ(AreCardsDistinct(hand, HAND_LIST_SIZE), 1);
    // Repeats the 3 that the loop stored at index 1.
    hand[40] = 3;
    EXPECT_EQ(AreCardsDistinct(hand, HAND_LIST_SIZE), 0);

    // Ids far outside the deck must be compared too, so they cannot simply index a table of cards.
    const int strange[] = {-7, 5, 300, -7};
    EXPECT_EQ(AreCardsDistinct(strange, 4), 0);
    const int strangeDistinct[] = {300, 5, 301, -1, -1, 161, 0};
    EXPECT_EQ(AreCardsDistinct(strangeDistinct, 7), 1);

    int odd[3] = {-1, -7, 4};
    // Anything but NO_CARD counts as a first card, even -7, while CountCards counts just the 4.
    EXPECT_EQ(GetFirstCard(odd, 3), -7);
    EXPECT_EQ(CountCards(odd, 3), 1);
}

TEST(CardModel, CopyCardRecordsReplacesTheDestination)
{
    std::vector<CardRecord> source(3), destination(5);
    source[1].card = 42;
    EXPECT_EQ(CopyCardRecords(destination, source), 3);
    ASSERT_EQ(destination.size(), 3u);
    EXPECT_EQ(destination[1].card, 42);
    EXPECT_EQ(destination[0].reserved1, -1);
}

} // namespace
