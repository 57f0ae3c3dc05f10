/*
 * Checks where cards are drawn and which picture each one shows, by reading single pixels and
 * comparing them with the colour that encodes a picture's resource id. Most tests fill a seat,
 * draw it into a memory layer and look up the slot's position to find the pixel. The repaint tests
 * open the window first and read the table's screen bitmap instead. In both bitmaps table green
 * means that background shows and no card covers the spot.
 */
#include "tests/game/cardarea/win/card_table_fixture.h"

#include "game/common/card_art.h"
#include "tests/game/card_area_test_cards.h"

namespace
{
class CardAreaDrawing : public ::testing::Test
{
protected:
    // No window is opened here, because drawing into a layer needs none. Both layouts are reset
    // before a test places its cards.
    void SetUp() override
    {
        // Without the pictures every colour check would fail for the same reason, so the set-up
        // stops here.
        ASSERT_TRUE(m_table.m_area.HasCardBitmaps());
        m_table.m_area.ResetHandLayout();
        m_table.m_area.ResetPlayedLayout();
    }
    // The id pixel of a hand slot as drawn.
    COLORREF HandPixel(int seat, int slot)
    {
        const CRect area = m_table.m_area.GetHandAreaRect(seat);
        const CardSlot* s = m_table.m_area.GetHandSlot(seat, slot);
        // Reads the pixel at (3, 3) inside the card, the spot IdColour describes. The slot
        // position is relative to the hand area.
        return m_layer.m_dc.GetPixel(area.left + s->x + 3, area.top + s->y + 3);
    }
    CTestTable m_table;
    CLayer m_layer;
};
}  // namespace

TEST_F(CardAreaDrawing, OwnHandShowsFacesWhereTheLayoutSaysAndSelectedCardsStandOut)
{
    const std::vector<int> hand = {BIG_JOKER_ID, Card(3, 13), Card(0, 1)};
    ASSERT_TRUE(SetOwnHand(m_table.m_area, hand));
    const int first = m_table.m_area.GetFirstSlot(SEAT_BOTTOM);
    // The middle card is selected, so it has an unselected neighbour on each side to be compared
    // with.
    m_table.m_area.SetSelected(SEAT_BOTTOM, first + 1, true);
    m_table.m_area.DrawHand(&m_layer.m_dc, SEAT_BOTTOM);

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(HandPixel(SEAT_BOTTOM, first + i), IdColour(IDB_CARD_FACES_A + FaceIndex(hand[i]))) << i;
    const CRect area = m_table.m_area.GetHandAreaRect(SEAT_BOTTOM);
    const CardSlot* raised = m_table.m_area.GetHandSlot(SEAT_BOTTOM, first + 1);
    const CardSlot* lying = m_table.m_area.GetHandSlot(SEAT_BOTTOM, first + 2);
    // The selected card reaches 14 pixels higher than the others.
    EXPECT_EQ(raised->y, 0);
    // Just past the raised card's right edge, at a height only a raised card reaches, the table
    // must still show.
    EXPECT_EQ(m_layer.m_dc.GetPixel(area.left + raised->x + CARD_WIDTH + 4, area.top + 3), TABLE_GREEN);
    EXPECT_EQ(m_layer.m_dc.GetPixel(area.left + raised->x + 3, area.top + 3),
              IdColour(IDB_CARD_FACES_A + FaceIndex(hand[1])));
    // Right of the last card the table shows.
    EXPECT_EQ(m_layer.m_dc.GetPixel(area.left + lying->x + CARD_WIDTH + 2, area.top + 50), TABLE_GREEN);
}

TEST_F(CardAreaDrawing, CardsKeepTheirPicturesFromOneContextToTheNext)
{
    const std::vector<int> hand = {Card(2, 5), Card(1, 9)};
    ASSERT_TRUE(SetOwnHand(m_table.m_area, hand));
    // This first draw leaves the area with pictures it has already used once, so both passes below
    // draw them again into a context it has not seen.
    m_table.m_area.DrawHand(&m_layer.m_dc, SEAT_BOTTOM);
    const int first = m_table.m_area.GetFirstSlot(SEAT_BOTTOM);
    const CRect area = m_table.m_area.GetHandAreaRect(SEAT_BOTTOM);
    for (int pass = 0; pass < 2; ++pass)
    {
        // Each pass gets a new layer that is destroyed at the end of the pass, so the area must
        // not depend on an earlier target.
        CLayer next;
        m_table.m_area.DrawHand(&next.m_dc, SEAT_BOTTOM);
        for (int i = 0; i < 2; ++i)
        {
            const CardSlot* s = m_table.m_area.GetHandSlot(SEAT_BOTTOM, first + i);
            EXPECT_EQ(next.m_dc.GetPixel(area.left + s->x + 3, area.top + s->y + 3),
                      IdColour(IDB_CARD_FACES_A + FaceIndex(hand[i])))
                << pass << " " << i;
        }
    }
}

TEST_F(CardAreaDrawing, SideSeatsDrawBacksOrTurnedFacesAndRightSeatJokers)
{
    const int hidden[] = {HIDDEN_CARD, HIDDEN_CARD, HIDDEN_CARD};
    ASSERT_TRUE(m_table.m_area.SetHandCards(SEAT_LEFT, 3, hidden, 3));
    // The pixel checked below belongs to the second of these, the big joker.
    const int known[] = {SMALL_JOKER_ID, BIG_JOKER_ID};
    ASSERT_TRUE(m_table.m_area.SetHandCards(SEAT_RIGHT, 2, known, 2));
    // Spacing is set before drawing, because HandPixel looks up the slot positions afterwards and
    // has to find the ones the draw used.
    m_table.m_area.SetSeatHandSpacing(SEAT_RIGHT, false);
    m_table.m_area.SetFaceDown(SEAT_RIGHT, false);
    m_table.m_area.SetSeatHandSpacing(SEAT_LEFT, false);
    m_table.m_area.DrawHand(&m_layer.m_dc, SEAT_LEFT);
    m_table.m_area.DrawHand(&m_layer.m_dc, SEAT_RIGHT);

    const int left = m_table.m_area.GetFirstSlot(SEAT_LEFT);
    EXPECT_EQ(HandPixel(SEAT_LEFT, left), IdColour(IDB_CARD_BACK_LEFT));
    const int right = m_table.m_area.GetFirstSlot(SEAT_RIGHT);
    // Seat 2 lays slot 40 - k at k steps down: its later slot lies higher.
    EXPECT_EQ(HandPixel(SEAT_RIGHT, right + 1), IdColour(IDB_CARD_SIDE_BIG_JOKER));
}

TEST_F(CardAreaDrawing, PlayedCardsAndDeckAndTheirRectangles)
{
    // A seat with nothing played has an empty rectangle, not one at a default place.
    EXPECT_TRUE(m_table.m_area.GetPlayedRect(SEAT_TOP).IsRectEmpty());
    const int played[] = {Card(1, 5), Card(2, 5)};
    ASSERT_TRUE(m_table.m_area.SetPlayedCards(SEAT_TOP, 2, played, 2));
    m_table.m_area.DrawPlayedCards(&m_layer.m_dc, SEAT_TOP);
    const CRect rect = m_table.m_area.GetPlayedRect(SEAT_TOP);
    // Played cards lie 14 pixels apart, so two of them cover one step plus one full card width.
    EXPECT_EQ(rect.Width(), 14 + CARD_WIDTH);
    EXPECT_EQ(rect.Height(), CARD_HEIGHT);
    EXPECT_EQ(m_layer.m_dc.GetPixel(rect.left + 3, rect.top + 3), IdColour(IDB_CARD_FACES_A + FaceIndex(played[0])));
    // 17 is one step of 14 plus 3: the second card lies over the first from there on.
    EXPECT_EQ(m_layer.m_dc.GetPixel(rect.left + 17, rect.top + 3), IdColour(IDB_CARD_FACES_A + FaceIndex(played[1])));

    m_table.m_area.ResetDeckLayout();
    m_table.m_area.FillDeck();
    m_table.m_area.DrawDeck(&m_layer.m_dc);
    const CRect deck = m_table.m_area.GetDeckAreaRect();
    // Slot 0, the first card dealt, lies on top of its pile.
    EXPECT_EQ(m_layer.m_dc.GetPixel(deck.left + 3, deck.top + 14 + 3), IdColour(IDB_CARD_BACK_DECK));
    // The next pile starts 58 pixels to the right at the same height.
    EXPECT_EQ(m_layer.m_dc.GetPixel(deck.left + 58 + 3, deck.top + 14 + 3), IdColour(IDB_CARD_BACK_DECK));
}

TEST_F(CardAreaDrawing, ErasingPlayedCardsRepaintsTheirPlaceWithoutThem)
{
    // The repaint has to reach the screen bitmap, and the canvas reports no window until this
    // call.
    ASSERT_TRUE(m_table.Open());
    const int played[] = {Card(1, 5), Card(2, 5), Card(3, 5)};
    ASSERT_TRUE(m_table.m_area.SetPlayedCards(SEAT_BOTTOM, 3, played, 3));
    m_table.m_area.RepaintPlayedCards(SEAT_BOTTOM);
    // Taken before erasing, because the rectangle of a seat without played cards is empty and
    // would no longer tell where to look.
    const CRect rect = m_table.m_area.GetPlayedRect(SEAT_BOTTOM);
    EXPECT_EQ(m_table.ScreenPixel(rect.left + 3, rect.top + 3), IdColour(IDB_CARD_FACES_A + FaceIndex(played[0])));
    m_table.m_area.ErasePlayedCards(SEAT_BOTTOM);
    EXPECT_EQ(m_table.m_area.GetPlayedCount(SEAT_BOTTOM), 0);
    // Green instead of the card's colour shows that the background was redrawn and copied over the
    // old place.
    EXPECT_EQ(m_table.ScreenPixel(rect.left + 3, rect.top + 3), TABLE_GREEN);
    // Nothing left to erase: no repaint at all.
    const int copies = m_table.m_copies;
    m_table.m_area.ErasePlayedCards(SEAT_BOTTOM);
    EXPECT_EQ(m_table.m_copies, copies);
}

TEST(CardAreaLibrary, WithoutTheLibraryCardsAreDrawnAsNothing)
{
    CTestTable table;
    // A second area on the same table, given no library. The table's own area keeps its pictures
    // and is not used here. The table is declared first so that it outlives this area.
    CCardArea area(&table, nullptr);
    EXPECT_FALSE(area.HasCardBitmaps());
    const int hand[] = {Card(0, 3)};
    // The hand is still accepted and laid out without pictures; only the drawing leaves no trace.
    ASSERT_TRUE(area.SetHandCards(SEAT_BOTTOM, 1, hand, 1));
    CLayer layer;
    area.DrawHand(&layer.m_dc, SEAT_BOTTOM);
    const CRect rect = area.GetHandRect(SEAT_BOTTOM);
    EXPECT_EQ(layer.m_dc.GetPixel(rect.left + 3, rect.top + 3), TABLE_GREEN);
}

TEST_F(CardAreaDrawing, OwnSeatRepaintCoversItsWholeArea)
{
    ASSERT_TRUE(m_table.Open());
    const int hand[] = {Card(0, 3), Card(1, 4)};
    ASSERT_TRUE(m_table.m_area.SetHandCards(SEAT_BOTTOM, 2, hand, 2));
    m_table.m_area.RepaintSeat(SEAT_BOTTOM);
    const CRect own = m_table.m_area.GetHandRect(SEAT_BOTTOM);
    EXPECT_EQ(m_table.ScreenPixel(own.left + 3, own.top + 3), IdColour(IDB_CARD_FACES_A + FaceIndex(hand[0])));
    // 18 is 3 pixels into the second card, so cards in the own hand lie 15 apart here, against 14
    // for played ones.
    EXPECT_EQ(m_table.ScreenPixel(own.left + 18, own.top + 3), IdColour(IDB_CARD_FACES_A + FaceIndex(hand[1])));
    // The rest of the hand's area is the table again, edge to edge.
    const CRect area = m_table.m_area.GetHandAreaRect(SEAT_BOTTOM);
    // No card is selected, so the strip along the top, which only raised cards reach, shows the
    // table.
    EXPECT_EQ(m_table.ScreenPixel(area.left, area.top), TABLE_GREEN);
    EXPECT_EQ(m_table.ScreenPixel(area.right - 1, area.bottom - 1), TABLE_GREEN);
    // Right and bottom are exclusive, so this pixel is the first one outside. It still has the
    // black from the table's constructor, which shows that the repaint did not spill over.
    EXPECT_EQ(m_table.ScreenPixel(area.right, area.bottom), RGB(0, 0, 0));
}
