/*
 * Runs whole deals on the test table and checks what was visible after each card, the final hands,
 * the sounds and the order of the own hand. StartDeal does not return until the deal is over, so
 * anything in between can be seen only from the table's copy callback, which has to be installed
 * before the call. The fixture supplies a table record with a known own hand and keeps a second
 * copy of it in dealt order for comparison.
 */
#include "tests/game/cardarea/win/card_table_fixture.h"

#include <algorithm>
#include <map>

#include "game/common/card_art.h"
#include "game/common/card_sort_orders.h"
#include "game/common/throw_sound.h"
#include "tests/game/card_area_test_cards.h"

namespace
{
class CardAreaDeal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_table.Open());
        GameTableInfo& info = m_table.m_info;
        info.currentChair = 1;
        info.firstDealChair = 3;   // seat 2 for own chair 0
        info.turnSeconds = 20;
        for (int i = 0; i < HAND_LIST_SIZE; ++i)
        {
            // Gives the 40 distinct ids 1, 3, 5 up to 79 and marks the rest of the list as empty.
            info.hand[i] = i < 40 ? 2 * i + 1 : NO_CARD;
            info.partnerHand[i] = NO_CARD;
        }
        std::copy(info.hand, info.hand + 40, m_hand.begin());
    }
    // What the screen showed after each dealt card, the last copy of each.
    struct Seen
    {
        int counts[SEAT_COUNT] = {};
        COLORREF rightCard = 0;
        COLORREF ownCard = 0;
    };
    // Call this before StartDeal. Each copy to the screen then adds to m_seen or replaces an entry
    // in it.
    void WatchTheDeal()
    {
        m_table.m_onCopy = [this] {
            CCardArea& area = m_table.m_area;
            // Zero means not sampled yet, so the first copy that shows something other than black
            // there settles the value.
            if (m_deckBack == 0)
            {
                const CRect deck = area.GetDeckAreaRect();
                // The pile starts 14 pixels below the top of the deck's area, so 17 is the usual 3
                // pixels into the card.
                m_deckBack = m_table.ScreenPixel(deck.left + 3, deck.top + 17);
            }
            // Copies made outside the deal are left out, so m_seen holds only states in the middle
            // of it.
            if (!area.IsDealing())
                return;
            Seen seen;
            for (int seat = 0; seat < SEAT_COUNT; ++seat)
                seen.counts[seat] = area.GetHandCount(seat);
            if (seen.counts[SEAT_RIGHT] > 0)
            {
                const CRect rightArea = area.GetHandAreaRect(SEAT_RIGHT);
                const CardSlot* dealt = area.GetHandSlot(SEAT_RIGHT, area.GetFirstSlot(SEAT_RIGHT));
                // Slot positions count from the corner of the seat's hand area, so that corner is
                // added to get view coordinates.
                seen.rightCard = m_table.ScreenPixel(rightArea.left + dealt->x + 3, rightArea.top + dealt->y + 3);
            }
            if (seen.counts[SEAT_BOTTOM] > 0)
            {
                const CRect own = area.GetHandRect(SEAT_BOTTOM);
                seen.ownCard = m_table.ScreenPixel(own.left + 3, own.top + 3);
            }
            // The number of cards dealt so far is the key, so a later copy at the same number
            // replaces the earlier one.
            m_seen[area.GetDeck().GetDealtCount()] = seen;
        };
    }
    std::vector<int> OwnHand()
    {
        int list[HAND_LIST_SIZE];
        const int n = m_table.m_area.GetHandCards(SEAT_BOTTOM, list);
        return std::vector<int>(list, list + n);
    }
    CTestTable m_table;
    std::vector<int> m_hand = std::vector<int>(40);
    std::map<int, Seen> m_seen;
    COLORREF m_deckBack = 0;
};
}  // namespace

TEST_F(CardAreaDeal, OneCardAtATimeUntilTheHandsAreFull)
{
    WatchTheDeal();
    m_table.m_area.StartDeal();
    ASSERT_GE(m_table.m_sounds.size(), 1u);
    EXPECT_EQ(m_table.m_sounds[0], std::make_pair(SOUND_DEAL, 13));
    EXPECT_EQ(m_deckBack, IdColour(IDB_CARD_BACK_DECK));

    // Right, top, left, then the own seat, each card shown as it comes.
    ASSERT_EQ(m_seen.count(3), 1u);
    // References into a map stay valid when other entries are added, so this one survives the
    // lookups below.
    const Seen& three = m_seen[3];
    EXPECT_EQ(three.counts[SEAT_RIGHT], 1);
    EXPECT_EQ(three.counts[SEAT_TOP], 1);
    EXPECT_EQ(three.counts[SEAT_LEFT], 1);
    EXPECT_EQ(three.counts[SEAT_BOTTOM], 0);
    EXPECT_EQ(three.rightCard, IdColour(IDB_CARD_BACK_RIGHT));
    // Indexing a missing key would insert an empty entry and distort the size check below, so its
    // presence is asserted first.
    ASSERT_EQ(m_seen.count(4), 1u);
    EXPECT_EQ(m_seen[4].counts[SEAT_BOTTOM], 1);
    EXPECT_EQ(m_seen[4].ownCard, IdColour(IDB_CARD_FACES_A + FaceIndex(m_hand[0])));
    // One entry for each deck slot proves that no two cards appeared in a single step.
    EXPECT_EQ(m_seen.size(), static_cast<size_t>(DECK_SLOTS));

    // The deal has ended inside the call.
    EXPECT_FALSE(m_table.m_area.IsDealing());
    EXPECT_EQ(m_table.m_dealsFinished, 1);
    EXPECT_EQ(m_table.m_area.GetDeck().GetDealtCount(), 0);
    EXPECT_FALSE(m_table.m_area.GetDeck().HasCards());
    // 41 + 41 + 40 + 40 makes 162 cards: 40 full rounds and two more, which fall to the first two
    // seats dealt, right and top.
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_RIGHT), 41);
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_TOP), 41);
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_LEFT), 40);
    // The own hand holds the record's cards, large to small.
    std::vector<int> expected = m_hand;
    // The expected order comes from the shared sort function, so this checks that the deal applies
    // it, not the sort itself.
    SortCardList(expected.data(), 40);
    EXPECT_EQ(OwnHand(), expected);
    EXPECT_EQ(m_table.m_sounds.back(), std::make_pair(SOUND_DEAL_DONE, 5));
}

TEST_F(CardAreaDeal, TheDealEndsWithTheSortFlagsOrder)
{
    m_table.m_sortFlag = SORT_ASCENDING;
    m_table.m_area.StartDeal();
    EXPECT_FALSE(m_table.m_area.IsDealing());
    EXPECT_EQ(m_table.m_dealsFinished, 1);
    std::vector<int> expected = m_hand;
    SortCardList(expected.data(), 40);
    // Ascending order is expected to be the exact reverse of the default sort.
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(OwnHand(), expected);
}

TEST_F(CardAreaDeal, UnknownSortFlagLeavesTheHandAsDealt)
{
    m_table.m_sortFlag = 7;
    m_table.m_area.StartDeal();
    // Compared with the untouched copy of the record: neither sorted nor reversed.
    EXPECT_EQ(OwnHand(), m_hand);
}

TEST_F(CardAreaDeal, ThrowSoundsPlayFromMemory)
{
    const int bomb[] = {Card(0, 5), Card(1, 5), Card(2, 5), Card(3, 5)};
    // No deal runs in this test, so the last sound recorded cannot be one of the deal's.
    m_table.m_area.PlayThrowSound(bomb, 4, 1);
    EXPECT_EQ(m_table.m_sounds.back(), std::make_pair(SOUND_BOMB_4, 5));
}

// A message that comes during the deal waits until the hands are dealt.
TEST_F(CardAreaDeal, MessagesWaitForTheEndOfTheDeal)
{
    const UINT notice = WM_APP + 7;
    bool queuedAtTheEnd = true;
    m_table.m_onCopy = [&] {
        // Posting only queues the message, so the callback returns at once and the deal goes on
        // with the notice pending.
        if (m_table.m_area.GetDeck().GetDealtCount() == 1)
            ::PostMessageA(m_table.GetSafeHwnd(), notice, 0, 0);
        MSG msg;
        // Checked from the second card on. The message is looked at without removing it, and one
        // failed look keeps the flag false for good.
        if (m_table.m_area.IsDealing() && m_table.m_area.GetDeck().GetDealtCount() > 1)
            queuedAtTheEnd = queuedAtTheEnd && ::PeekMessageA(&msg, m_table.GetSafeHwnd(), notice, notice, PM_NOREMOVE);
    };
    m_table.m_area.StartDeal();
    EXPECT_EQ(m_table.m_dealsFinished, 1);
    EXPECT_TRUE(queuedAtTheEnd);
    MSG msg;
    // Taking the message out here also proves that it was posted at all, since the flag above
    // would stay true if the callback had never checked.
    EXPECT_TRUE(::PeekMessageA(&msg, m_table.GetSafeHwnd(), notice, notice, PM_REMOVE));
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_BOTTOM), 40);
}
