/*
 * Checks the arithmetic between table chairs and screen seats, along with the small layout lookups
 * that depend on a seat. The own chair always lands on the bottom seat, number 3, and the others
 * follow from it as (chair - own + 3) modulo 4: with own chair 1, chair 2 gives seat 0, the left
 * one. Both directions are tested together, since ChairToSeat and SeatToChair must undo each other
 * wherever a seat exists.
 */
#include <gtest/gtest.h>

#include "game/common/game_state_seats.h"
#include "game/common/table_layout.h"

#include <vector>

namespace
{
struct SeatCase
{
    int own;
    // Indexed by chair + 1, so that chair -1 has a slot as well.
    int seatOfChair[5];   // chairs -1, 0, 1, 2, 3
};

TEST(GameStateSeats, ChairsMapToSeatsForEveryOwnChair)
{
    const SeatCase cases[] = {
        {0, {-1, 3, 0, 1, 2}},
        {1, {-1, 2, 3, 0, 1}},
        {2, {-1, 1, 2, 3, 0}},
        {3, {-1, 0, 1, 2, 3}},
        {-1, {3, 0, 1, 2, -1}},   // before the launch record is read
    };
    for (const SeatCase& c : cases)
    {
        for (int chair = -1; chair <= 3; ++chair)
        {
            const int seat = c.seatOfChair[chair + 1];
            EXPECT_EQ(seat, ChairToSeat(c.own, chair)) << "own " << c.own << " chair " << chair;
            // Only a real seat can be mapped back; a chair without one has no round trip to check.
            if (seat >= 0)
            {
                EXPECT_EQ(chair, SeatToChair(c.own, seat)) << "own " << c.own << " seat " << seat;
            }
        }
        for (int bad : {4, 7, -2, 100})
            EXPECT_EQ(NO_SEAT, ChairToSeat(c.own, bad));
        for (int bad : {-1, 4, 8})
            EXPECT_EQ(-1, SeatToChair(c.own, bad));
    }
}

TEST(GameStateSeats, PartnerSitsOppositeAtTheTop)
{
    for (int own = 0; own < 4; ++own)
        EXPECT_EQ((own + 2) % 4, SeatToChair(own, SEAT_TOP));
}

TEST(GameStateSeats, OwnChairOutsideTheTableCountsAsUnknown)
{
    for (int own : {-5, -2, 4, 9})
    {
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(SeatToChair(-1, seat), SeatToChair(own, seat)) << own;
        // Chair -1 has a seat when the own chair is -1, but other values off the table get none,
        // even when chair and own chair are equal.
        EXPECT_EQ(NO_SEAT, ChairToSeat(own, own));
    }
}

// Numbers off the table wrap modulo 4 into 0 to 3 and are not refused: 7 steps on to 0 and back to
// 2, and -2 steps on to 3, where a plain % could leave a negative chair.
TEST(GameStateSeats, StepsStayOnTheTable)
{
    // n, next, previous
    const int steps[][3] = {{0, 1, 3}, {1, 2, 0}, {2, 3, 1}, {3, 0, 2}, {-1, 0, 2}, {-2, 3, 1}, {7, 0, 2}};
    for (const auto& s : steps)
    {
        EXPECT_EQ(s[1], NextChair(s[0])) << s[0];
        EXPECT_EQ(s[2], PrevChair(s[0])) << s[0];
    }
}

// Play passes to the lower chair: on screen left, bottom, right, top.
TEST(GameStateSeats, TurnMovesLeftBottomRightTop)
{
    for (int own = 0; own < 4; ++own)
    {
        int chair = SeatToChair(own, SEAT_LEFT);
        std::vector<int> seats;
        // With own chair 0 the walk visits chairs 1, 0, 3, 2, which are seats 0, 3, 2, 1.
        for (int i = 0; i < 4; ++i, chair = PrevChair(chair))
            seats.push_back(ChairToSeat(own, chair));
        EXPECT_EQ((std::vector<int>{SEAT_LEFT, SEAT_BOTTOM, SEAT_RIGHT, SEAT_TOP}), seats) << own;
    }
}

TEST(GameStateSeats, FontsNeighboursAndMargins)
{
    // Checked while compiling, so GetSideMargin has to stay constexpr.
    static_assert(GetSideMargin(true) == 10 && GetSideMargin(false) == 20, "side margins");

    const int fonts[][2] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}};
    for (const auto& f : fonts)
        EXPECT_EQ(f[1], GetFontIndex(f[0]));

    const int beside[][3] = {{0, 1, 3}, {2, 1, 3}, {1, 0, 2}, {3, 0, 2}, {-1, 9, 9}, {4, 9, 9}};
    for (const auto& s : beside)
    {
        // The 9s are markers: for seats -1 and 4 GetAdjacentSeats must leave both outputs as they
        // were.
        int a = 9, b = 9;
        GetAdjacentSeats(s[0], &a, &b);
        EXPECT_EQ(s[1], a) << s[0];
        EXPECT_EQ(s[2], b) << s[0];
    }
}
}  // namespace
