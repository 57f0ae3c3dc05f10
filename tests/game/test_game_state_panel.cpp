/*
 * Checks the numbers shown on the score panel: the base score, the two team totals and the digit
 * cells a value is split into. Table records are written to bytes and loaded into a game state,
 * from which the totals are computed.
 */
#include <gtest/gtest.h>

#include "game/common/game_state.h"
#include "game/common/game_state_panel.h"

#include <climits>
#include <vector>

TEST(GameStatePanel, TeamsAreTheOwnChairWithItsPartner)
{
    CCardGameState state;
    GameTableInfo info;
    // Each chair has its own decimal place, so a sum shows who was counted: 101 is chairs 0 and 2,
    // 1010 is chairs 1 and 3. For chair -1 the own team is 10, the points of chair 1 alone.
    const int32_t points[] = {1, 10, 100, 1000};
    // own chair, own team, other team
    const int cases[][3] = {{0, 101, 1010}, {1, 1010, 101}, {2, 101, 1010}, {3, 1010, 101}, {-1, 10, 101}};
    std::vector<uint8_t> bytes(GAME_TABLE_INFO_SIZE);
    info.baseScore = 30;
    std::copy(points, points + 4, info.teamPoints);
    WriteGameTableInfo(info, bytes.data(), GAME_TABLE_INFO_SIZE);
    std::string error;
    ASSERT_TRUE(state.SetTableInfo(bytes.data(), GAME_TABLE_INFO_SIZE, &error)) << error;
    for (const auto& c : cases)
    {
        const PanelFigures f = GetPanelFigures(state, c[0]);
        EXPECT_EQ(30, f.baseScore);
        EXPECT_EQ(c[1], f.ownTeam) << c[0];
        EXPECT_EQ(c[2], f.otherTeam) << c[0];
    }
}

TEST(GameStatePanel, HostileTotalsDoNotOverflow)
{
    CCardGameState state;
    GameTableInfo info;
    // Two of these add up to more than an int can hold, and signed overflow is undefined. The
    // totals must stop at INT_MAX for chairs 0 and 2 and at INT_MIN for chairs 1 and 3.
    std::fill(info.teamPoints, info.teamPoints + 4, INT_MAX);
    info.teamPoints[1] = INT_MIN;
    info.teamPoints[3] = INT_MIN;
    std::vector<uint8_t> bytes(GAME_TABLE_INFO_SIZE);
    WriteGameTableInfo(info, bytes.data(), GAME_TABLE_INFO_SIZE);
    std::string error;
    ASSERT_TRUE(state.SetTableInfo(bytes.data(), GAME_TABLE_INFO_SIZE, &error)) << error;
    const PanelFigures f = GetPanelFigures(state, 0);
    EXPECT_EQ(INT_MAX, f.ownTeam);
    EXPECT_EQ(INT_MIN, f.otherTeam);
}

TEST(GameStatePanel, DigitsFromTheMostSignificantTwelvePixelsApart)
{
    struct Case
    {
        int value;
        std::vector<int> digits;
    };
    const Case cases[] = {
        {0, {0}}, {7, {7}}, {10, {1, 0}}, {105, {1, 0, 5}}, {2147483647, {2, 1, 4, 7, 4, 8, 3, 6, 4, 7}},
        {-25, {0}},   // the strip has no minus sign
        {INT_MIN, {0}},
    };
    for (const Case& c : cases)
    {
        // 70 is the x of the first digit. For 105 the cells are 1 at 70, 0 at 82 and 5 at 94.
        const std::vector<PanelDigit> cells = GetPanelDigits(70, c.value);
        // The sizes must agree before the loop indexes both lists.
        ASSERT_EQ(c.digits.size(), cells.size()) << c.value;
        for (size_t i = 0; i < cells.size(); ++i)
        {
            EXPECT_EQ(c.digits[i], cells[i].digit) << c.value;
            EXPECT_EQ(70 + 12 * static_cast<int>(i), cells[i].x) << c.value;
        }
    }
}
