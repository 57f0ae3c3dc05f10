#include "tests/game/cardarea/win/card_table_fixture.h"

#include <algorithm>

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
            info.hand[i] = i < 40 ? 2 * i + 1 : NO_CARD;
            info.partnerHand[i] = NO_CARD;
        }
        std::copy(info.hand, info.hand + 40, m_hand.begin());
    }
    void Tick(int n)
    {
        for (int i = 0; i < n; ++i)
            m_table.SendMessage(WM_TIMER, TIMER_DEAL, 0);
    }
    std::vector<int> OwnHand()
    {
        int list[HAND_LIST_SIZE];
        const int n = m_table.m_area.GetHandCards(SEAT_BOTTOM, list);
        return std::vector<int>(list, list + n);
    }
    CTestTable m_table;
    std::vector<int> m_hand = std::vector<int>(40);
};
}  // namespace

TEST_F(CardAreaDeal, EachTickDealsOneCardUntilTheHandsAreFull)
{
    m_table.m_area.StartDeal();
    ASSERT_TRUE(m_table.m_area.IsDealing());
    ASSERT_EQ(m_table.m_sounds.size(), 1u);
    EXPECT_EQ(m_table.m_sounds[0], std::make_pair(SOUND_DEAL, 13));
    const CRect deck = m_table.m_area.GetDeckAreaRect();
    EXPECT_EQ(m_table.ScreenPixel(deck.left + 3, deck.top + 17), IdColour(IDB_CARD_BACK_DECK));

    // Right, top, left, then the own seat.
    Tick(3);
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_RIGHT), 1);
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_TOP), 1);
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_LEFT), 1);
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_BOTTOM), 0);
    const int right = m_table.m_area.GetFirstSlot(SEAT_RIGHT);
    const CRect rightArea = m_table.m_area.GetHandAreaRect(SEAT_RIGHT);
    const CardSlot* dealt = m_table.m_area.GetHandSlot(SEAT_RIGHT, right);
    EXPECT_EQ(m_table.ScreenPixel(rightArea.left + dealt->x + 3, rightArea.top + dealt->y + 3),
              IdColour(IDB_CARD_BACK_RIGHT));
    Tick(1);
    ASSERT_EQ(m_table.m_area.GetHandCount(SEAT_BOTTOM), 1);
    const CRect own = m_table.m_area.GetHandRect(SEAT_BOTTOM);
    EXPECT_EQ(m_table.ScreenPixel(own.left + 3, own.top + 3), IdColour(IDB_CARD_FACES_A + FaceIndex(m_hand[0])));
    EXPECT_EQ(m_table.m_area.GetDeck().GetDealtCount(), 4);

    Tick(200);
    EXPECT_FALSE(m_table.m_area.IsDealing());
    EXPECT_EQ(m_table.m_dealsFinished, 1);
    EXPECT_EQ(m_table.m_area.GetDeck().GetDealtCount(), 0);
    EXPECT_FALSE(m_table.m_area.GetDeck().HasCards());
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_RIGHT), 41);
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_TOP), 41);
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_LEFT), 40);
    // The own hand holds the record's cards, large to small.
    std::vector<int> expected = m_hand;
    SortCardList(expected.data(), 40);
    EXPECT_EQ(OwnHand(), expected);
    EXPECT_EQ(m_table.m_sounds.back(), std::make_pair(SOUND_DEAL_DONE, 5));
}

TEST_F(CardAreaDeal, CompletingTheDealAtOnceEndsItWithTheSortFlagsOrder)
{
    m_table.m_sortFlag = SORT_ASCENDING;
    m_table.m_area.StartDeal();
    Tick(10);
    m_table.m_area.CompleteDeal();
    EXPECT_FALSE(m_table.m_area.IsDealing());
    EXPECT_EQ(m_table.m_dealsFinished, 1);
    std::vector<int> expected = m_hand;
    SortCardList(expected.data(), 40);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(OwnHand(), expected);
    // A late tick of the killed timer changes nothing.
    Tick(1);
    EXPECT_EQ(m_table.m_dealsFinished, 1);
}

TEST_F(CardAreaDeal, UnknownSortFlagLeavesTheHandAsDealt)
{
    m_table.m_sortFlag = 7;
    m_table.m_area.StartDeal();
    m_table.m_area.CompleteDeal();
    EXPECT_EQ(OwnHand(), m_hand);
}

TEST_F(CardAreaDeal, ThrowSoundsPlayFromMemory)
{
    const int bomb[] = {Card(0, 5), Card(1, 5), Card(2, 5), Card(3, 5)};
    m_table.m_area.PlayThrowSound(bomb, 4, 1);
    EXPECT_EQ(m_table.m_sounds.back(), std::make_pair(SOUND_BOMB_4, 5));
}

TEST_F(CardAreaDeal, TheWindowsTimerDealsByItself)
{
    m_table.m_area.StartDeal();
    EXPECT_FALSE(m_table.m_area.OnTimer(TIMER_DEAL + 1));
    // Bounded: 162 ticks of at least 5 ms each, on a loaded machine too.
    const DWORD start = ::GetTickCount();
    MSG msg;
    while (m_table.m_area.IsDealing() && ::GetTickCount() - start < 20000)
    {
        if (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        else
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    EXPECT_FALSE(m_table.m_area.IsDealing());
    EXPECT_EQ(m_table.m_dealsFinished, 1);
    EXPECT_EQ(m_table.m_area.GetHandCount(SEAT_BOTTOM), 40);
}
