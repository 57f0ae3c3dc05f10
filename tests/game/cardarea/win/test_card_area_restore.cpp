/*
 * Rebuilds a table from its stored record, as when a player comes into a game already under way,
 * and checks which state each status leads to: full deck, finished deal or running turn. Each test
 * sets the status in the shared record and calls RestoreFromTableInfo. It then reads hands, clock
 * and played cards from the area and the seat plates, and the callbacks from the table's log. The
 * last test goes on to replace a hidden hand with a shown one from a raw message body.
 */
#include "tests/game/cardarea/win/card_table_fixture.h"

#include <algorithm>

#include "game/common/card_art.h"
#include "tests/game/card_area_test_cards.h"

namespace
{
class CardAreaRestore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_table.Open());
        m_table.m_area.ResetHandLayout();
        m_table.m_area.ResetPlayedLayout();
        GameTableInfo& info = m_table.m_info;
        // Every list starts out empty, so a test sees only the cards it puts in itself.
        std::fill(std::begin(info.hand), std::end(info.hand), NO_CARD);
        std::fill(std::begin(info.partnerHand), std::end(info.partnerHand), NO_CARD);
        std::fill(std::begin(info.lastThrowCards), std::end(info.lastThrowCards), NO_CARD);
        info.hand[0] = Card(0, 2);
        info.hand[1] = Card(3, 13);
        // Counted by chair, not by seat. For own chair 0, chair 1 sits left, 2 at the top and 3
        // right. The 2 here matches the two cards set above.
        info.cardsHeld[0] = 2;
        info.cardsHeld[1] = 20;
        info.cardsHeld[2] = 5;
        info.cardsHeld[3] = 12;
        info.turnSeconds = 25;
    }
    CTestTable m_table;
};
}  // namespace

TEST_F(CardAreaRestore, ThrowingTableGetsItsClockHandsAndButtons)
{
    GameTableInfo& info = m_table.m_info;
    info.status = TS_PLAYING | TS_THROWING | TS_FOLLOWING;
    info.currentChair = 0;
    info.throwCounter = 3;
    // Chair 1 made the last throw and chair 0 is to move, so the own seat has to follow it and
    // does not lead.
    info.lastThrower = 1;
    info.lastThrowCards[0] = Card(2, 7);
    info.lastThrowValue = UNIT_SINGLE;
    m_table.m_area.RestoreFromTableInfo(1);

    // One string holds both the calls and their order, so a missing, extra or swapped call fails
    // the test.
    EXPECT_EQ(m_table.m_log, "online2 clock play sort ");
    const CTurnClock& clock = m_table.m_plates.GetClock();
    EXPECT_EQ(clock.GetClockSeat(), SEAT_BOTTOM);
    EXPECT_EQ(clock.GetSecondsLeft(), 25);
    EXPECT_EQ(clock.IsRunning(), 1);
    EXPECT_EQ(clock.IsLead(), 0);
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_BOTTOM), 2);
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_LEFT), 20);
    EXPECT_EQ(m_table.m_area.GetPlayedCount(SEAT_LEFT), 1);
    EXPECT_EQ(m_table.m_area.GetLastThrower(), SEAT_LEFT);
    // Partners sit opposite each other, here chairs 0 and 2.
    EXPECT_EQ(m_table.m_area.GetTeam(SEAT_TOP), m_table.m_area.GetTeam(SEAT_BOTTOM));
    // Five cards or twelve: the small hands spread, the large stays compact.
    EXPECT_FALSE(m_table.m_area.IsCompact(SEAT_TOP));
    EXPECT_TRUE(m_table.m_area.IsCompact(SEAT_LEFT));
    // Play is already past the deal, so its end must not be reported again.
    EXPECT_EQ(m_table.m_dealsFinished, 0);
}

TEST_F(CardAreaRestore, IdleTableShowsTheFullDeck)
{
    m_table.m_info.status = 0;
    m_table.m_area.RestoreFromTableInfo(0);
    EXPECT_TRUE(m_table.m_area.GetDeck().HasCards());
    const CRect deck = m_table.m_area.GetDeckAreaRect();
    // 17 is the pile's offset of 14 plus 3 pixels into the card.
    EXPECT_EQ(m_table.ScreenPixel(deck.left + 3, deck.top + 17), IdColour(IDB_CARD_BACK_DECK));
    EXPECT_EQ(m_table.m_log, "");
}

TEST_F(CardAreaRestore, DealtButNotYetThrowingFinishesTheDeal)
{
    m_table.m_info.status = TS_PLAYING;
    m_table.m_area.RestoreFromTableInfo(0);
    // Playing without throwing means that the cards are out but the first turn has not begun, so
    // the restore reports the end of the deal itself.
    EXPECT_EQ(m_table.m_dealsFinished, 1);
    EXPECT_FALSE(m_table.m_area.GetDeck().HasCards());
    EXPECT_EQ(m_table.m_log, "sort ");
}

TEST_F(CardAreaRestore, ShownHandReplacesTheHiddenCardsAndHostileBodiesAreRefused)
{
    m_table.m_info.status = TS_PLAYING | TS_THROWING;
    m_table.m_area.RestoreFromTableInfo(0);
    const int played[] = {Card(1, 1)};
    ASSERT_TRUE(m_table.m_area.SetPlayedCards(SEAT_TOP, 1, played, 1));
    // Chair 2 sits at the top for own chair 0; it shows its five cards.
    unsigned char body[4 + 4 * 5] = {2};
    // The body is 24 bytes: the chair in the first four, then five ids of four bytes each, low
    // byte first. Five is also the count the record gives for chair 2.
    const int shown[] = {Card(0, 9), BIG_JOKER_ID, Card(1, 3), Card(2, 3), Card(3, 3)};
    for (int i = 0; i < 5; ++i)
        for (int b = 0; b < 4; ++b)
            body[4 + 4 * i + b] = static_cast<unsigned char>(shown[i] >> (8 * b));
    ASSERT_TRUE(m_table.m_area.LayoutSeatCards(body, sizeof body));
    EXPECT_TRUE(m_table.m_area.IsHandFaceUp(SEAT_TOP));
    EXPECT_TRUE(m_table.m_area.IsPartnerHandShown());
    // Showing the hand clears the card this seat had on the table.
    EXPECT_EQ(m_table.m_area.GetPlayedCount(SEAT_TOP), 0);
    int hand[HAND_LIST_SIZE];
    ASSERT_EQ(m_table.m_area.GetHandCards(SEAT_TOP, hand), 5);
    // The joker was sent second but comes first, so the shown hand is sorted on arrival.
    EXPECT_EQ(hand[0], BIG_JOKER_ID);
    // Drawn face up in full faces at the top.
    const CRect top = m_table.m_area.GetHandRect(SEAT_TOP);
    EXPECT_EQ(top.Height(), CARD_HEIGHT);

    // Only chairs 0 to 3 exist in the record.
    unsigned char badChair[8] = {7};
    EXPECT_FALSE(m_table.m_area.LayoutSeatCards(badChair, sizeof badChair));
    // The chair is valid this time, but the bytes FF 7F 00 00 form id 32767, which is no card.
    unsigned char badCard[8] = {1, 0, 0, 0, 0xFF, 0x7F, 0, 0};
    EXPECT_FALSE(m_table.m_area.LayoutSeatCards(badCard, sizeof badCard));
    // Three bytes are too short even for the chair number.
    EXPECT_FALSE(m_table.m_area.LayoutSeatCards(body, 3));
    // Chair 1, which the bad card was addressed to, keeps its 20 hidden cards: a refused body
    // changes nothing.
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_LEFT), 20);
    EXPECT_FALSE(m_table.m_area.IsHandFaceUp(SEAT_LEFT));
}
