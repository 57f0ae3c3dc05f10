/*
 * Checks the rectangles a fresh card area model returns for hands and played cards in a view 1024
 * wide and 768 high. A table of settings drives one loop: each row configures its own model, asks
 * for either the hand or the played area of one seat, and compares the four edges, printing the
 * row's name on a mismatch.
 */
#include <gtest/gtest.h>

#include "tests/game/card_area_test_cards.h"

TEST(CardAreaGeometry, HandAndPlayedAreasInA1024By768View)
{
    struct Case
    {
        const char* name;
        int roomOptions;
        bool small;
        bool partnerShown;
        bool spreadRight;
        int seat;
        bool played;
        CardAreaRect expected;
    };
    // Lengths follow from 41 slots, so 40 steps plus one card: the own hand is 40 * 15 + 71 = 671
    // wide (177 to 848), the small one 40 * 13 + 71 = 591. A shown top hand is 28 taller, which
    // pushes the top played area down from 116 to 144.
    const Case cases[] = {
        {"left hand compact", 0, false, false, false, SEAT_LEFT, false, {27, 299, 95, 429}},
        {"right hand spread", 0, false, false, true, SEAT_RIGHT, false, {932, 39, 1000, 689}},
        {"top hand compact", 0, false, false, false, SEAT_TOP, false, {447, 27, 578, 109}},
        {"top hand shown", 0, false, true, false, SEAT_TOP, false, {177, 27, 848, 137}},
        {"top hand face up room", ROOM_OPTION_PARTNER_FACE_UP, false, false, false, SEAT_TOP, false,
         {247, 27, 777, 109}},
        {"own hand", 0, false, false, false, SEAT_BOTTOM, false, {177, 634, 848, 744}},
        {"own hand small", 0, true, false, false, SEAT_BOTTOM, false, {217, 634, 808, 744}},
        {"left played", 0, false, false, false, SEAT_LEFT, true, {102, 316, 733, 412}},
        {"left played small", 0, true, false, false, SEAT_LEFT, true, {102, 326, 733, 422}},
        {"right played", 0, false, false, false, SEAT_RIGHT, true, {291, 316, 922, 412}},
        {"top played", 0, false, false, false, SEAT_TOP, true, {197, 116, 828, 212}},
        {"top played below a shown hand", 0, false, true, false, SEAT_TOP, true, {197, 144, 828, 240}},
        {"own played", 0, false, false, false, SEAT_BOTTOM, true, {197, 526, 828, 622}},
        {"no seat", 0, false, false, false, 4, true, {0, 0, 0, 0}},
        {"no seat hand", 0, false, false, false, -1, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        CCardAreaModel model;
        model.SetRoomOptions(c.roomOptions);
        model.SetSmallScreen(c.small);
        model.ResetHandLayout();
        model.SetPartnerHandShown(c.partnerShown);
        if (c.spreadRight)
            model.SetSeatHandSpacing(SEAT_RIGHT, false);
        // Rows with seat 4 or -1 reach these calls too, and must get an all-zero rectangle.
        const CardAreaRect r = c.played ? model.GetPlayedArea(c.seat, 1024, 768) : model.GetHandArea(c.seat, 1024, 768);
        EXPECT_EQ(r.left, c.expected.left) << c.name;
        EXPECT_EQ(r.top, c.expected.top) << c.name;
        EXPECT_EQ(r.right, c.expected.right) << c.name;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.name;
    }
}
