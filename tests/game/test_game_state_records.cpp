/*
 * Feeds binary records to the card game state and checks which of their fields reach its table
 * record. The helpers build valid records as bytes, and single fields are then overwritten to make
 * bad ones. Each record is taken or refused as a whole: after a refusal the table record must be
 * byte for byte what it was, with an error text where that is checked. A subclass counts panel
 * repaints, which accepted results and points cause but a game start and refused records do not.
 */
#include <gtest/gtest.h>

#include "game/common/game_state.h"
#include "records/record_writer.h"

#include <vector>

namespace
{
// Counts repaints instead of painting.
class CCountingState : public CCardGameState
{
public:
    int m_repaints = 0;

protected:
    // The state calls this through the virtual function, so a repaint only raises the counter and
    // needs no window.
    void DrawScorePanel() override { ++m_repaints; }
};

// States are compared in this written form, so one comparison covers every field the record
// carries.
std::vector<uint8_t> TableRecord(const GameTableInfo& info)
{
    std::vector<uint8_t> bytes(GAME_TABLE_INFO_SIZE);
    WriteGameTableInfo(info, bytes.data(), GAME_TABLE_INFO_SIZE);
    return bytes;
}

std::vector<uint8_t> TableRecord(const CCardGameState& state)
{
    return TableRecord(state.GetTableInfo());
}

// Most fields get different numbers, so a value copied into the wrong field is noticed.
GameStartInfo Start()
{
    GameStartInfo s;
    s.gamesStarted = 7;
    s.baseDeposit = 50;
    s.baseScore = 105;
    s.currentChair = 2;
    s.firstDealChair = 1;
    s.firstPlayer = 3;
    s.banker = 0;
    s.turnSeconds = 25;
    s.timingA = 4;
    s.timingB = 2;
    s.noForceQuit = 1;
    for (int i = 0; i < 27; ++i)
    {
        // The ids run from 0 to 26 * 6 = 156, all below the limit of 162.
        s.hand[i] = i * 6;
        s.partnerHand[i] = 0;   // hidden
    }
    s.setCounter = 3;
    s.roundNumber = 2;
    s.teamPoints[0] = 10;
    s.teamPoints[2] = 30;
    s.teamPoints[1] = 20;
    // This and doubleScoreOn are set so that the start test can show they are not taken over.
    s.pointsWon[1] = 5;
    s.doubleScoreOn = 1;
    return s;
}

std::vector<uint8_t> StartRecord(const GameStartInfo& s)
{
    std::vector<uint8_t> bytes(GAME_START_INFO_SIZE);
    WriteGameStartInfo(s, bytes.data(), GAME_START_INFO_SIZE);
    return bytes;
}

// The points and the round number differ from those in Start, so a result that was not applied
// cannot pass for one that was.
std::vector<uint8_t> ResultRecord()
{
    GameResultInfo r;
    r.chairCount = 4;
    r.teamPoints[0] = 200;
    r.teamPoints[1] = 150;
    r.teamPoints[2] = 200;
    r.teamPoints[3] = 150;
    r.roundNumber = 3;
    r.lastScoreDeltas[0] = 12;
    r.lastScoreDeltas[1] = -12;
    r.scoreTotals[0] = 40;
    r.scoreTotals[1] = -40;
    std::vector<uint8_t> bytes(GAME_RESULT_INFO_SIZE);
    WriteGameResultInfo(r, bytes.data(), GAME_RESULT_INFO_SIZE);
    return bytes;
}

// Overwrites one 32-bit field at a byte offset, without going through the record writers. There is
// no bounds check, so offset + 3 must lie inside the vector.
void Put(std::vector<uint8_t>& bytes, int offset, int32_t value)
{
    // The low byte goes first, so -2 is stored as FE FF FF FF. The cast to unsigned makes the
    // shift well defined for negative values.
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

TEST(GameStateRecords, FreshStateIsIdleWithTheEmptyRecord)
{
    CCardGameState state;
    EXPECT_TRUE(state.IsIdle());
    EXPECT_TRUE(state.IsBeforePlay());
    EXPECT_TRUE(state.IsLeading());
    EXPECT_FALSE(state.IsPanelVisible());
    EXPECT_EQ(TableRecord(GameTableInfo()), TableRecord(state));
}

TEST(GameStateRecords, GameStartFillsTheTableRecord)
{
    CCountingState state;
    std::string error;
    // The byte vector is a temporary that is gone after this statement, so the state must have
    // copied what it needs by then.
    ASSERT_TRUE(state.OnGameStart(StartRecord(Start()).data(), GAME_START_INFO_SIZE, &error)) << error;

    const GameStartInfo s = Start();
    const GameTableInfo& t = state.GetTableInfo();
    EXPECT_EQ(7, t.gamesStarted);
    EXPECT_EQ(50, t.baseDeposit);
    EXPECT_EQ(105, state.GetBaseScore());
    EXPECT_EQ(2, state.GetCurrentChair());
    EXPECT_EQ(1, state.GetFirstDealChair());
    EXPECT_EQ(3, t.firstPlayer);
    EXPECT_EQ(0, t.banker);
    EXPECT_EQ(25, state.GetTurnSeconds());
    EXPECT_EQ(4, t.timingA);
    EXPECT_EQ(2, t.timingB);
    EXPECT_EQ(1, t.noForceQuit);
    EXPECT_EQ(3, t.setCounter);
    EXPECT_EQ(2, t.roundNumber);
    EXPECT_TRUE(std::equal(s.hand, s.hand + HAND_LIST_SIZE, t.hand));
    EXPECT_TRUE(std::equal(s.partnerHand, s.partnerHand + HAND_LIST_SIZE, t.partnerHand));
    EXPECT_TRUE(std::equal(s.teamPoints, s.teamPoints + GAME_CHAIRS, t.teamPoints));
    // Points won and the member switches are not the state's to copy.
    EXPECT_EQ(0, t.pointsWon[1]);
    EXPECT_EQ(0, t.doubleScoreOn);

    EXPECT_EQ(TS_PLAYING, t.status);
    EXPECT_FALSE(state.IsIdle());
    // Being in a game is not yet being in play: the state is no longer idle, but it counts as
    // before play until SetPlayStarted is called.
    EXPECT_TRUE(state.IsBeforePlay());
    EXPECT_TRUE(state.IsPanelVisible());
    EXPECT_EQ(0, state.m_repaints);   // the deal repaints everything

    // Adds the throwing flag and keeps the playing flag, so the status holds both afterwards.
    state.SetPlayStarted();
    EXPECT_EQ(TS_PLAYING | TS_THROWING, state.GetTableInfo().status);
    EXPECT_TRUE(state.IsThrowing());
    EXPECT_FALSE(state.IsBeforePlay());
    EXPECT_FALSE(state.IsFollowing());
}

TEST(GameStateRecords, WatcherStartHasNoOwnHand)
{
    GameStartInfo s = Start();
    // With both lists cleared the record must still be accepted, and the panel must show as it
    // does for a player.
    ClearCardList(s.hand, HAND_LIST_SIZE);
    ClearCardList(s.partnerHand, HAND_LIST_SIZE);
    CCardGameState state;
    std::string error;
    ASSERT_TRUE(state.OnGameStart(StartRecord(s).data(), GAME_START_INFO_SIZE, &error)) << error;
    EXPECT_EQ(0, CountCards(state.GetTableInfo().hand, HAND_LIST_SIZE));
    EXPECT_EQ(0, CountCards(state.GetTableInfo().partnerHand, HAND_LIST_SIZE));
    EXPECT_TRUE(state.IsPanelVisible());
    EXPECT_EQ(TS_PLAYING, state.GetTableInfo().status);
}

// A hostile record changes nothing at all, not even the status or the panel.
TEST(GameStateRecords, RefusedStartLeavesTheStateAsItWas)
{
    struct Bad
    {
        const char* what;
        int offset;
        int32_t value;
    };
    // Each case spoils one field of a valid record, so that field alone causes the refusal. Chair
    // 4 is one past the last of four, and card id 162 is one past the highest, 161. The bad id
    // sits in the fourth place of the hand, so checking only the first card would miss it.
    const Bad cases[] = {
        {"first-deal chair", GSI_FIRST_DEAL_CHAIR, 4},
        {"current chair", GSI_CURRENT_CHAIR, -2},
        {"banker", GSI_BANKER, 0x7FFFFFFF},
        {"card id", GSI_HAND + 4 * 3, 162},
        {"partner card id", GSI_PARTNER_HAND, -7},
    };
    for (const Bad& c : cases)
    {
        CCountingState state;
        // Taken before the call, to be compared with the state after the refusal.
        const std::vector<uint8_t> before = TableRecord(state);
        std::vector<uint8_t> bytes = StartRecord(Start());
        Put(bytes, c.offset, c.value);
        std::string error;
        EXPECT_FALSE(state.OnGameStart(bytes.data(), GAME_START_INFO_SIZE, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(before, TableRecord(state)) << c.what;
        EXPECT_FALSE(state.IsPanelVisible()) << c.what;
    }

    CCardGameState state;
    const std::vector<uint8_t> bytes = StartRecord(Start());
    std::string error;
    // The bytes themselves are valid here. Being one byte short, a null pointer or a negative
    // length is enough for the refusal.
    EXPECT_FALSE(state.OnGameStart(bytes.data(), GAME_START_INFO_SIZE - 1, &error));
    EXPECT_FALSE(state.OnGameStart(nullptr, GAME_START_INFO_SIZE, &error));
    EXPECT_FALSE(state.OnGameStart(bytes.data(), -1, &error));
    EXPECT_TRUE(state.IsIdle());
    EXPECT_EQ(TableRecord(GameTableInfo()), TableRecord(state));
}

TEST(GameStateRecords, TableRecordReplacesWhatItCarriesOrNothing)
{
    // This record differs from the empty one in its status, chairs, cards and counters, so the
    // comparison below would notice a field that was left out.
    GameTableInfo info;
    info.status = TS_PLAYING | TS_FOLLOWING;
    info.throwCounter = 2;
    info.currentChair = 3;
    info.lastThrower = 1;
    info.hand[0] = 161;
    info.cardsHeld[0] = 1;
    info.quitRequests[2] = 1;
    CCardGameState state;
    std::string error;
    ASSERT_TRUE(state.SetTableInfo(TableRecord(info).data(), GAME_TABLE_INFO_SIZE, &error)) << error;
    EXPECT_EQ(TableRecord(info), TableRecord(state));
    EXPECT_TRUE(state.IsFollowing());
    EXPECT_FALSE(state.IsLeading());
    EXPECT_EQ(1, state.GetLastThrower());

    const std::vector<uint8_t> kept = TableRecord(state);
    // These are a thrower with no such chair, too many cards for the second count, a finish count
    // below zero and a third hand card outside the deck.
    const int bad[][2] = {
        {GTI_LAST_THROWER, 5}, {GTI_CARDS_HELD + 4, 42}, {GTI_FINISH_COUNT, -1}, {GTI_HAND + 8, 200}};
    for (const auto& b : bad)
    {
        // The rest of the bad record is empty, so if it were copied before being checked, the
        // status and the card kept from the good record would be lost.
        std::vector<uint8_t> bytes = TableRecord(GameTableInfo());
        Put(bytes, b[0], b[1]);
        EXPECT_FALSE(state.SetTableInfo(bytes.data(), GAME_TABLE_INFO_SIZE, &error)) << b[0];
        EXPECT_EQ(kept, TableRecord(state)) << b[0];
    }
    // A shorter record is copied as far as it goes; the rest stays.
    GameTableInfo shorter = info;
    // Both fields are changed, but the length passed ends where the hand begins. The chair lies
    // before that point and becomes 0, while the first card stays 161 instead of turning into 5.
    shorter.currentChair = 0;
    shorter.hand[0] = 5;
    ASSERT_TRUE(state.SetTableInfo(TableRecord(shorter).data(), GTI_HAND, &error)) << error;
    EXPECT_EQ(0, state.GetTableInfo().currentChair);
    EXPECT_EQ(161, state.GetTableInfo().hand[0]);
}

TEST(GameStateRecords, ResultSetsScoresAndRepaints)
{
    CCountingState state;
    std::string error;
    ASSERT_TRUE(state.OnGameStart(StartRecord(Start()).data(), GAME_START_INFO_SIZE, &error));
    const std::vector<uint8_t> result = ResultRecord();
    ASSERT_TRUE(state.SetSeatScores(result.data(), GAME_RESULT_INFO_SIZE, &error)) << error;
    const GameTableInfo& t = state.GetTableInfo();
    EXPECT_EQ((std::vector<int>{200, 150, 200, 150}), std::vector<int>(t.teamPoints, t.teamPoints + 4));
    EXPECT_EQ(3, t.roundNumber);
    EXPECT_EQ((std::vector<int>{12, -12, 0, 0}), std::vector<int>(t.lastScoreDeltas, t.lastScoreDeltas + 4));
    EXPECT_EQ((std::vector<int>{40, -40, 0, 0}), std::vector<int>(t.scoreTotals, t.scoreTotals + 4));
    // The base score comes from the game start, and a result does not change it.
    EXPECT_EQ(105, t.baseScore);
    // The start caused no repaint and the result caused one.
    EXPECT_EQ(1, state.m_repaints);

    const std::vector<uint8_t> kept = TableRecord(state);
    std::vector<uint8_t> bad = ResultRecord();
    // Only the finish count is spoiled. The scores in this record are good, but they must not be
    // applied either.
    Put(bad, GRI_FINISH_COUNT, 9);
    EXPECT_FALSE(state.SetSeatScores(bad.data(), GAME_RESULT_INFO_SIZE, &error));
    // The data is valid but the length passed is not the record's size. Unlike a table record, a
    // result is not accepted in part.
    EXPECT_FALSE(state.SetSeatScores(result.data(), 1064, &error));
    EXPECT_EQ(kept, TableRecord(state));
    EXPECT_EQ(1, state.m_repaints);
}

TEST(GameStateRecords, PointsTakenSetsTeamPoints)
{
    CCountingState state;
    std::vector<uint8_t> points(POINTS_TAKEN_SIZE);
    for (int c = 0; c < 4; ++c)
    {
        // The chairs get 5, 10, 15 and 20 team points. The 99 in points won must not reach the
        // table record.
        Put(points, PTR_TEAM_POINTS + 4 * c, 5 * (c + 1));
        Put(points, PTR_POINTS_WON + 4 * c, 99);
    }
    std::string error;
    ASSERT_TRUE(state.SetChairPoints(points.data(), POINTS_TAKEN_SIZE, &error)) << error;
    const GameTableInfo& t = state.GetTableInfo();
    EXPECT_EQ((std::vector<int>{5, 10, 15, 20}), std::vector<int>(t.teamPoints, t.teamPoints + 4));
    EXPECT_EQ(0, t.pointsWon[0]);
    EXPECT_EQ(1, state.m_repaints);

    const std::vector<uint8_t> kept = TableRecord(state);
    // Four bytes short is refused, although the team points of all chairs were filled in.
    EXPECT_FALSE(state.SetChairPoints(points.data(), POINTS_TAKEN_SIZE - 4, &error));
    EXPECT_FALSE(state.SetChairPoints(nullptr, POINTS_TAKEN_SIZE, &error));
    // The points of chair 2 become -5. The other three are still valid, yet none may be applied,
    // and the repaint count stays at 1.
    Put(points, PTR_TEAM_POINTS + 8, -5);
    EXPECT_FALSE(state.SetChairPoints(points.data(), POINTS_TAKEN_SIZE, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(kept, TableRecord(state));
    EXPECT_EQ(1, state.m_repaints);
}

TEST(GameStateRecords, MemberSwitches)
{
    CCardGameState state;
    std::vector<uint8_t> bytes(MEMBER_SWITCHES_SIZE);
    // The record is a row of 32-bit switches, so offsets 0 and 8 are the first and the third. The
    // middle one stays 0, which would show switches read in the wrong order.
    Put(bytes, 0, 1);
    Put(bytes, 8, 1);
    std::string error;
    ASSERT_TRUE(state.SetMemberSwitches(bytes.data(), MEMBER_SWITCHES_SIZE, &error));
    const GameTableInfo& t = state.GetTableInfo();
    EXPECT_EQ(1, t.doubleScoreOn);
    EXPECT_EQ(0, t.waiveLossOn);
    EXPECT_EQ(1, t.checkInOn);
    // Eight bytes hold only two of the three switches, so the record is refused.
    EXPECT_FALSE(state.SetMemberSwitches(bytes.data(), 8, &error));
}
}  // namespace
