/*
 * Pins down what survives each way of clearing a running table. Load serializes the record built
 * by Running, feeds it to SetTableInfo and opens the score panel; a test then calls ResetRound,
 * ResetStatus or ClearSeatScores. Except for ResetStatus, the outcome is compared as serialized
 * bytes against an expected record derived from the same starting values, so a field wrongly kept
 * or wrongly cleared shows up alike.
 */
#include <gtest/gtest.h>

#include "game/common/game_state.h"

#include <vector>

namespace
{
class CCountingState : public CCardGameState
{
public:
    // The tests expect 1 after Load followed by ResetRound, so the two together may paint only
    // once.
    int m_repaints = 0;

protected:
    void DrawScorePanel() override { ++m_repaints; }
};

// A running game at round 4 of a set, with scores and member switches.
GameTableInfo Running()
{
    // The arrays are set at one index each, so the comparison also covers the entries left at
    // their defaults.
    GameTableInfo t;
    t.baseScore = 105;
    t.currentChair = 1;
    t.status = TS_PLAYING | TS_THROWING;
    t.noForceQuit = 1;
    t.throwCounter = 3;
    t.lastScoreDeltas[0] = 12;
    t.scoreTotals[3] = -40;
    t.hand[0] = 17;
    t.cardsHeld[2] = 9;
    t.teamPoints[1] = 250;
    t.doubleScoreOn = 1;
    t.waiveLossOn = 1;
    t.checkInOn = 1;
    t.roundNumber = 4;
    t.setCounter = 2;
    return t;
}

// Comparing what WriteGameTableInfo writes covers its whole output at once and spares the tests a
// field-by-field check.
std::vector<uint8_t> Bytes(const GameTableInfo& info)
{
    std::vector<uint8_t> bytes(GAME_TABLE_INFO_SIZE);
    WriteGameTableInfo(info, bytes.data(), GAME_TABLE_INFO_SIZE);
    return bytes;
}

// Returns void because gtest's ASSERT macros return from the function they stand in: a failure
// ends Load, not the calling test.
void Load(CCardGameState& state, const GameTableInfo& info)
{
    std::string error;
    // The temporary vector lives until the end of this full expression, so its data pointer holds
    // for the whole call.
    ASSERT_TRUE(state.SetTableInfo(Bytes(info).data(), GAME_TABLE_INFO_SIZE, &error)) << error;
    state.ShowPanelIfPlaying();
    ASSERT_TRUE(state.IsPanelVisible());
}

// Carries over what both a next round and a game over keep: the last deltas, the totals and the
// three member switches. Everything else stays as the caller passed it in.
GameTableInfo Survivors(const GameTableInfo& from, GameTableInfo to)
{
    std::copy(from.lastScoreDeltas, from.lastScoreDeltas + GAME_CHAIRS, to.lastScoreDeltas);
    std::copy(from.scoreTotals, from.scoreTotals + GAME_CHAIRS, to.scoreTotals);
    to.doubleScoreOn = from.doubleScoreOn;
    to.waiveLossOn = from.waiveLossOn;
    to.checkInOn = from.checkInOn;
    return to;
}

TEST(GameStateReset, NextRoundKeepsTeamPointsRoundAndQuitFlag)
{
    CCountingState state;
    Load(state, Running());
    state.ResetRound(0, 0);
    // Base score, current chair, status, throw counter, hand, held cards and set counter fall back
    // to the defaults of a new record; the three fields set below are kept in addition to the
    // survivors.
    GameTableInfo expected = Survivors(Running(), GameTableInfo());
    expected.noForceQuit = 1;
    expected.teamPoints[1] = 250;
    expected.roundNumber = 4;
    EXPECT_EQ(Bytes(expected), Bytes(state.GetTableInfo()));
    EXPECT_TRUE(state.IsIdle());
    EXPECT_TRUE(state.IsPanelVisible());
    EXPECT_EQ(1, state.m_repaints);
}

TEST(GameStateReset, RoomThatKeepsTheRecordChangesNothing)
{
    CCountingState state;
    Load(state, Running());
    // One below RF_GAME_OVER must not count as a game over, so the room option still protects the
    // record.
    state.ResetRound(RF_GAME_OVER - 1, ROOM_KEEPS_TABLE_RECORD);
    EXPECT_EQ(Bytes(Running()), Bytes(state.GetTableInfo()));
    EXPECT_EQ(1, state.m_repaints);
}

TEST(GameStateReset, GameOverEmptiesTheRecordAndHidesThePanel)
{
    // A game over overrides the room option: both passes expect the same emptied record.
    for (int options : {0, ROOM_KEEPS_TABLE_RECORD})
    {
        CCountingState state;
        Load(state, Running());
        state.ResetRound(RF_GAME_OVER, options);
        EXPECT_EQ(Bytes(Survivors(Running(), GameTableInfo())), Bytes(state.GetTableInfo())) << options;
        EXPECT_FALSE(state.IsPanelVisible());
        state.ShowPanelIfPlaying();
        EXPECT_FALSE(state.IsPanelVisible());   // until the next game start
        EXPECT_EQ(NO_CHAIR, state.GetCurrentChair());
    }
}

TEST(GameStateReset, ResetStatusClearsTableAndRules)
{
    CCardGameState state;
    Load(state, Running());
    // The rules object has a status of its own, so it is set here to show that ResetStatus reaches
    // it too.
    state.GetRules().SetStatus(TS_PLAYING);
    state.ResetStatus();
    EXPECT_TRUE(state.IsIdle());
    EXPECT_EQ(0, state.GetRules().GetStatus());
    EXPECT_EQ(17, state.GetTableInfo().hand[0]);
}

TEST(GameStateReset, LeavingPlayerTakesAllScoresAlong)
{
    CCardGameState state;
    Load(state, Running());
    // Chair 0 holds a delta and chair 3 a total, so clearing just one chair or one array would
    // fail the comparison.
    state.ClearSeatScores();
    GameTableInfo expected = Running();
    expected.lastScoreDeltas[0] = 0;
    expected.scoreTotals[3] = 0;
    EXPECT_EQ(Bytes(expected), Bytes(state.GetTableInfo()));
}
}  // namespace
