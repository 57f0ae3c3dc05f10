/*
 * Drives the turn clock by hand, one Tick per second, and reads each returned tick for repaint,
 * sound and expiry. Start alone does not make a fresh clock run. Ticks count only after
 * StartForSeat or SetRunning.
 */
#include <gtest/gtest.h>

#include "game/common/game_state_seats.h"
#include "game/common/turn_clock.h"

#include <vector>

TEST(TurnClock, OwnTurnCountsDownAloudOthersSilently)
{
    CTurnClock clock;
    clock.StartForSeat(SEAT_BOTTOM, 6);
    EXPECT_TRUE(clock.IsRunning());
    EXPECT_TRUE(clock.IsVisible());
    EXPECT_TRUE(clock.IsLead());
    std::vector<int> sounds;
    bool expired = false;
    // The bound of ten ends the loop even if expiry never comes.
    for (int i = 0; i < 10 && !expired; ++i)
    {
        const ClockTick tick = clock.Tick();
        EXPECT_TRUE(tick.repaint);
        if (tick.sound)
            sounds.push_back(tick.sound);
        expired = tick.expired;
    }
    EXPECT_TRUE(expired);
    // Six seconds tick down to 5, 4, 3, 2, 1, 0, and the last four values sound.
    EXPECT_EQ(sounds, (std::vector<int>{29003, 29002, 29001, 29000}));
    // At 0 the clock stands still.
    EXPECT_FALSE(clock.Tick().repaint);

    clock.Start(SEAT_LEFT, 3);
    EXPECT_EQ(clock.GetSecondsLeft(), 3);
    EXPECT_EQ(clock.Tick().sound, 0);
    clock.Start(SEAT_BOTTOM, 3);
    clock.SetCountdownSound(0);
    EXPECT_EQ(clock.Tick().sound, 0);
}

TEST(TurnClock, StoppedOrClearedClockDoesNothing)
{
    CTurnClock clock;
    clock.Start(SEAT_RIGHT, 5);
    EXPECT_FALSE(clock.Tick().repaint);
    clock.SetRunning(1);
    // Running, but below zero: the tick must neither count nor repaint.
    clock.SetSecondsLeft(-4);
    EXPECT_FALSE(clock.Tick().repaint);
    clock.StartForSeat(SEAT_TOP, 9);
    clock.SetAutoPlay(1);
    clock.Clear();
    EXPECT_EQ(clock.GetSecondsLeft(), 0);
    EXPECT_EQ(clock.IsAutoPlay(), 0);
    EXPECT_EQ(clock.IsRunning(), 0);
    EXPECT_EQ(clock.IsVisible(), 0);
}
