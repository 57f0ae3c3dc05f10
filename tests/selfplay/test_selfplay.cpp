// Seeded self-play games with every invariant checked; the full ten
// thousand run from the command line (tools/selfplay).
#include "tools/selfplay/auto_player.h"
#include "tools/selfplay/game_table.h"
#include "tools/selfplay/selfplay_game.h"

#include <gtest/gtest.h>

namespace {

TEST(SelfPlay, SeededGamesKeepEveryInvariant)
{
    const SelfPlaySummary summary = PlaySelfGames(1, 40);
    EXPECT_TRUE(summary.failures.empty()) << summary.Text();
    EXPECT_EQ(summary.games, 40);
    EXPECT_GT(summary.rounds, summary.games) << "sets of several rounds";
    EXPECT_GT(summary.partnersFirstTwo, 0);
    EXPECT_GT(summary.thirdPartnerOfFirst, 0);
    EXPECT_GT(summary.thirdPartnerOfSecond, 0);
}

TEST(SelfPlay, SameSeedSameGame)
{
    const SelfPlaySummary a = PlaySelfGame(42);
    const SelfPlaySummary b = PlaySelfGame(42);
    EXPECT_EQ(a.Text(), b.Text());
    EXPECT_EQ(a.throws, b.throws);
}

TEST(SelfPlay, TableRefusesOutOfTurnAndLeaderPass)
{
    CGameTable table(3);
    for (int c = 0; c < GAME_CHAIRS; ++c)
        ASSERT_TRUE(table.Seat(c, 10 + c, 0, 0));
    int offender = NO_CHAIR;
    ASSERT_EQ(table.Start(&offender), START_OK);
    CCardGameRules& rules = table.Rules();
    const int leader = rules.GetCurrentChair();
    EXPECT_EQ(table.Pass(leader), THROW_REFUSED) << "the leader must throw";
    const int other = rules.GetNextChair(leader);
    const std::vector<int> theirs = CAutoPlayer::Choose(rules, other);
    EXPECT_EQ(table.Throw(other, theirs.data()), THROW_REFUSED);
    std::vector<int> notHeld(CARD_LIST_SIZE, NO_CARD);
    notHeld[0] = theirs[0];
    EXPECT_EQ(table.Throw(leader, notHeld.data()), THROW_REFUSED) << "a card of another hand";
    const std::vector<int> mine = CAutoPlayer::Choose(rules, leader);
    ASSERT_EQ(table.Throw(leader, mine.data()), THROW_ACCEPTED);
    EXPECT_EQ(rules.GetCurrentChair(), other);
    EXPECT_EQ(table.Throw(leader, mine.data()), THROW_REFUSED) << "the same cards again";
}

} // namespace
