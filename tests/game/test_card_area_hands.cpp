/*
 * Exercises how the card area model keeps hands and played cards by slot: laying a list out,
 * reading it back, replacing it, selecting and hit testing cards, and resetting the layout. Lists
 * go in as ids with gaps allowed, and a list with a bad id, length, count or seat must be refused
 * as a whole. The last test drives one model through 2000 random lists and predicts which of them
 * must be accepted.
 */
#include <gtest/gtest.h>

#include "tests/game/card_area_test_cards.h"

#include <algorithm>
#include <climits>
#include <random>

TEST(CardAreaHands, HandIsCentredAndReadBackInSlotOrder)
{
    CCardAreaModel model;
    const std::vector<int> cards = {Card(0, 5), Card(1, 7), -1, SMALL_JOKER_ID};
    ASSERT_TRUE(model.SetHandCards(SEAT_BOTTOM, 3, cards.data(), 4));
    // Three cards in 41 slots start at (41 - 3) / 2 = 19. The -1 in the list is a gap that takes
    // no slot, so the joker lands on 21, not 22.
    EXPECT_EQ(model.GetFirstSlot(SEAT_BOTTOM), 19);
    EXPECT_EQ(model.GetLastSlot(SEAT_BOTTOM), 21);
    EXPECT_EQ(model.GetHandCount(SEAT_BOTTOM), 3);
    int list[HAND_LIST_SIZE];
    ASSERT_EQ(model.GetHandCards(SEAT_BOTTOM, list), 3);
    EXPECT_EQ(list[0], Card(0, 5));
    EXPECT_EQ(list[2], SMALL_JOKER_ID);
    EXPECT_EQ(list[3], NO_CARD);
    EXPECT_EQ(model.FindHandSlot(SEAT_BOTTOM, Card(1, 7)), 20);
    EXPECT_EQ(model.FindHandSlot(SEAT_BOTTOM, Card(2, 7)), -1);
    EXPECT_EQ(model.FindHandSlot(SEAT_LEFT, Card(1, 7)), -1);
}

TEST(CardAreaHands, HostileListsAreRefusedAndChangeNothing)
{
    CCardAreaModel model;
    const std::vector<int> good = {Card(0, 1), Card(0, 2)};
    ASSERT_TRUE(SetOwnHand(model, good));
    // One card is selected beforehand, so a refused call that cleared or moved the selection would
    // show up in the checks at the end.
    model.SetSelected(SEAT_BOTTOM, model.GetFirstSlot(SEAT_BOTTOM), true);

    const std::vector<int> full(HAND_LIST_SIZE, Card(0, 3));
    struct Case
    {
        int seat;
        int count;
        std::vector<int> list;
    };
    const Case cases[] = {
        {SEAT_BOTTOM, 1, {162}},
        {SEAT_BOTTOM, 1, {-2}},
        {SEAT_BOTTOM, 2, {Card(0, 4), INT_MIN}},
        {SEAT_BOTTOM, 2, {INT_MAX, Card(0, 4)}},
        {SEAT_BOTTOM, -1, {Card(0, 4)}},
        {SEAT_BOTTOM, 42, {Card(0, 4)}},
        {SEAT_BOTTOM, 1, full},   // 41 ids from slot 20 do not fit
        {4, 1, {Card(0, 4)}},
        {-1, 1, {Card(0, 4)}},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(model.SetHandCards(c.seat, c.count, c.list.data(), static_cast<int>(c.list.size())));
        EXPECT_FALSE(model.SetPlayedCards(c.seat, c.count, c.list.data(), static_cast<int>(c.list.size())));
    }
    // The first four rows are the ones with bad ids. The rest are wrong in count, fit or seat, and
    // SelectCards takes no count.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(model.SelectCards(SEAT_BOTTOM, cases[i].list.data(), static_cast<int>(cases[i].list.size())));
    const int tooLong[CARD_LIST_SIZE + 1] = {};
    EXPECT_FALSE(model.SetHandCards(SEAT_BOTTOM, 1, tooLong, CARD_LIST_SIZE + 1));
    EXPECT_FALSE(model.SetHandCards(SEAT_BOTTOM, 1, nullptr, 1));
    EXPECT_FALSE(model.ReplaceHandCards(SEAT_BOTTOM, cases[0].list.data(), 1));
    EXPECT_FALSE(model.SetLastThrow(SEAT_LEFT, cases[1].list.data(), 1, UNIT_SINGLE));

    int list[HAND_LIST_SIZE];
    ASSERT_EQ(model.GetHandCards(SEAT_BOTTOM, list), 2);
    EXPECT_EQ(list[0], good[0]);
    EXPECT_EQ(list[1], good[1]);
    EXPECT_EQ(Selected(model), std::vector<int>{good[0]});
    EXPECT_EQ(model.GetPlayedCount(SEAT_BOTTOM), 0);
}

TEST(CardAreaHands, ReplaceKeepsPlacesAndDropsWhatDoesNotFit)
{
    CCardAreaModel model;
    int none[1] = {Card(0, 1)};
    // The top seat holds nothing yet, and replacing fills only slots that already hold a card, so
    // the call succeeds and adds none.
    EXPECT_TRUE(model.ReplaceHandCards(SEAT_TOP, none, 1));
    EXPECT_EQ(model.GetHandCount(SEAT_TOP), 0);

    const std::vector<int> hidden(HAND_LIST_SIZE, HIDDEN_CARD);
    ASSERT_TRUE(model.SetHandCards(SEAT_TOP, 41, hidden.data(), 41));
    std::vector<int> shown(45);
    for (int i = 0; i < 45; ++i)
        shown[i] = i;
    // 45 ids meet 41 occupied slots: ids 0 to 40 take them in order and the last four are dropped
    // without failing the call.
    ASSERT_TRUE(model.ReplaceHandCards(SEAT_TOP, shown.data(), 45));
    int list[HAND_LIST_SIZE];
    ASSERT_EQ(model.GetHandCards(SEAT_TOP, list), 41);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[40], 40);
}

TEST(CardAreaHands, RemainingAndHiddenHandsAfterAThrow)
{
    CCardAreaModel model;
    const std::vector<int> cards = {Card(0, 1), Card(1, 1), Card(2, 2), Card(3, 3)};
    ASSERT_TRUE(SetOwnHand(model, cards));
    const int thrown[] = {Card(1, 1), Card(3, 3), NO_CARD};
    int out[HAND_LIST_SIZE];
    // GetRemainingCards writes by slot, leaving NO_CARD where a thrown card stood, so the results
    // are read from the first slot on. The NO_CARD in the thrown list removes nothing.
    EXPECT_EQ(model.GetRemainingCards(SEAT_BOTTOM, out, thrown, 3), 2);
    const int first = model.GetFirstSlot(SEAT_BOTTOM);
    EXPECT_EQ(out[first], Card(0, 1));
    EXPECT_EQ(out[first + 1], NO_CARD);
    EXPECT_EQ(out[first + 2], Card(2, 2));
    EXPECT_EQ(out[first + 3], NO_CARD);

    // The hidden hand is packed from index 0 instead, here 4 - 2 = 2 entries. Throwing more cards
    // than are held gives 0, not a negative count.
    EXPECT_EQ(model.MakeHiddenHand(SEAT_BOTTOM, out, thrown, 3), 2);
    EXPECT_EQ(out[0], HIDDEN_CARD);
    EXPECT_EQ(out[1], HIDDEN_CARD);
    EXPECT_EQ(out[2], NO_CARD);
    const int tooMany[] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(model.MakeHiddenHand(SEAT_BOTTOM, out, tooMany, 6), 0);
}

TEST(CardAreaHands, HitTestFindsTheCardOnTop)
{
    CCardAreaModel model;
    const std::vector<int> cards = {Card(0, 1), Card(0, 2), Card(0, 3)};
    ASSERT_TRUE(SetOwnHand(model, cards));
    const int first = model.GetFirstSlot(SEAT_BOTTOM);
    // Cards are 15 apart and 71 wide, so they overlap. With first at 19, x is 300: 305 hits the
    // second card, 295 still the first, and the third, starting at 315, has its last pixel at 385.
    const int x = 15 * (first + 1);
    // Covered by the first and the second card: the second is drawn on top.
    EXPECT_EQ(model.HitTestHand(x + 5, 50), first + 1);
    EXPECT_EQ(model.HitTestHand(x - 5, 50), first);
    EXPECT_EQ(model.HitTestHand(15 * (first + 2) + 70, 50), first + 2);
    EXPECT_EQ(model.HitTestHand(15 * (first + 2) + 71, 50), -1);
    // A selected card stands 14 pixels higher.
    EXPECT_EQ(model.HitTestHand(x - 5, 5), -1);
    model.SetSelected(SEAT_BOTTOM, first, true);
    EXPECT_EQ(model.HitTestHand(x - 5, 5), first);
}

TEST(CardAreaHands, PlayedCardsStartByTheSeatsSide)
{
    CCardAreaModel model;
    const int cards[] = {Card(0, 1), Card(0, 2)};
    // Two of the seats start at slot 0; the other two centre their cards, which for two cards
    // gives (41 - 2) / 2 = 19.
    const int expectedStart[SEAT_COUNT] = {0, 19, 0, 19};
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
    {
        ASSERT_TRUE(model.SetPlayedCards(seat, 2, cards, 2));
        EXPECT_EQ(model.GetPlayedCount(seat), 2);
        const CardSlot* slot = model.GetPlayedSlot(seat, expectedStart[seat]);
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->present);
        EXPECT_EQ(slot->card, cards[0]);
    }
    // The right seat counts slots from the right end, so slot 1 is one step of 14 left of 40 * 14
    // = 560, while the own seat counts from the left.
    EXPECT_EQ(model.GetPlayedSlot(SEAT_RIGHT, 1)->x, 560 - 14);
    EXPECT_EQ(model.GetPlayedSlot(SEAT_BOTTOM, 20)->x, 14 * 20);
    model.ClearPlayedCards(SEAT_TOP);
    EXPECT_EQ(model.GetPlayedCount(SEAT_TOP), 0);
    EXPECT_EQ(model.GetPlayedSlot(SEAT_TOP, 41), nullptr);
}

TEST(CardAreaHands, SpacingAndResets)
{
    struct Case
    {
        int roomOptions;
        bool small;
        bool compact;
        int seat;
        int step;
    };
    // The face up partner option sets the top seat's step by itself: 12, even where the seat is
    // marked compact, or 9 on a small screen. The left seat keeps 15 in such a room.
    const Case cases[] = {
        {0, false, true, SEAT_LEFT, 2},
        {0, false, false, SEAT_LEFT, 15},
        {0, true, false, SEAT_RIGHT, 13},
        {ROOM_OPTION_PARTNER_FACE_UP, false, true, SEAT_TOP, 12},
        {ROOM_OPTION_PARTNER_FACE_UP, true, false, SEAT_TOP, 9},
        {ROOM_OPTION_PARTNER_FACE_UP, false, false, SEAT_LEFT, 15},
    };
    for (const Case& c : cases)
    {
        CCardAreaModel model;
        model.SetRoomOptions(c.roomOptions);
        model.SetSmallScreen(c.small);
        model.SetSeatHandSpacing(c.seat, c.compact);
        EXPECT_EQ(model.GetCardStep(c.seat), c.step);
        EXPECT_EQ(model.IsCompact(c.seat), c.compact);
        // Offsets run from slot 0 for the left seat and from slot 40 for the other seats in the
        // table, so slot 37 is three steps in: 3 * 13 = 39 for the small right hand.
        const int slot = c.seat == SEAT_LEFT ? 3 : HAND_LIST_SIZE - 1 - 3;
        const CardSlot* s = model.GetHandSlot(c.seat, slot);
        EXPECT_EQ(c.seat == SEAT_TOP ? s->x : s->y, 3 * c.step);
    }

    CCardAreaModel model;
    model.SetRoomOptions(ROOM_OPTION_PARTNER_FACE_UP);
    model.ResetHandLayout();
    EXPECT_TRUE(model.GetHandSlot(SEAT_TOP, 0)->faceUp);
    EXPECT_FALSE(model.GetHandSlot(SEAT_LEFT, 0)->faceUp);
    EXPECT_TRUE(model.GetHandSlot(SEAT_BOTTOM, 0)->hitTestable);
    EXPECT_FALSE(model.GetHandSlot(SEAT_TOP, 0)->hitTestable);
    EXPECT_TRUE(model.IsCompact(SEAT_LEFT));
    model.SetWatching(true);
    model.ResetHandLayout();
    EXPECT_FALSE(model.GetHandSlot(SEAT_TOP, 0)->faceUp);
    EXPECT_FALSE(model.GetHandSlot(SEAT_BOTTOM, 0)->faceUp);
    EXPECT_FALSE(model.IsHandFaceUp(SEAT_BOTTOM));

    // The left seat reads team 0 until ResetCardArea. An invalid seat such as 7 also reads 0, so 0
    // alone does not tell a real team from a bad seat.
    EXPECT_EQ(model.GetTeam(SEAT_LEFT), 0);
    model.ResetCardArea();
    EXPECT_EQ(model.GetTeam(SEAT_LEFT), 1);
    EXPECT_EQ(model.GetLastThrower(), SEAT_BOTTOM);
    model.SetTeams();
    EXPECT_EQ(model.GetTeam(SEAT_RIGHT), 0);
    EXPECT_EQ(model.GetTeam(SEAT_BOTTOM), 1);
    EXPECT_EQ(model.GetTeam(7), 0);
}

TEST(CardAreaHands, RandomListsAreTakenOnlyWhenSound)
{
    std::mt19937 random(7);
    CCardAreaModel model;
    for (int round = 0; round < 2000; ++round)
    {
        const int n = std::uniform_int_distribution<int>(-2, CARD_LIST_SIZE + 4)(random);
        std::vector<int> list(CARD_LIST_SIZE + 8);
        bool sound = n >= 0 && n <= CARD_LIST_SIZE;
        int ids = 0;
        for (int i = 0; i < std::max(n, 0); ++i)
        {
            // Mostly cards and gaps, now and then something hostile.
            const int pick = static_cast<int>(random() % 200);
            // Of 200 picks, 162 give card ids, 28 gaps and 10 a number from -2^30 up to 2^30 - 1.
            // Such a number can by chance be valid, so IsCardListEntry decides, not the pick.
            list[i] = pick < 162 ? pick : pick < 190 ? NO_CARD : static_cast<int>(random() >> 1) - 0x40000000;
            if (!IsCardListEntry(list[i]))
                sound = false;
            ids += list[i] != NO_CARD;
        }
        const int seat = static_cast<int>(random() % 6) - 1;
        const int count = std::uniform_int_distribution<int>(-1, HAND_LIST_SIZE + 1)(random);
        // The ids must fit from the start slot that count gives, even when there are more of them
        // than count: count 1 starts at 20 and leaves room for 21.
        const bool fits = CCardAreaModel::ValidSeat(seat) && count >= 0 && count <= HAND_LIST_SIZE
                          && (HAND_LIST_SIZE - count) / 2 + ids <= HAND_LIST_SIZE;
        EXPECT_EQ(model.SetHandCards(seat, count, list.data(), n), sound && fits);
        // Selecting needs only a sound list and a valid seat; ids that are not in the hand do not
        // make it fail.
        EXPECT_EQ(model.SelectCards(seat, list.data(), n), sound && CCardAreaModel::ValidSeat(seat));
        model.ReplaceHandCards(seat, list.data(), n);
        for (int s = 0; s < SEAT_COUNT; ++s)
        {
            int hand[HAND_LIST_SIZE];
            const int held = model.GetHandCards(s, hand);
            ASSERT_LE(held, HAND_LIST_SIZE);
            for (int i = 0; i < held; ++i)
                ASSERT_TRUE(IsCardListEntry(hand[i]));
        }
    }
}
