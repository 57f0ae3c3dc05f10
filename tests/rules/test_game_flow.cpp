// The game's table flow: start checks, the deal, finish patterns, team
// scoring, the member bonus, the round end and the time-outs.
#include "tests/rules/game_rules_table.h"

#include "rules/game_result_info.h"
#include "rules/game_start_info.h"
#include "records/game_table_info.h"

#include <gtest/gtest.h>

#include "tests/common/temp_file.h"

#include <cstdio>
#include <fstream>

namespace {

// A start that is refused must leave the table's and the seats' game counters alone, since later
// starts are checked against them. An empty chair is reported through the out parameter, which is
// preset to 99 so that the write shows.
TEST(GameFlow, StartChecksCountOnlyStartedGames)
{
    RulesHarness h;
    h.table.ClearChair(2);
    int chair = 99;
    StartValues v = OpenStart();
    EXPECT_EQ(h.table.StartGameEx(&chair, v), ERR_START_EMPTY_CHAIR);
    EXPECT_EQ(chair, 2);
    EXPECT_EQ(h.table.GetGamesStarted(), 0);

    RulesHarness full;
    EXPECT_EQ(full.Start(0), ERR_START_TABLE_GAMES);
    EXPECT_EQ(full.table.GetGamesStarted(), 0) << "a refused start is no game";
    EXPECT_EQ(full.table.GetSeatUser(0)->games, 0);
    ASSERT_EQ(full.Start(), START_OK);
    EXPECT_EQ(full.table.GetGamesStarted(), 1);
    EXPECT_EQ(full.table.GetSeatUser(3)->games, 1);
    EXPECT_EQ(full.Start(), ERR_START_GAME_RUNNING);
    EXPECT_EQ(full.table.GetGamesStarted(), 1);
    // Partners sit opposite each other: chairs 0 and 2 are team 0, chairs 1 and 3 are team 1.
    // Later tests rely on this parity.
    EXPECT_EQ(full.table.GetTeam(2), 0);
    EXPECT_EQ(full.table.GetTeam(3), 1);
    EXPECT_STRNE(full.table.GetGameId(), "");

    RulesHarness oneRound(7, CF_ROUND_IS_GAME);
    // A user who has already played 5 games is refused at a limit of 5, so the limit counts as
    // used up once it is reached.
    oneRound.table.GetSeatUser(1)->games = 5;
    EXPECT_EQ(oneRound.Start(1000000, 5), ERR_START_USER_GAMES);
    EXPECT_EQ(oneRound.table.GetSeatUser(0)->games, 0);
}

// Finishing a trick credits the points won alone; collecting them also
// credits the thrower's team points.
TEST(GameFlow, FinishTrickCreditsThePointsWonOnly)
{
    RulesHarness h;
    ASSERT_EQ(h.Start(), START_OK);
    CTestRules& t = h.table;
    // Values 3, 8 and 11 are a five, a ten and a king, worth 5 + 10 + 10 = 25 points.
    const std::vector<int> points = Ids({Card(0, 3, 0), Card(0, 8, 0), Card(0, 11, 0)});
    t.AddPointsInPlay(points.data());
    t.RecordThrow(2, points.data(), UNIT_SINGLE);
    EXPECT_EQ(t.FinishTrick(), 1);
    EXPECT_EQ(t.GetPointsWonBy(2), 25);
    EXPECT_EQ(t.GetTeamPoints(2), 0);
    EXPECT_EQ(t.GetPointsInPlay(), 0);

    // The same 25 points are put in play again without a new throw, and they still go to chair 2,
    // so the last thrower is remembered past the end of the trick. Its points won grow to 50 while
    // its team points receive only this second 25.
    t.AddPointsInPlay(points.data());
    EXPECT_EQ(t.CollectPointsInPlay(), 25);
    EXPECT_EQ(t.GetPointsWonBy(2), 50);
    EXPECT_EQ(t.GetTeamPoints(2), 25);
}

// Builds a zeroed throw record with nothing but the chair filled in; the cards and the declared
// type are handed to ValidateThrow as separate arguments.
std::vector<uint8_t> ThrowRequest(int chair)
{
    std::vector<uint8_t> request(THROW_RECORD_FULL_SIZE, 0);
    CRecordWriter(request.data(), request.size()).Put32(THROW_CHAIR, chair);
    return request;
}

// The card of a hand with the lowest or the highest rank as a single.
int RankedCard(CTestRules& t, int chair, bool highest)
{
    int hand[CARD_LIST_SIZE];
    const int n = t.GetChairCards(chair, hand, CARD_LIST_SIZE);
    // The hand must hold at least one card, because the first is taken before the loop. Asking for
    // a differing rank keeps the first of several equal cards; without it the search for the
    // lowest would move on at each tie, as "not greater" is also true for equals.
    int best = hand[0];
    for (int i = 1; i < n; ++i)
        if ((t.AnalyseCard(hand[i]) > t.AnalyseCard(best)) == highest && t.AnalyseCard(hand[i]) != t.AnalyseCard(best))
            best = hand[i];
    return best;
}

// The game's check of a throw: the declared type by the game's analysis, and
// while following a throw that beats the last one by the game's comparison.
TEST(GameFlow, ValidateThrowRefusesAThrowThatDoesNotBeatTheLastOne)
{
    RulesHarness h;
    ASSERT_EQ(h.Start(), START_OK);
    CTestRules& t = h.table;
    const int leader = t.GetCurrentChair();
    int out[CARD_LIST_SIZE];
    // The leader opens with its highest card so that the next chair's lowest one can be expected
    // to lose; the assertion further down confirms this for the dealt hands.
    const std::vector<int> lead = Ids({RankedCard(t, leader, true)});
    const std::vector<uint8_t> leaderRequest = ThrowRequest(leader);
    EXPECT_EQ(t.ValidateThrow(leaderRequest.data(), THROW_RECORD_FULL_SIZE, lead.data(), UNIT_PAIR, out), 0)
        << "a single declared as a pair";
    ASSERT_EQ(t.ValidateThrow(leaderRequest.data(), THROW_RECORD_FULL_SIZE, lead.data(), UNIT_SINGLE, out), 1);
    EXPECT_EQ(out[0], lead[0]);
    // An accepted throw is only checked, not played: the caller takes the cards from the hand,
    // records the throw and sets the status, and only then asks for the next chair. The later
    // comparison is made against the recorded throw.
    t.RemoveCards(leader, out);
    t.RecordThrow(leader, out, UNIT_SINGLE);
    t.SetThrowingStatus();
    int trickOver = 0;
    const int next = t.NextThrower(&trickOver);
    EXPECT_EQ(next, t.GetNextChair(leader));
    EXPECT_EQ(trickOver, 0);

    const std::vector<uint8_t> request = ThrowRequest(next);
    const std::vector<int> low = Ids({RankedCard(t, next, false)});
    ASSERT_LT(t.AnalyseCard(low[0]), t.AnalyseCard(lead[0]));
    EXPECT_EQ(t.ValidateThrow(request.data(), THROW_RECORD_FULL_SIZE, low.data(), UNIT_SINGLE, out), 0);
    // A refusal also clears the output list, so the cards of the previously accepted throw cannot
    // be taken for the result of this one.
    EXPECT_EQ(out[0], NO_CARD);
    EXPECT_EQ(t.ValidateThrow(leaderRequest.data(), THROW_RECORD_FULL_SIZE, low.data(), UNIT_SINGLE, out), 0)
        << "not the chair whose turn it is";
}

struct StartExCase
{
    const char* name;
    int chairFlags;
    int setCounterLimit;     // table limit
    int code;
    int chair;
};

// Chair 0 is above the maximum score and chair 1 below the minimum; each case
// lifts the checks before the one it tests out of the way.
TEST(GameFlow, StartExChecksInOrderAndChangesNothingWhenRefused)
{
    // The rows pin the order of the checks. In the first, chair 0 has 1001 points against a
    // maximum of 1000 and chair 1 has -1 against a minimum of 0, yet chair 1 is named: all chairs
    // pass the low check before any high one is looked at. The second row keeps both bad scores
    // and still reports the deposit of chair 2.
    const StartExCase cases[] = {
        {"every low score before any high one", 0, 1000000, ERR_START_SCORE_LOW, 1},
        {"deposits before scores", CF_DEPOSIT_PLAY, 1000000, ERR_START_DEPOSIT_LOW, 2},
        {"table games name no chair", 0, 0, ERR_START_TABLE_GAMES, NO_CHAIR},
        {"sets of the one-round mode name no chair", CF_ROUND_IS_GAME, 0, ERR_START_TABLE_GAMES, NO_CHAIR},
        {"user games of the one-round mode", CF_ROUND_IS_GAME, 1000000, ERR_START_USER_GAMES, 3},
    };
    for (const StartExCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        RulesHarness h(7, c.chairFlags);
        CTestRules& t = h.table;
        h.clock.Set(1000000);
        StartValues v = OpenStart();
        v.baseScoreArg = 10;
        v.minDeposit = 1000;
        v.minScore = 0;
        v.maxScore = 1000;
        v.tableGameLimit = c.setCounterLimit;
        v.userGameLimit = 5;
        t.GetSeatUser(2)->deposit = 10;
        // Five games meet the limit of 5 exactly. Other rows use 0 so that this check cannot
        // answer in place of the one being tested.
        const int games = c.code == ERR_START_USER_GAMES ? 5 : 0;
        t.GetSeatUser(3)->games = games;
        if (c.code != ERR_START_DEPOSIT_LOW)
            t.GetSeatUser(2)->deposit = 5000;
        if (c.code == ERR_START_SCORE_LOW || c.code == ERR_START_DEPOSIT_LOW)
        {
            t.GetSeatUser(0)->score = 1001;
            t.GetSeatUser(1)->score = -1;
        }
        // A value that is no chair, so that the comparison below shows the start wrote the
        // parameter, with NO_CHAIR where the refusal concerns the whole table.
        int chair = 77;
        EXPECT_EQ(t.StartGameEx(&chair, v), c.code);
        EXPECT_EQ(chair, c.chair);
        ExpectNothingStarted(t);
        EXPECT_EQ(t.GetSeatUser(3)->games, games);
    }
}

// Without the check a second start would deal over the round being played:
// the finishing order and the points of the old deal would decide the new one.
TEST(GameFlow, StartWhileAGameRunsIsRefused)
{
    RulesHarness h;
    ASSERT_EQ(h.Start(), START_OK);
    CTestRules& t = h.table;
    // Leaves traces of a round in progress: an empty hand, one finisher and some points. A start
    // that dealt again would refill the hand and reset the finishing count, which the last two
    // checks would catch.
    t.EmptyHand(1);
    t.OnChairDone(1);
    t.SetPointsWon(1, 40);
    int chair = 77;
    EXPECT_EQ(t.StartGameEx(&chair, OpenStart()), ERR_START_GAME_RUNNING);
    EXPECT_EQ(chair, NO_CHAIR);
    EXPECT_EQ(t.GetGamesStarted(), 1);
    EXPECT_EQ(t.GetChairCardCount(1), 0);
    EXPECT_EQ(t.GetFinishCount(), 1);
}

TEST(GameFlow, DealGivesEveryCardAndTheFlipCardHolderLeads)
{
    // Several seeds are used because the first chair dealt to and the holder of the flip card
    // depend on the shuffle.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u})
    {
        RulesHarness h(seed);
        ASSERT_EQ(h.Start(), START_OK);
        CTestRules& t = h.table;
        const int f = t.GetFirstDealChair();
        ASSERT_GE(f, 0);
        // The 162 cards do not divide evenly by four: 4 x 40 leaves 2, so two chairs get 41. These
        // are the first chair and the one numbered just below it, which shows that the deal runs
        // downwards through the chairs.
        EXPECT_EQ(t.GetChairCardCount(f), 41);
        EXPECT_EQ(t.GetChairCardCount((f + 3) % 4), 41);
        EXPECT_EQ(t.GetChairCardCount((f + 2) % 4), 40);
        EXPECT_EQ(t.GetChairCardCount((f + 1) % 4), 40);
        EXPECT_EQ(t.GetCardOwner(t.GetFlipCardValue()), t.GetFirstPlayer());
        EXPECT_EQ(t.GetCurrentChair(), t.GetFirstPlayer());
        EXPECT_EQ(t.GetRoundNumber(), 1);
        EXPECT_FALSE(t.IsSetOver());
        EXPECT_TRUE(t.GetStatus() & TS_PLAYING);
    }
}

// A finishing order, the flag its last entry must raise, and the chair left holding cards, or
// NO_CHAIR when partners finish first and second and the other two both still hold some.
struct PatternCase
{
    std::vector<int> order;
    int flags;
    int lastChair;
};

TEST(GameFlow, FinishPatternsAndTheirPoints)
{
    const PatternCase cases[] = {
        {{1, 3}, RF_PARTNERS_FIRST_TWO, NO_CHAIR},
        {{0, 1, 2}, RF_THIRD_PARTNER_OF_FIRST, 3},
        {{0, 1, 3}, RF_THIRD_PARTNER_OF_SECOND, 2},
        {{2, 0}, RF_PARTNERS_FIRST_TWO, NO_CHAIR},
    };
    for (const PatternCase& c : cases)
    {
        RulesHarness h;
        ASSERT_EQ(h.Start(), START_OK);
        CTestRules& t = h.table;
        const int won[4] = {30, 40, 20, 10};
        for (int chair = 0; chair < 4; ++chair)
            t.SetPointsWon(chair, won[chair]);
        // Read before any chair finishes, so that the expected value does not depend on what the
        // end of the round does to the remaining hand.
        const int handPoints = c.lastChair != NO_CHAIR ? t.CountHandPoints(c.lastChair) : 0;
        int flags = 0;
        for (size_t i = 0; i < c.order.size(); ++i)
        {
            t.EmptyHand(c.order[i]);
            flags = t.OnChairDone(c.order[i]);
            // The round must stay open until the last entry of the order; a flag raised earlier
            // would mean a pattern was recognised too soon.
            if (i + 1 < c.order.size())
            {
                EXPECT_EQ(flags, 0);
            }
            EXPECT_EQ(t.OnChairDone(c.order[i]), flags) << "a finished chair is recorded once";
            EXPECT_EQ(t.GetFinishCount(), static_cast<int>(i + 1));
        }
        EXPECT_EQ(flags, c.flags);
        const int first = c.order[0];
        if (c.flags & RF_PARTNERS_FIRST_TWO)
        {
            const int second = c.order[1];
            // A finisher's team points come to 300 less what that chair won, and an opponent's to
            // minus its own winnings. For the order 1, 3 with 40 and 10 won this gives 260 and
            // 290, and chair 2 with 20 won goes to -20.
            EXPECT_EQ(t.GetTeamPoints(first), 300 - won[first]);
            EXPECT_EQ(t.GetTeamPoints(second), 300 - won[second]);
            EXPECT_EQ(t.GetTeamPoints((first + 1) % 4), -won[(first + 1) % 4]);
        }
        else
        {
            const int last = c.lastChair;
            // The last chair's winnings go to the first finisher, and the points left in its hand
            // go to the third. For the order 0, 1, 3 chair 2 is last with 20 won: chair 0 gets 20,
            // chair 2 gets -20 and chair 3 gets the points of chair 2's hand.
            EXPECT_EQ(t.GetTeamPoints(first), won[last]);
            EXPECT_EQ(t.GetTeamPoints(last), -won[last]);
            EXPECT_EQ(t.GetTeamPoints(c.order[2]), handPoints);
            EXPECT_GT(handPoints, 0);
        }
        std::vector<uint8_t> result(GAME_RESULT_INFO_SIZE);
        ASSERT_TRUE(t.FillRoundResult(result.data(), GAME_RESULT_INFO_SIZE, 0));
        EXPECT_EQ(At(result, GRI_LAST_CHAIR), c.lastChair);
        EXPECT_EQ(At(result, GRI_FIRST_FINISHER), first);
    }
}

// Team totals preset so that a pattern of 0, 1, 2 leaves them as given.
int FinishWithTotals(CTestRules& t, int t0, int t1)
{
    // In this order chair 2 finishes third and is credited with chair 3's hand, which counts for
    // team 0. Taking that amount off beforehand makes the total land on t0. This holds for a
    // freshly started round in which chair 3 has won no points yet, since those would go to chair
    // 0.
    const int hand = t.CountHandPoints(3);
    t.m_teamPoints[0] = t0 - hand;
    t.m_teamPoints[1] = t1;
    for (int chair : {0, 1, 2})
    {
        t.EmptyHand(chair);
        t.OnChairDone(chair);
    }
    EXPECT_EQ(t.GetTeamTotal(0), t0);
    EXPECT_EQ(t.GetTeamTotal(1), t1);
    return t.GetResultFlagsValue();
}

TEST(GameFlow, SetEndsWhenOneTeamReachesAThousandAndTheTotalsDiffer)
{
    RulesHarness h;
    ASSERT_EQ(h.Start(), START_OK);
    // Team 1 has passed the thousand and the totals differ, so the set is over. The multiplier of
    // 10 times the base score of 10 moves 100 points per chair, from team 0 to team 1.
    EXPECT_TRUE(FinishWithTotals(h.table, 990, 1010) & RF_GAME_OVER);
    int32_t deltas[MAX_CHAIRS] = {};
    int32_t deposits[MAX_CHAIRS] = {};
    std::vector<uint8_t> result(GAME_RESULT_INFO_SIZE);
    h.table.AdjustScores(result.data(), GAME_RESULT_INFO_SIZE, deltas, deposits);
    EXPECT_EQ(At(result, GRI_MULTIPLIER), 10);
    EXPECT_EQ(At(result, GRI_WINNING_TEAM), 1);
    EXPECT_EQ(deltas[1], 100);
    EXPECT_EQ(deltas[3], 100);
    EXPECT_EQ(deltas[0], -100);
    // Record offsets are in bytes with four per chair, so + 8 is the entry of chair 2.
    EXPECT_EQ(At(result, GRI_TEAM_TRANSFER + 8), -100);
    EXPECT_EQ(h.table.GetScoreTotal(2), -100);

    // Both teams are at the target but level, so no winner can be named and the set goes on.
    RulesHarness tie;
    ASSERT_EQ(tie.Start(), START_OK);
    EXPECT_FALSE(FinishWithTotals(tie.table, 1000, 1000) & RF_GAME_OVER);
}

// A deployment's own target ends the set where a thousand would not; none
// set, or a bad one, keeps the thousand.
TEST(GameFlow, SetEndsAtTheDeploymentsTarget)
{
    const struct
    {
        int target, t0, t1;
        bool over;
    } cases[] = {
        {700, 690, 710, true}, {700, 600, 650, false}, {700, 700, 700, false}, {0, 690, 710, false}, {-5, 990, 1010, true},
    };
    for (const auto& c : cases)
    {
        RulesHarness h;
        // Set before the start, so the target is in place for the whole round that it has to end.
        h.table.SetSetWinningPoints(c.target);
        ASSERT_EQ(h.Start(), START_OK);
        EXPECT_EQ(c.over, (FinishWithTotals(h.table, c.t0, c.t1) & RF_GAME_OVER) != 0) << c.target << " " << c.t0 << " " << c.t1;
    }
}

// Totals, extra pattern flags and first finisher of a one-round game, with the multiplier and the
// winning team they must lead to.
struct MultiplierCase
{
    int t0, t1, flags, first;
    int multiplier, winner;
};

TEST(GameFlow, OneRoundMultipliers)
{
    // The higher total wins whoever finished first: 250 to 120 goes to team 0 although chair 1 was
    // first. At 100 all the first finisher's team takes it, here chair 3 and so team 1. A loser
    // with 0 points or partners finishing first and second gives the multiplier 4.
    const MultiplierCase cases[] = {
        {250, 120, 0, 1, 2, 0}, {300, 0, 0, 1, 4, 0}, {120, 150, 0, 0, 1, 1},
        {100, 100, 0, 3, 1, 1}, {0, 0, RF_PARTNERS_FIRST_TWO, 2, 4, 0},
    };
    for (const MultiplierCase& c : cases)
    {
        RulesHarness h(7, CF_ROUND_IS_GAME);
        ASSERT_EQ(h.Start(), START_OK);
        CTestRules& t = h.table;
        // The outcome is written straight into the table's fields instead of being played, because
        // a real finish would add points of its own and the totals could not be chosen freely.
        t.m_teamPoints[0] = c.t0;
        t.m_teamPoints[1] = c.t1;
        t.m_finishOrder[0] = c.first;
        t.m_finishCount = 1;
        t.m_resultFlags = RF_GAME_OVER | c.flags;
        int32_t deltas[MAX_CHAIRS] = {};
        int32_t deposits[MAX_CHAIRS] = {};
        std::vector<uint8_t> result(GAME_RESULT_INFO_SIZE);
        t.AdjustScores(result.data(), GAME_RESULT_INFO_SIZE, deltas, deposits);
        EXPECT_EQ(At(result, GRI_MULTIPLIER), c.multiplier) << c.t0 << ":" << c.t1;
        EXPECT_EQ(At(result, GRI_WINNING_TEAM), c.winner) << c.t0 << ":" << c.t1;
        EXPECT_EQ(deltas[c.winner], 10 * c.multiplier);
        // The chair after the winning team's number belongs to the other team: chair 1 for team 0,
        // chair 2 for team 1.
        EXPECT_EQ(deltas[c.winner + 1], -10 * c.multiplier);
    }
}

// Owns a settings file for the length of a test: written on construction, rewritten on demand and
// deleted on destruction, also when an assertion leaves the test early.
class CIniFileGuard
{
public:
    explicit CIniFileGuard(const std::string& text) : m_path(TestTempPath("vorn_memberfunction.ini"))
    {
        Write(text);
    }
    ~CIniFileGuard() { std::remove(m_path.c_str()); }
    void Write(const std::string& text)
    {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the next settings read. Binary mode keeps the line ends exactly as given.
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << text;
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

TEST(GameFlow, MemberBonusWaivesLossesAndDoublesWins)
{
    // Chances of 100 take the luck out of the bonus, so that the amounts below can be fixed
    // numbers.
    CIniFileGuard ini("[memberfunction]\r\nopenfunction=1\r\nreduceopen=1\r\nreducechance=100\r\n"
                      "doubleopen=1\r\ndoublechance=100\r\ncheckinopen=1\r\n");
    RulesHarness h;
    h.table.SetServerIniPath(ini.Path());
    for (int c = 0; c < 4; ++c)
        h.table.GetSeatUser(c)->flags = c < 2 ? USER_FLAG_MEMBER : 0;
    ASSERT_EQ(h.Start(), START_OK);
    int32_t deltas[MAX_CHAIRS] = {-30, 20, -30, 20};
    h.table.ApplyLossReduction(nullptr, 0, deltas);
    // The waived loss of 30 is removed from the delta and 30 is credited to the running total.
    // That credit balances a loss booked earlier; none was booked here, so the total stands at 30.
    // The win of 20 is doubled to 40, with the extra 20 kept as the bonus.
    EXPECT_EQ(deltas[0], 0);
    EXPECT_EQ(h.table.GetMemberBonus(0), -30);
    EXPECT_EQ(h.table.GetScoreTotal(0), 30);
    EXPECT_EQ(deltas[1], 40);
    EXPECT_EQ(h.table.GetMemberBonus(1), 20);
    EXPECT_EQ(h.table.GetLastScoreDelta(1), 40);
    EXPECT_EQ(deltas[2], -30) << "not a member";
    int32_t ids[MAX_CHAIRS] = {};
    int32_t amounts[MAX_CHAIRS] = {};
    EXPECT_EQ(h.table.GetLossReductions(ids, amounts), 1);
    EXPECT_EQ(ids[0], 100);
    EXPECT_EQ(amounts[1], 20);
    EXPECT_EQ(amounts[2], 0);

    // Only exactly 1 switches the member features on; a change of the file
    // is seen at the next call.
    ini.Write("[memberfunction]\r\nopenfunction=2\r\ncheckinopen=0\r\n");
    EXPECT_EQ(h.table.IsLossReductionEnabled(), 0);
    EXPECT_EQ(h.table.IsCheckInOn(), 0);
    EXPECT_EQ(h.table.GetLossReductions(ids, amounts), 0);
}

TEST(GameFlow, MissingSettingsFileReadsAsOff)
{
    CCardGameRules rules;
    rules.SetServerIniPath("no-such-folder/Vornsvr.ini");
    // One sum stands for six settings: as none of them is expected to be negative, a total of 0
    // means that each of them read as off.
    EXPECT_EQ(rules.IsLossReductionEnabled() + rules.IsDoubleScoreOn() + rules.IsWaiveLossOn()
                  + rules.IsCheckInOn() + rules.GetDoubleScoreChance() + rules.NeedWriteInfo(),
              0);
}

// Plays a set-mode round to a pattern of 0, 1, 2 with the given totals.
void FinishRound(RulesHarness& h, int t0, int t1)
{
    // The fatal assertions of the test library compile only in functions returning void, which is
    // why the start is checked here and not in the helper that returns the flags.
    ASSERT_EQ(h.Start(), START_OK);
    FinishWithTotals(h.table, t0, t1);
}

TEST(GameFlow, RoundEndKeepsTheSetAndItsLeaderAndWaitsForReadiness)
{
    RulesHarness h;
    for (int c = 0; c < 4; ++c)
        h.table.GetSeatUser(c)->level = 5;
    FinishRound(h, 100, 200);
    CTestRules& t = h.table;
    ASSERT_FALSE(t.GetResultFlagsValue() & RF_GAME_OVER);
    std::vector<uint8_t> result(GAME_RESULT_INFO_SIZE);
    ASSERT_TRUE(t.SettleRound(result.data(), GAME_RESULT_INFO_SIZE, 1, 0, LevelNameMap()));
    // The level is reported in the record although nothing changes on the seat, since 100 to 200
    // is far from ending the set.
    EXPECT_EQ(At(result, GRI_LEVELS), 5);
    EXPECT_EQ(t.GetSeatUser(2)->level, 5) << "a round within a set leaves the levels";
    EXPECT_EQ(At(result, GRI_GAME_OVER), 0);
    const int sets = t.GetSetNumber();
    // The first call closes the round and the second finds nothing to close. Without that guard a
    // repeated call would advance the round number again.
    EXPECT_EQ(t.EndRound(result.data(), GAME_RESULT_INFO_SIZE), 1);
    EXPECT_EQ(t.EndRound(result.data(), GAME_RESULT_INFO_SIZE), 0) << "the round has ended already";
    EXPECT_EQ(t.GetSetNumber(), sets);
    EXPECT_EQ(t.GetRoundNumber(), 2);
    EXPECT_EQ(t.GetFirstDealChair(), 0);
    EXPECT_EQ(t.GetFirstPlayer(), 0);
    EXPECT_EQ(t.GetTeamTotal(1), 200);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FALSE(t.IsIdle());
    EXPECT_TRUE(t.GetStatus() & TS_WAITING_READY);

    // Waiting for readiness: the asking chair before the time, then the
    // first chair that is not ready, and the asking chair once all are.
    EXPECT_EQ(t.CheckTurnTimeout(2, 10), 2);
    // The clock counts milliseconds, so 10000 is exactly the limit of 10 seconds, and while
    // waiting for readiness that already counts as late. Chair 0 has reported ready, so chair 1 is
    // the first one named.
    h.clock.Advance(10000);
    t.SetChairReady(0);
    EXPECT_EQ(t.CheckTurnTimeout(2, 10), 1);
    for (int c = 1; c < 4; ++c)
        t.SetChairReady(c);
    EXPECT_EQ(t.CheckTurnTimeout(2, 10), 2);

    // The next round is dealt from and led by the first finisher.
    ASSERT_EQ(h.Start(), START_OK);
    EXPECT_EQ(t.GetFirstDealChair(), 0);
    EXPECT_EQ(t.GetCurrentChair(), 0);
    EXPECT_EQ(t.CheckTurnTimeout(3, 30), 3) << "nobody late: the asking chair";
    // One millisecond past 30 seconds makes the current chair late at a limit of 30 but not at 31.
    // The answer 0 to chair 0 says nothing by itself, as a chair gets its own number back when
    // nobody is late.
    h.clock.Advance(30001);
    EXPECT_EQ(t.CheckTurnTimeout(0, 30), 0) << "the current chair asking about itself";
    EXPECT_EQ(t.CheckTurnTimeout(3, 30), 0) << "another chair sees the current chair late";
    EXPECT_EQ(t.CheckTurnTimeout(3, 31), 3);
}

TEST(GameFlow, GameOverSettlesOnceAndCountsTheSet)
{
    RulesHarness h;
    FinishRound(h, 990, 1010);
    CTestRules& t = h.table;
    ASSERT_TRUE(t.GetResultFlagsValue() & RF_GAME_OVER);
    std::vector<uint8_t> first(GAME_RESULT_INFO_SIZE);
    ASSERT_TRUE(t.SettleRound(first.data(), GAME_RESULT_INFO_SIZE, 0, 0, LevelNameMap()));
    const int total = t.GetScoreTotal(1);
    EXPECT_EQ(total, 100);
    EXPECT_EQ(t.GetSeatUser(1)->score, 600);
    // Each viewer asks for the result separately, but the scores may move only once. Identical
    // records and an unchanged total show that later calls repeat the first settlement.
    for (int viewer = 1; viewer < 4; ++viewer)
    {
        std::vector<uint8_t> again(GAME_RESULT_INFO_SIZE);
        ASSERT_TRUE(t.SettleRound(again.data(), GAME_RESULT_INFO_SIZE, viewer, 0, LevelNameMap()));
        EXPECT_EQ(again, first) << "viewer " << viewer;
    }
    EXPECT_EQ(t.GetScoreTotal(1), total) << "no total grown per viewer";
    EXPECT_EQ(t.GetSeatUser(1)->score, 600);
    EXPECT_EQ(At(first, GRI_SCORE_DELTAS + 4), 100);
    EXPECT_EQ(At(first, GRI_GAME_OVER), 0) << "the game-over word is the round record's";
    // Chairs 0, 1 and 2 have finished, so chair 3 alone still holds cards and the second holder
    // entry stays empty.
    EXPECT_EQ(At(first, GRI_HOLDER_A), 3);
    EXPECT_EQ(At(first, GRI_HOLDER_B), NO_CHAIR);
    EXPECT_EQ(At(first, GRI_FINISH_COUNT), 3);

    t.EndRound(first.data(), GAME_RESULT_INFO_SIZE);
    EXPECT_EQ(t.GetSetNumber(), 1) << "the table's set number stays 1 from the first game on";
    // The set counter moves on to 2 and the round number and team totals return to 0, so the next
    // start opens a new set. After a round within a set they are kept.
    EXPECT_EQ(t.GetSetCounter(), 2);
    EXPECT_EQ(t.GetRoundNumber(), 0);
    EXPECT_EQ(t.GetTeamTotal(0) + t.GetTeamTotal(1), 0);
    EXPECT_TRUE(t.IsIdle());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_FALSE(t.GetStatus() & TS_WAITING_READY);
}

// Deposit play on: the game-over settlement moves silver by the base deposit
// times the multiplier, takes the fee on each win and applies both.
TEST(GameFlow, GameOverSettlesDepositsWithDepositPlay)
{
    RulesHarness h(7, CF_DEPOSIT_PLAY);
    CTestRules& t = h.table;
    StartValues v = OpenStart();
    v.baseScoreArg = 10;
    v.baseDepositArg = 1;
    v.minDeposit = 1000;
    v.feeMode = 6;
    v.feeBase = 1;
    int chair = 77;
    ASSERT_EQ(t.StartGameEx(&chair, v), START_OK);
    // Lowest deposit 5000: 1 x 2^5 x (table value -1 / 10 + 1).
    EXPECT_EQ(t.GetBaseDepositValue(), 32);
    FinishWithTotals(t, 990, 1010);
    std::vector<uint8_t> result(GAME_RESULT_INFO_SIZE);
    ASSERT_TRUE(t.SettleRound(result.data(), GAME_RESULT_INFO_SIZE, 0, 0, LevelNameMap()));
    EXPECT_EQ(At(result, GRI_MULTIPLIER), 10);
    EXPECT_EQ(At(result, GRI_BASE_DEPOSIT), 32);
    for (int c = 0; c < 4; ++c)
    {
        SCOPED_TRACE(c);
        const bool won = (c & 1) == 1;
        // A win of 320 pays 1 x 3 hundreds.
        EXPECT_EQ(At(result, GRI_DEPOSIT_DELTAS + 4 * c), won ? 317 : -320);
        EXPECT_EQ(At(result, GRI_FEES + 4 * c), won ? 3 : 0);
        EXPECT_EQ(At(result, GRI_SCORE_DELTAS + 4 * c), won ? 100 : -100);
        EXPECT_EQ(t.GetSeatUser(c)->deposit, won ? 5317 : 4680);
    }
}

TEST(GameFlow, OneRoundModeCountsSetsAgainstTheTableLimit)
{
    RulesHarness h(7, CF_ROUND_IS_GAME);
    ASSERT_EQ(h.Start(1), START_OK);
    CTestRules& t = h.table;
    t.EmptyHand(1);
    t.OnChairDone(1);
    t.EmptyHand(3);
    // Partners 1 and 3 finish first and second, which ends the round; in the one-round mode that
    // is also the end of the game.
    ASSERT_TRUE(t.OnChairDone(3) & RF_GAME_OVER);
    std::vector<uint8_t> result(GAME_RESULT_INFO_SIZE);
    ASSERT_TRUE(t.SettleRound(result.data(), GAME_RESULT_INFO_SIZE, 0, 0, LevelNameMap()));
    EXPECT_EQ(At(result, GRI_MULTIPLIER), 4);
    EXPECT_EQ(At(result, GRI_GAME_OVER), 0);
    t.EndRound(result.data(), GAME_RESULT_INFO_SIZE);
    EXPECT_EQ(t.GetSetCounter(), 2) << "each game of the one-round mode is a set of its own";
    EXPECT_EQ(t.GetSetNumber(), 1);
    EXPECT_EQ(t.GetRoundNumber(), 0);
    EXPECT_FALSE(t.IsPlaying());
    // The limit is compared with the set counter, now 2: a limit of 1 refuses the start and a
    // limit of 2 still allows it, so the set with the limit's own number may be played.
    EXPECT_EQ(h.Start(1), ERR_START_TABLE_GAMES);
    EXPECT_EQ(h.Start(2), START_OK);
    std::vector<uint8_t> start(GAME_START_INFO_SIZE);
    ASSERT_TRUE(t.FillGameStartInfo(start.data(), GAME_START_INFO_SIZE, 0, 0));
    EXPECT_EQ(At(start, GSI_SET_COUNTER), 2);
    EXPECT_EQ(At(start, GSI_ROUND_NUMBER), 1);
}

// A result asked for before game over is the round's: it settles nothing,
// keeps nothing, and the game-over settlement comes out whole afterwards.
TEST(GameFlow, ResultBeforeGameOverLeavesTheSettlementWhole)
{
    RulesHarness h;
    ASSERT_EQ(h.Start(), START_OK);
    // Asked for while all hands are still full. Had this empty result been kept as the settlement,
    // the call after game over would return zeros again and the 100 points would never be booked.
    std::vector<uint8_t> early(GAME_RESULT_INFO_SIZE);
    ASSERT_TRUE(h.table.FillGameResult(early.data(), GAME_RESULT_INFO_SIZE, 0));
    EXPECT_EQ(At(early, GRI_SCORE_DELTAS + 4), 0);
    EXPECT_EQ(At(early, GRI_FINISH_COUNT), 0);
    EXPECT_EQ(h.table.GetScoreTotal(1), 0);

    FinishWithTotals(h.table, 990, 1010);
    ASSERT_TRUE(h.table.GetResultFlagsValue() & RF_GAME_OVER);
    std::vector<uint8_t> settled(GAME_RESULT_INFO_SIZE);
    ASSERT_TRUE(h.table.FillGameResult(settled.data(), GAME_RESULT_INFO_SIZE, 0));
    EXPECT_EQ(At(settled, GRI_SCORE_DELTAS + 4), 100);
    EXPECT_EQ(At(settled, GRI_FINISH_COUNT), 3);
    EXPECT_EQ(At(settled, GRI_MULTIPLIER), 10);
    EXPECT_EQ(h.table.GetScoreTotal(1), 100);
}

TEST(GameFlow, FullResetRestoresSetOverAndAtomMode)
{
    RulesHarness h(7, CF_ATOMS_BY_COUNT);
    ASSERT_EQ(h.Start(), START_OK);
    EXPECT_EQ(h.table.GetAtomMode(), ATOMS_BY_COUNT);
    EXPECT_FALSE(h.table.IsSetOver());
    // The full reset drops the counting mode that the table was created with and goes back to
    // comparing atoms by suit, and it marks the set as over although a game was running.
    h.table.Reset(1);
    EXPECT_EQ(h.table.GetAtomMode(), ATOMS_BY_SUIT);
    EXPECT_TRUE(h.table.IsSetOver());
    EXPECT_EQ(h.table.GetSetCounter(), 1);
    EXPECT_EQ(h.table.GetRoundNumber(), 0);
}

TEST(GameFlow, RecordFillsCheckSizeAndViewerAndShowHands)
{
    RulesHarness h;
    ASSERT_EQ(h.Start(), START_OK);
    CTestRules& t = h.table;
    // Eight spare bytes filled with 0xEE show how far a fill writes: the last of them must become
    // 0 when the larger size is passed.
    std::vector<uint8_t> table(GAME_TABLE_INFO_SIZE + 8, 0xEE);
    // A buffer one byte short is refused, and so is a viewer outside chairs 0 to 3, on either
    // side.
    EXPECT_EQ(t.FillGameTableInfo(table.data(), GAME_TABLE_INFO_SIZE - 1, 0, 0), 0);
    EXPECT_EQ(t.FillGameTableInfo(table.data(), GAME_TABLE_INFO_SIZE, 4, 0), 0);
    EXPECT_EQ(t.FillGameTableInfo(table.data(), GAME_TABLE_INFO_SIZE, -1, 0), 0);
    std::vector<uint8_t> start(GAME_START_INFO_SIZE);
    EXPECT_EQ(t.FillGameStartInfo(start.data(), GAME_START_INFO_SIZE - 1, 0, 0), 0);
    std::vector<uint8_t> result(GAME_RESULT_INFO_SIZE);
    EXPECT_EQ(t.FillGameResult(result.data(), GAME_RESULT_INFO_SIZE - 1, 0), 0);
    EXPECT_EQ(t.FillGameResult(result.data(), GAME_RESULT_INFO_SIZE, 7), 0);

    // The viewer out of cards sees the partner's hand in the table record,
    // never in the start record.
    t.EmptyHand(1);
    t.OnChairDone(1);
    ASSERT_EQ(t.FillGameTableInfo(table.data(), static_cast<int>(table.size()), 1, 0), 1);
    EXPECT_EQ(table[GAME_TABLE_INFO_SIZE + 7], 0) << "the whole buffer zeroed first";
    GameTableInfo info;
    std::string error;
    ASSERT_TRUE(ReadGameTableInfo(table.data(), GAME_TABLE_INFO_SIZE, &info, &error)) << error;
    EXPECT_EQ(info.hand[0], NO_CARD);
    EXPECT_EQ(CountCards(info.partnerHand, HAND_LIST_SIZE), t.GetChairCardCount(3));
    EXPECT_EQ(info.cardsHeld[1], 0);
    EXPECT_EQ(info.finishOrder[0], 1);
    EXPECT_EQ(info.setCounter, 1);
    // The last argument set to 1 hides the hands, so even a viewer who has run out of cards no
    // longer gets the partner's.
    ASSERT_EQ(t.FillGameTableInfo(table.data(), GAME_TABLE_INFO_SIZE, 1, 1), 1);
    ASSERT_TRUE(ReadGameTableInfo(table.data(), GAME_TABLE_INFO_SIZE, &info, &error));
    EXPECT_EQ(CountCards(info.partnerHand, HAND_LIST_SIZE), 0) << "hands hidden";

    ASSERT_EQ(t.FillGameStartInfo(start.data(), GAME_START_INFO_SIZE, 0, 0), 1);
    GameStartInfo s;
    ASSERT_TRUE(ReadGameStartInfo(start.data(), GAME_START_INFO_SIZE, &s, &error));
    EXPECT_EQ(CountCards(s.hand, HAND_LIST_SIZE), t.GetChairCardCount(0));
    EXPECT_EQ(CountCards(s.partnerHand, HAND_LIST_SIZE), 0);
    // With the flag on every chair the start record does carry the partner's hand: viewer 0 still
    // holds cards and now also receives those of chair 2.
    for (int c = 0; c < 4; ++c)
        t.SetChairFlags(c, CF_SHOW_PARTNER_HAND);
    ASSERT_EQ(t.FillGameStartInfo(start.data(), GAME_START_INFO_SIZE, 0, 0), 1);
    ASSERT_TRUE(ReadGameStartInfo(start.data(), GAME_START_INFO_SIZE, &s, &error));
    EXPECT_EQ(CountCards(s.partnerHand, HAND_LIST_SIZE), t.GetChairCardCount(2));
}

} // namespace
