// Seeded self-play games with every invariant checked; the full ten
// thousand run from the command line (tools/selfplay).
#include "tools/selfplay/auto_player.h"
#include "tools/selfplay/game_table.h"
#include "tools/selfplay/selfplay_game.h"

#include "rules/game_result_info.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(SelfPlay, SeededGamesKeepEveryInvariant)
{
    // Seeds 1 to 40 mix one-round games (odd seeds) with sets (even seeds), which is why the
    // rounds must outnumber the games.
    const SelfPlaySummary summary = PlaySelfGames(1, 40);
    EXPECT_TRUE(summary.failures.empty()) << summary.Text();
    EXPECT_EQ(summary.games, 40);
    EXPECT_GT(summary.rounds, summary.games) << "sets of several rounds";
    // Each of these endings has to occur at least once, or the invariants would have been checked
    // without ever reaching it.
    EXPECT_GT(summary.partnersFirstTwo, 0);
    EXPECT_GT(summary.thirdPartnerOfFirst, 0);
    EXPECT_GT(summary.thirdPartnerOfSecond, 0);
}

// Both games run in one process, so this also shows that the first leaves nothing behind that
// changes the second.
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
    // The cards are a choice the player could make from its own hand, so the refusal below is
    // about the turn and not about the cards.
    const std::vector<int> theirs = CAutoPlayer::Choose(rules, other);
    EXPECT_EQ(table.Throw(other, theirs.data()), THROW_REFUSED);
    std::vector<int> notHeld(CARD_LIST_SIZE, NO_CARD);
    notHeld[0] = theirs[0];
    EXPECT_EQ(table.Throw(leader, notHeld.data()), THROW_REFUSED) << "a card of another hand";
    const std::vector<int> mine = CAutoPlayer::Choose(rules, leader);
    // This must still succeed after the refused attempts: a refusal may not move the turn or take
    // cards from a hand.
    ASSERT_EQ(table.Throw(leader, mine.data()), THROW_ACCEPTED);
    EXPECT_EQ(rules.GetCurrentChair(), other);
    // The turn has passed to the other chair and the cards have left the hand, so either reason is
    // enough to refuse.
    EXPECT_EQ(table.Throw(leader, mine.data()), THROW_REFUSED) << "the same cards again";
}

} // namespace

namespace {

// The seed fixes the deck and the clock stands still: the same games, the
// same results, on every platform.
TEST(SelfPlay, ScriptedGamesEndInKnownResults)
{
    // Seed 2 is even and plays a whole set, here of three rounds; seed 3 further down is odd and
    // plays a single round.
    GameResultInfo set;
    const SelfPlaySummary s = PlaySelfGame(2, &set);
    ASSERT_TRUE(s.failures.empty()) << s.Text();
    EXPECT_EQ(s.rounds, 3);
    EXPECT_EQ(set.flags, RF_PARTNERS_FIRST_TWO | RF_GAME_OVER);
    EXPECT_EQ(set.roundNumber, 3);
    // Chairs 1 and 3 are partners, as teams go by odd and even chairs. With both of them out the
    // round is over, so only two finishers are recorded.
    EXPECT_EQ(set.finishOrder[0], 1);
    EXPECT_EQ(set.finishOrder[1], 3);
    EXPECT_EQ(set.finishCount, 2);
    EXPECT_EQ(set.multiplier, 10);
    EXPECT_EQ(set.winningTeam, 1);
    const int setPoints[4] = {50, 615, 55, 480};
    const int setTotals[4] = {-100, 100, -100, 100};
    for (int c = 0; c < 4; ++c)
    {
        EXPECT_EQ(set.teamPoints[c], setPoints[c]) << c;
        EXPECT_EQ(set.scoreTotals[c], setTotals[c]) << c;
        // The score before the game plus its change must equal the starting 500 plus the running
        // total: 400 for chair 0 and 600 for chair 1.
        EXPECT_EQ(set.scores[c] + set.scoreDeltas[c], 500 + setTotals[c]) << c;
    }

    GameResultInfo round;
    const SelfPlaySummary r = PlaySelfGame(3, &round);
    ASSERT_TRUE(r.failures.empty()) << r.Text();
    EXPECT_EQ(r.rounds, 1);
    EXPECT_EQ(round.flags, RF_THIRD_PARTNER_OF_SECOND | RF_GAME_OVER);
    EXPECT_EQ(round.lastChair, 3);
    EXPECT_EQ(round.holderA, 3);
    EXPECT_EQ(round.multiplier, 2);
    EXPECT_EQ(round.winningTeam, 0);
    const int roundPoints[4] = {75, 60, 165, 0};
    for (int c = 0; c < 4; ++c)
    {
        EXPECT_EQ(round.teamPoints[c], roundPoints[c]) << c;
        // Team 0 won, so the even chairs gain 20 and the odd ones lose 20, whatever points each
        // chair took itself.
        EXPECT_EQ(round.scoreDeltas[c], c % 2 == 0 ? 20 : -20) << c;
    }
}

} // namespace
