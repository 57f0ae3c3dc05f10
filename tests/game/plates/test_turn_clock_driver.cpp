/*
 * Checks how a clock that runs out turns into reports and moves. The tests fire the timers
 * themselves through OnTimer; the driver then advances the shared clock, reads the shared card
 * model and calls back into a fake host that records the calls. For another seat a run-out arms a
 * delayed report and, for the left seat, also a move on his behalf. For the own seat it switches
 * automatic play on and moves at once. No real time passes, so the map of armed timers and the
 * order of the log are the evidence.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/common/turn_clock_driver.h"
#include "tests/game/card_area_test_cards.h"

namespace
{
// The play area as the driver sees it: timers, moves and requests recorded.
class CFakeTable : public CTurnClockHost
{
public:
    // Arming an id again overwrites its delay and killing it removes the entry, so an empty map
    // means that no timer is pending.
    void StartViewTimer(int id, int ms) override { timers[id] = ms; }
    void KillViewTimer(int id) override { timers.erase(id); }
    void RepaintClock() override { ++clockRepaints; }
    // Folds both arguments into one number: sound 29003 with flags 1 is stored as 290031.
    void PlayGameSound(int id, int flags) override { sounds.push_back(id * 10 + flags); }
    bool IsWatching() override { return watching; }
    bool IsGameRunning() override { return running; }
    bool IsThrowing() override { return throwing; }
    int GetOwnChair() override { return 1; }
    bool CanThrow() override { return canThrow(); }
    void Throw() override
    {
        // Takes the selection as it stands at the moment of the call. The cards stay in the hand,
        // so a later step of the same test still finds the full hand.
        thrown.push_back(Selected(*area));
        log += "throw ";
    }
    void Pass() override { log += "pass "; }
    void SendTimeoutReport(int chair) override { log += "report" + std::to_string(chair) + " "; }
    void SendAutoThrow(int chair) override { log += "autothrow" + std::to_string(chair) + " "; }
    void SendAutoPass(int chair) override { log += "autopass" + std::to_string(chair) + " "; }
    void RepaintBanner() override { ++banners; }
    void EnableAutoPlayButton(bool enable) override { buttonEnabled = enable; }
    void ShowPlayButtons() override { log += "buttons "; }
    void AppendChatText(const char* text) override { chat.push_back(text); }

    CCardAreaModel* area = nullptr;
    // With this default an automatic follow ends in a pass, while an automatic lead is thrown all
    // the same.
    std::function<bool()> canThrow = [] { return false; };
    std::map<int, int> timers;
    std::vector<int> sounds;
    std::vector<std::vector<int>> thrown;
    std::vector<std::string> chat;
    std::string log;
    bool watching = false, running = true, throwing = true, buttonEnabled = true;
    int clockRepaints = 0, banners = 0;
};

class TurnClockDriver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Throw reads the selection through this pointer, so it has to be set before the driver
        // can move.
        m_table.area = &m_area;
        m_area.ResetHandLayout();
        m_area.SetTeams();
    }
    // The own clock runs out with `seconds` already gone down to 1.
    void RunOut(int seat, bool lead)
    {
        m_clock.StartForSeat(seat, 1);
        // Has to follow StartForSeat, which sets the lead itself and would overwrite the caller's
        // choice.
        m_clock.SetLead(lead);
        // One tick takes the clock from 1 to 0, which is the expiry the driver reacts to.
        m_driver.OnTimer(TIMER_GAME_CLOCK);
    }
    CFakeTable m_table;
    CCardAreaModel m_area;
    CTurnClock m_clock;
    // Declared last, so it is destroyed before the table, clock and cards it points to.
    CTurnClockDriver m_driver{&m_table, &m_clock, &m_area};
};
}  // namespace

TEST_F(TurnClockDriver, LeftSeatRunningOutReportsAndMovesForHim)
{
    RunOut(SEAT_LEFT, true);
    EXPECT_EQ(m_table.timers[TIMER_TIMEOUT_REPORT], 3000);
    EXPECT_EQ(m_table.timers[TIMER_NEIGHBOUR_MOVE], 5000);
    // Own chair 1 puts chair 2 on the left, 3 at the top and 0 on the right.
    EXPECT_EQ(m_driver.GetTimedOutChair(), 2);
    m_driver.OnTimer(TIMER_TIMEOUT_REPORT);
    m_driver.OnTimer(TIMER_NEIGHBOUR_MOVE);
    EXPECT_EQ(m_table.log, "report2 autothrow2 ");
    // The fake does not drop a timer when it fires, so an empty map shows that the driver killed
    // both.
    EXPECT_TRUE(m_table.timers.empty());
    // A late second firing finds its handle gone.
    m_driver.OnTimer(TIMER_NEIGHBOUR_MOVE);
    EXPECT_EQ(m_table.log, "report2 autothrow2 ");

    m_table.log.clear();
    RunOut(SEAT_LEFT, false);
    // The report timer is armed again too but not fired, so the log holds the move alone. Without
    // the lead that move is a pass.
    m_driver.OnTimer(TIMER_NEIGHBOUR_MOVE);
    EXPECT_EQ(m_table.log, "autopass2 ");
}

TEST_F(TurnClockDriver, ThrowCancelsBothTimersAPassOnlyTheMove)
{
    RunOut(SEAT_LEFT, false);
    m_driver.OnOtherSeatPassed();
    EXPECT_FALSE(m_driver.IsTimerSet(TIMER_NEIGHBOUR_MOVE));
    // A pass leaves the report pending; only a throw withdraws it and forgets the chair.
    EXPECT_TRUE(m_driver.IsTimerSet(TIMER_TIMEOUT_REPORT));
    m_driver.OnOtherSeatThrew();
    EXPECT_FALSE(m_driver.IsTimerSet(TIMER_TIMEOUT_REPORT));
    EXPECT_EQ(m_driver.GetTimedOutChair(), -1);
    EXPECT_TRUE(m_table.timers.empty());
    // A report timer that fires anyway sends nothing for chair -1.
    m_driver.OnTimer(TIMER_TIMEOUT_REPORT);
    EXPECT_EQ(m_table.log, "");
}

TEST_F(TurnClockDriver, OtherSeatsOnlyReportAndWatchersDoNothing)
{
    RunOut(SEAT_RIGHT, false);
    EXPECT_TRUE(m_driver.IsTimerSet(TIMER_TIMEOUT_REPORT));
    EXPECT_FALSE(m_driver.IsTimerSet(TIMER_NEIGHBOUR_MOVE));
    m_driver.OnTimer(TIMER_TIMEOUT_REPORT);
    // The right seat is chair 0. Nobody moves for him, he is only reported.
    EXPECT_EQ(m_table.log, "report0 ");

    m_table.log.clear();
    m_table.watching = true;
    RunOut(SEAT_BOTTOM, true);
    RunOut(SEAT_LEFT, true);
    EXPECT_EQ(m_table.log, "");
    EXPECT_TRUE(m_table.timers.empty());
    // The counter is not reset between the steps, so the six include the run-out before watching
    // began.
    EXPECT_EQ(m_table.clockRepaints, 6);
}

TEST_F(TurnClockDriver, OwnClockCountsDownAloudAndForcesAutoPlay)
{
    ASSERT_TRUE(SetOwnHand(m_area, {Card(0, 5), Card(1, 9)}));
    m_clock.StartForSeat(SEAT_BOTTOM, 4);
    for (int i = 0; i < 4; ++i)
        m_driver.OnTimer(TIMER_GAME_CLOCK);
    // Four seconds give the values 3, 2, 1 and 0, each played with flags 1.
    EXPECT_EQ(m_table.sounds, (std::vector<int>{290031, 290021, 290011, 290001}));
    // Leading: the last card of the hand goes out.
    ASSERT_EQ(m_table.thrown.size(), 1u);
    EXPECT_EQ(m_table.thrown[0], (std::vector<int>{Card(1, 9)}));
    EXPECT_EQ(m_clock.IsAutoPlay(), 1);
    EXPECT_EQ(m_driver.GetAutoPlayCount(), 1);
    EXPECT_FALSE(m_table.buttonEnabled);
    // Already on: the next run-out moves without raising the count.
    RunOut(SEAT_BOTTOM, false);
    // The log runs on from the first run-out: a throw while leading, then a pass because the
    // second run-out came without the lead.
    EXPECT_EQ(m_table.log, "throw pass ");
    EXPECT_EQ(m_driver.GetAutoPlayCount(), 1);
}

TEST_F(TurnClockDriver, ThirdForcedAutoPlayWarnsFourthLocksTheMouse)
{
    for (int round = 1; round <= 4; ++round)
    {
        RunOut(SEAT_BOTTOM, false);
        EXPECT_EQ(m_driver.GetAutoPlayCount(), round);
        // The warning comes in round 3 and is not repeated in round 4, so the chat stays at one
        // line.
        EXPECT_EQ(m_table.chat.size(), round >= 3 ? 1u : 0u);
        if (round < 4)
        {
            // Switching automatic play off makes the next run-out force it on again and raise the
            // count. Round 4 skips this press and leaves the state for the checks below.
            EXPECT_FALSE(m_driver.OnMousePress());
            EXPECT_EQ(m_clock.IsAutoPlay(), 0);
            EXPECT_TRUE(m_table.buttonEnabled);
        }
    }
    EXPECT_EQ(m_table.chat[0], AUTO_PLAY_WARNING);
    EXPECT_TRUE(m_driver.IsMouseLocked());
    // A locked press is reported as handled and leaves automatic play on.
    EXPECT_TRUE(m_driver.OnMousePress());
    EXPECT_EQ(m_clock.IsAutoPlay(), 1);
    // The lock holds only while the table throws, and a new round lifts it.
    m_table.throwing = false;
    EXPECT_FALSE(m_driver.IsMouseLocked());
    m_table.throwing = true;
    m_driver.ResetTable();
    EXPECT_FALSE(m_driver.IsMouseLocked());
    m_driver.OnGameResult();
    EXPECT_EQ(m_clock.IsAutoPlay(), 0);
}

TEST_F(TurnClockDriver, AutoPlayWaitsForTheOwnTurn)
{
    m_clock.StartForSeat(SEAT_RIGHT, 20);
    m_driver.OnClickAutoPlay();
    EXPECT_EQ(m_clock.IsAutoPlay(), 1);
    // During another seat's turn the click only sets the flag; the move waits for OnTurnToOwnSeat.
    EXPECT_EQ(m_table.log, "");
    m_clock.Start(SEAT_BOTTOM, 20);
    m_driver.OnTurnToOwnSeat();
    EXPECT_EQ(m_table.timers[TIMER_AUTO_PLAY], 1700);
    // The 20 seconds just started are replaced by the automatic play time.
    EXPECT_EQ(m_clock.GetSecondsLeft(), AUTO_PLAY_SECONDS);
    m_clock.SetLead(0);
    m_driver.OnTimer(TIMER_AUTO_PLAY);
    EXPECT_EQ(m_table.log, "pass ");
    // Switched off by a click, a pending step does nothing.
    m_driver.OnTurnToOwnSeat();
    EXPECT_FALSE(m_driver.OnMousePress());
    EXPECT_FALSE(m_driver.IsTimerSet(TIMER_AUTO_PLAY));
    m_driver.OnTimer(TIMER_AUTO_PLAY);
    // The press brought the buttons back and killed the timer. Firing it by hand adds no second
    // pass.
    EXPECT_EQ(m_table.log, "pass buttons ");
}

TEST_F(TurnClockDriver, AutoPlayBeatsOthersButPassesForItsPartner)
{
    const int seven = Card(0, 5), nine = Card(1, 7), nine2 = Card(2, 7);
    ASSERT_TRUE(SetOwnHand(m_area, {nine, nine2, seven}));
    // A single six, as Card(0, 5) is a seven, so each card in the hand can beat it.
    const int lastThrow[] = {Card(3, 4)};
    // The rules' own check stands for the table view's.
    m_table.canThrow = [this] { return m_area.IsValidThrow(SEAT_BOTTOM, false); };
    m_clock.Start(SEAT_BOTTOM, 20);
    m_clock.SetLead(0);
    ASSERT_TRUE(m_area.SetLastThrow(SEAT_LEFT, lastThrow, 1, UNIT_SINGLE));
    m_driver.AutoPlayStep();
    ASSERT_EQ(m_table.thrown.size(), 1u);
    EXPECT_EQ(m_table.thrown[0].size(), 1u);
    EXPECT_EQ(m_table.log, "throw ");

    m_table.log.clear();
    ASSERT_TRUE(m_area.SetLastThrow(SEAT_TOP, lastThrow, 1, UNIT_SINGLE));
    // Only the recorded throw happened, so the hand still holds all three cards here.
    m_table.canThrow = [] { return false; };
    m_driver.AutoPlayStep();
    EXPECT_EQ(m_table.log, "pass ");
}

TEST_F(TurnClockDriver, AutoPassOnlyWhenNothingCanBeat)
{
    ASSERT_TRUE(SetOwnHand(m_area, {Card(0, 5), Card(1, 7)}));
    const int jokers[] = {BIG_JOKER_ID, BIG_JOKER_ID + 2};
    ASSERT_TRUE(m_area.SetLastThrow(SEAT_LEFT, jokers, 2, UNIT_PAIR));
    m_driver.ArmAutoPass();
    EXPECT_EQ(m_table.timers[TIMER_AUTO_PASS], 100);
    m_driver.OnTimer(TIMER_AUTO_PASS);
    EXPECT_EQ(m_table.log, "pass ");
    // The timer is spent after one firing; a second one must not pass again.
    m_driver.OnTimer(TIMER_AUTO_PASS);
    EXPECT_EQ(m_table.log, "pass ");

    const int five[] = {Card(2, 3)};
    ASSERT_TRUE(m_area.SetLastThrow(SEAT_LEFT, five, 1, UNIT_SINGLE));
    m_driver.ArmAutoPass();
    // A seven beats the five, so the choice is left to the player.
    EXPECT_FALSE(m_driver.IsTimerSet(TIMER_AUTO_PASS));
    // An id the driver does not know is reported as not handled.
    EXPECT_FALSE(m_driver.OnTimer(333));
}

// After a result, an abort or a resync nothing of the old turn goes out.
TEST_F(TurnClockDriver, ATableResetStopsEveryPendingMove)
{
    RunOut(SEAT_LEFT, true);
    ASSERT_TRUE(SetOwnHand(m_area, {Card(0, 5), Card(1, 7)}));
    const int jokers[] = {BIG_JOKER_ID, BIG_JOKER_ID + 2};
    ASSERT_TRUE(m_area.SetLastThrow(SEAT_LEFT, jokers, 2, UNIT_PAIR));
    m_driver.ArmAutoPass();
    // The clock still stands on the left seat, so this only sets the flag. The timer is armed by
    // OnTurnToOwnSeat below.
    m_driver.OnClickAutoPlay();
    m_clock.Start(SEAT_BOTTOM, 20);
    m_driver.OnTurnToOwnSeat();
    const int timers[] = {TIMER_TIMEOUT_REPORT, TIMER_NEIGHBOUR_MOVE, TIMER_AUTO_PASS, TIMER_AUTO_PLAY};
    for (int id : timers)
        ASSERT_TRUE(m_driver.IsTimerSet(id)) << id;

    m_driver.ResetTable();
    for (int id : timers)
    {
        EXPECT_FALSE(m_driver.IsTimerSet(id)) << id;
        EXPECT_EQ(m_table.timers.count(id), 0u) << id;
        // Stands for a timer message already queued when the table was reset.
        m_driver.OnTimer(id);
    }
    EXPECT_EQ(m_table.log, "");
    EXPECT_EQ(m_driver.GetTimedOutChair(), -1);
}
