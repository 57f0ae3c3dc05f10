/*
 * Checks how a card id becomes a picture. An id is first reduced to a face index from 0 to 53,
 * which ignores the deck it came from; seat, slot state and two display flags then choose the
 * bitmap, mask and size. The results are compared as resource ids and numbers, so nothing is
 * loaded or drawn.
 */
#include <gtest/gtest.h>

#include "game/common/card_art.h"
#include "tests/game/card_area_test_cards.h"

namespace
{
CardSlot Slot(int card, bool faceUp)
{
    CardSlot s;
    s.card = card;
    s.present = 1;
    s.faceUp = faceUp;
    return s;
}
}  // namespace

TEST(CardPictures, FaceIndexOfEveryKindOfId)
{
    // Every suit takes 13 faces, whatever the deck: id 155 is suit 3, deck 2, value 13, which
    // gives 3 * 13 + 12 = 51. Ids 160 and 161 fold back onto the joker faces 52 and 53. Negative
    // ids and 162 lie outside the range and give face 0.
    const struct
    {
        int card;
        int face;
    } cases[] = {{0, 0}, {38, 12}, {39, 13}, {155, 51}, {156, 52}, {157, 53}, {160, 52}, {161, 53},
                 {-1, 0}, {-7, 0}, {162, 0}, {Card(2, 5, 1), 2 * 13 + 4}};
    for (const auto& c : cases)
        EXPECT_EQ(FaceIndex(c.card), c.face) << c.card;
}

TEST(CardPictures, SideSeatsTurnJokersTheirOwnWay)
{
    const CardSlot small = Slot(SMALL_JOKER_ID, true);
    const CardSlot big = Slot(BIG_JOKER_ID, true);
    // The right seat has separate joker bitmaps, while the left seat takes its jokers from the
    // common set by face index.
    EXPECT_EQ(GetHandCardArt(SEAT_RIGHT, small, true, false).bitmap, 28714);
    EXPECT_EQ(GetHandCardArt(SEAT_RIGHT, big, true, false).bitmap, 28715);
    EXPECT_EQ(GetHandCardArt(SEAT_LEFT, small, true, false).bitmap, IDB_CARD_FACES_B + 52);
    EXPECT_EQ(GetHandCardArt(SEAT_LEFT, big, true, false).bitmap, IDB_CARD_FACES_B + 53);
    const CardArt right = GetHandCardArt(SEAT_RIGHT, Slot(Card(1, 3), true), true, false);
    // Card(1, 3) has face 13 + 2 = 15, so an ordinary card on the right does come from the common
    // set.
    EXPECT_EQ(right.bitmap, IDB_CARD_FACES_B + 15);
    EXPECT_EQ(right.mask, IDB_CARD_MASK_SIDE);
    EXPECT_EQ(right.width, 68);
    EXPECT_EQ(right.height, 50);
}

TEST(CardPictures, BacksAndFacesBySeat)
{
    const CardSlot down = Slot(HIDDEN_CARD, false);
    EXPECT_EQ(GetHandCardArt(SEAT_LEFT, down, false, false).bitmap, IDB_CARD_BACK_LEFT);
    EXPECT_EQ(GetHandCardArt(SEAT_RIGHT, down, false, false).bitmap, IDB_CARD_BACK_RIGHT);
    EXPECT_EQ(GetHandCardArt(SEAT_TOP, down, false, false).bitmap, IDB_CARD_BACK_TOP);
    EXPECT_EQ(GetHandCardArt(SEAT_TOP, down, false, false).mask, IDB_CARD_MASK_SMALL);
    EXPECT_EQ(GetHandCardArt(SEAT_BOTTOM, down, false, false).bitmap, IDB_CARD_BACK_FULL);
    // The own card 0 is the three of diamonds, not a hidden card.
    EXPECT_EQ(GetHandCardArt(SEAT_BOTTOM, Slot(0, true), true, false).bitmap, IDB_CARD_FACES_A);
    EXPECT_EQ(GetPlayedCardArt(Card(3, 13)).bitmap, IDB_CARD_FACES_A + 51);
    EXPECT_EQ(GetDeckCardArt().bitmap, IDB_CARD_BACK_DECK);
}

TEST(CardPictures, TopHandShowsFacesOrBacksNeverBoth)
{
    const CardSlot up = Slot(Card(0, 2), true);
    const CardSlot down = Slot(HIDDEN_CARD, false);
    // A shown partner hand: full faces, or small faces in the rooms that show it all game.
    EXPECT_EQ(GetHandCardArt(SEAT_TOP, up, true, false).bitmap, IDB_CARD_FACES_A + 1);
    EXPECT_EQ(GetHandCardArt(SEAT_TOP, up, true, false).width, 71);
    EXPECT_EQ(GetHandCardArt(SEAT_TOP, up, true, true).bitmap, IDB_CARD_FACES_C + 1);
    EXPECT_EQ(GetHandCardArt(SEAT_TOP, up, true, true).mask, IDB_CARD_MASK_SMALL);
    // Bitmap 0 means nothing is drawn. A face-down slot in a shown hand and a face-up slot in a
    // hidden one both give it, so faces and backs can't mix in one hand.
    EXPECT_EQ(GetHandCardArt(SEAT_TOP, down, true, true).bitmap, 0);
    EXPECT_EQ(GetHandCardArt(SEAT_TOP, up, false, false).bitmap, 0);
    // The direction of the top hand depends on whether it is shown; the own hand is not drawn
    // downwards even then.
    EXPECT_TRUE(IsHandDrawnDownwards(SEAT_TOP, true));
    EXPECT_FALSE(IsHandDrawnDownwards(SEAT_TOP, false));
    EXPECT_FALSE(IsHandDrawnDownwards(SEAT_BOTTOM, true));
    EXPECT_TRUE(IsPlayedDrawnDownwards(SEAT_RIGHT));
    EXPECT_FALSE(IsPlayedDrawnDownwards(SEAT_LEFT));
    // A seat number outside the table gives no picture instead of a wrong one.
    EXPECT_EQ(GetHandCardArt(7, up, true, false).bitmap, 0);
}
