/*
 * Plays rounds on a table of four seated users and checks the result record against the users'
 * scores and silver. SettledTable seats the users and starts the game, and the deposits passed to
 * it decide the base deposit value. Where a test wants wins and losses, it sets units per chair
 * before calling SettleRound or FillGameResult, since stakes are units times a base value.
 * SettleRound fills the record and also changes the users unless the round is discarded. Further
 * tests pass a filled record on to the winner check, the round report, the stored result and the
 * level titles.
 */
#include "rules/base_table.h"
#include "rules/levels.h"
#include "rules/settlement.h"
#include "rules/settlement_records.h"
#include "tests/rules/table_fixture.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

// A table whose members' losses may be reduced.
class CReducingTable : public CBaseTable
{
public:
    int IsLossReductionEnabled() override { return 1; }
};

// The table type is a parameter so that a derived table can be settled from the same setup. The
// deposits list must hold four entries, because the constructor reads indexes 0 to 3 without a
// check.
template <class Table>
struct SettledTable
{
    explicit SettledTable(std::vector<int> deposits, int feeMode = 0)
        : h(11)
    {
        for (int c = 0; c < 4; ++c)
        {
            // The checks here are EXPECT and not ASSERT, because ASSERT returns from the function
            // and cannot be used in a constructor.
            EXPECT_TRUE(h.table.SeatUser(c, MakeUser(100 + c, 500, deposits[c])));
            h.table.SetChairFlags(c, CF_DEPOSIT_PLAY);
        }
        StartValues v = OpenStart();
        v.baseDepositArg = 10;
        // The default mode 0 charges nothing: the tests that leave it out expect deltas without
        // fees.
        v.feeMode = feeMode;
        v.feeBase = 1;
        v.feeValue = 30;
        v.serviceFeeRate = 100;
        v.serviceFeeThreshold = 1;
        int chair = 0;
        // Starting comes last, after the seats and chair flags are in place. Silver of 5000 at the
        // poorest seat gives a base deposit of 320, silver of 200 gives 20.
        EXPECT_EQ(h.table.StartGame(&chair, v), START_OK);
    }

    // Summed before and after a settlement, this shows whether silver was created or lost across
    // the table, whichever chairs it moved between.
    int64_t TableSilver()
    {
        int64_t sum = 0;
        for (int c = 0; c < 4; ++c)
            sum += h.table.GetSeatUser(c)->deposit;
        return sum;
    }

    TableHarness<Table> h;
    // Sized to exactly RESULT_BASE_SIZE, the length the tests pass along with it; a shorter length
    // is refused by SettleRound.
    std::vector<uint8_t> result = std::vector<uint8_t>(RESULT_BASE_SIZE, 0);
};

// Per-chair fields are runs of 32-bit values, so chair 1 of RESULT_FEES lies 4 bytes after chair
// 0. The default chair 0 also serves fields with a single value, such as RESULT_BANKER.
int32_t R(const std::vector<uint8_t>& record, int offset, int chair = 0)
{
    return At(record, static_cast<size_t>(offset + 4 * chair));
}

TEST(SettlementTable, FeesOnWinsLeaveTheTableShortByTheFees)
{
    SettledTable<CBaseTable> s({5000, 5000, 8000, 9000}, FEE_MODE_ON_WINS);
    CBaseTable& t = s.h.table;
    ASSERT_EQ(t.GetBaseDepositValue(), 320);   // 10 x 2^5
    // Three units at a base of 320 make a stake of 960 in silver. The same units at a base score
    // of 12 move a score by 36, from 500 to 536.
    const int units[] = {-3, 3, -3, 3};
    for (int c = 0; c < 4; ++c)
        t.SetResultUnits(c, units[c]);
    // Scores of 500 give a base score of 12; the winners' 536 is level 6.
    LevelNameMap names;
    names[6].value = 6;
    std::snprintf(names[6].title, sizeof names[6].title, "%s", "Level six");
    // Taken before SettleRound, which changes the users' deposits in place.
    const int64_t before = s.TableSilver();
    ASSERT_EQ(t.SettleRound(s.result.data(), RESULT_BASE_SIZE, 1, 0, names), 1);

    EXPECT_EQ(R(s.result, RESULT_BASE_DEPOSIT), 320);
    EXPECT_EQ(R(s.result, RESULT_DEPOSIT_STAKES, 1), 960);
    EXPECT_EQ(R(s.result, RESULT_SCORE_STAKES, 1), 3 * t.GetBaseScoreValue());
    // A win of 960: 9 x 1, under the cap of 45.
    EXPECT_EQ(R(s.result, RESULT_FEES, 1), 9);
    // The winner's delta is net of the fee, 960 - 9 = 951, while the loser pays the full 960. The
    // stake field keeps the gross 960.
    EXPECT_EQ(R(s.result, RESULT_DEPOSIT_DELTAS, 1), 951);
    EXPECT_EQ(R(s.result, RESULT_DEPOSIT_DELTAS, 0), -960);
    EXPECT_EQ(t.GetSeatUser(1)->deposit, 5951);
    // Two winners pay 9 each, and nobody at the table receives those 18.
    EXPECT_EQ(s.TableSilver(), before - 18);
    EXPECT_EQ(R(s.result, RESULT_LEVELS, 1), t.GetSeatUser(1)->level);
    EXPECT_EQ(R(s.result, RESULT_NEXT_BASE_DEPOSIT), t.ComputeBaseDeposit(10));
    EXPECT_EQ(R(s.result, RESULT_LEVELS, 1), 6);
    // Titles take 16 bytes per chair, so the title of chair 1 starts 16 bytes into the block.
    EXPECT_STREQ(reinterpret_cast<const char*>(s.result.data() + RESULT_TITLES + 16), "Level six");
}

// Random deposits and units check one invariant: silver after equals silver before minus the fees
// in the record. No deposit and no fee may go negative, even when a loser cannot cover the stake.
TEST(SettlementTable, PropertyTheTableChangesByExactlyTheFees)
{
    std::mt19937 gen(3);
    const int modes[] = {0, FEE_MODE_FIXED, FEE_MODE_ON_WINS, FEE_MODE_SERVICE_FIXED,
                         FEE_MODE_SERVICE_POOREST, FEE_MODE_SERVICE_EACH};
    // The index modulo 6 gives each fee mode 50 of the 300 rounds. The fixed generator seed
    // repeats the same rounds on every run.
    for (int round = 0; round < 300; ++round)
    {
        SCOPED_TRACE(round);
        std::vector<int> deposits(4);
        for (int& d : deposits)
            d = static_cast<int>(gen() % 20000);
        SettledTable<CBaseTable> s(deposits, modes[round % 6]);
        CBaseTable& t = s.h.table;
        // Zero-sum units.
        const int a = static_cast<int>(gen() % 7) - 3;
        const int b = static_cast<int>(gen() % 7) - 3;
        // Opposite chairs cancel out: a = 2 and b = -3 give 2, -3, -2, 3. Without a zero sum the
        // silver deltas would be refused and the property would hold trivially.
        const int units[] = {a, b, -a, -b};
        for (int c = 0; c < 4; ++c)
            t.SetResultUnits(c, units[c]);
        const int64_t before = s.TableSilver();
        ASSERT_EQ(t.SettleRound(s.result.data(), RESULT_BASE_SIZE, 0, 0, LevelNameMap()), 1);
        int64_t fees = 0;
        for (int c = 0; c < 4; ++c)
        {
            fees += R(s.result, RESULT_FEES, c);
            ASSERT_GE(t.GetSeatUser(c)->deposit, 0);
            ASSERT_GE(R(s.result, RESULT_FEES, c), 0);
        }
        ASSERT_EQ(s.TableSilver(), before - fees);
    }
}

TEST(SettlementTable, PoorLosersAreClampedAndWinnersGiveBack)
{
    SettledTable<CBaseTable> s({200, 9000, 9000, 9000});
    CBaseTable& t = s.h.table;
    const int base = t.GetBaseDepositValue();
    ASSERT_EQ(base, 20);   // the poorest has 200: 10 x 2^1
    // At a base of 20 the silver stakes are -400, 400, -100 and 100, which sum to zero before any
    // clamping.
    const int units[] = {-20, 20, -5, 5};
    for (int c = 0; c < 4; ++c)
        t.SetResultUnits(c, units[c]);
    const int64_t before = s.TableSilver();
    ASSERT_EQ(t.SettleRound(s.result.data(), RESULT_BASE_SIZE, 0, 0, LevelNameMap()), 1);
    // Chair 0 loses only the poorest balance, 200 of 400; the winners give
    // back 200 in proportion to their wins (400 and 100).
    EXPECT_EQ(R(s.result, RESULT_DEPOSIT_DELTAS, 0), -200);
    // Chair 1 gives back 200 x 400 / 500 = 160 and keeps 240. Chair 3 gives back 200 x 100 / 500 =
    // 40 and keeps 60. The deltas -200, 240, -100 and 60 sum to zero again.
    EXPECT_EQ(R(s.result, RESULT_DEPOSIT_DELTAS, 1), 240);
    EXPECT_EQ(R(s.result, RESULT_DEPOSIT_DELTAS, 2), -100);
    EXPECT_EQ(R(s.result, RESULT_DEPOSIT_DELTAS, 3), 60);
    EXPECT_EQ(t.GetSeatUser(0)->deposit, 0);
    EXPECT_EQ(s.TableSilver(), before);
}

TEST(SettlementTable, CreatedSilverIsRefused)
{
    SettledTable<CBaseTable> s({5000, 5000, 5000, 5000});
    CBaseTable& t = s.h.table;
    // The units set here sum to +2, so paying them at a base of 320 would create 640 silver.
    t.SetResultUnits(0, 2);
    t.SetResultUnits(1, 1);
    t.SetResultUnits(2, -1);
    const int scoreBefore = t.GetSeatUser(0)->score;
    ASSERT_EQ(t.SettleRound(s.result.data(), RESULT_BASE_SIZE, 0, 0, LevelNameMap()), 1);
    for (int c = 0; c < 4; ++c)
    {
        EXPECT_EQ(R(s.result, RESULT_DEPOSIT_DELTAS, c), 0);
        EXPECT_EQ(t.GetSeatUser(c)->deposit, 5000);
    }
    // Only the silver side is dropped. Scores need not balance, so chair 0 still gains its two
    // units.
    EXPECT_EQ(t.GetSeatUser(0)->score, scoreBefore + 2 * t.GetBaseScoreValue());
}

TEST(SettlementTable, DiscardKeepsTheUsers)
{
    SettledTable<CBaseTable> s({5000, 5000, 5000, 5000});
    CBaseTable& t = s.h.table;
    t.SetResultUnits(0, 1);
    t.SetResultUnits(1, -1);
    // The last flag before the names discards the round: the call still succeeds and fills the
    // record, but with zero deltas, and the users keep score and silver.
    ASSERT_EQ(t.SettleRound(s.result.data(), RESULT_BASE_SIZE, 0, 1, LevelNameMap()), 1);
    EXPECT_EQ(R(s.result, RESULT_SCORE_DELTAS, 0), 0);
    EXPECT_EQ(t.GetSeatUser(0)->score, 500);
    EXPECT_EQ(t.GetSeatUser(0)->deposit, 5000);
    EXPECT_EQ(t.SettleRound(s.result.data(), 100, 0, 0, LevelNameMap()), 0);   // too short
}

TEST(SettlementTable, WinnerFlags)
{
    SettledTable<CBaseTable> s({5000, 5000, 5000, 5000});
    CBaseTable& t = s.h.table;
    std::vector<uint8_t>& r = s.result;
    // Filling first puts the banker's chair into the record. The flags are then overwritten by
    // hand, so that each outcome can be tried on the same record.
    t.FillGameResult(r.data(), RESULT_BASE_SIZE, 0);
    const int banker = R(r, RESULT_BANKER);
    const int other = (banker + 1) % 4;   // every chair its own team here
    PutInt32LE(r.data() + RESULT_FLAGS, RF_BANKER_WINS);
    EXPECT_EQ(t.IsWinner(r.data(), RESULT_BASE_SIZE, banker), 1);
    EXPECT_EQ(t.IsWinner(r.data(), RESULT_BASE_SIZE, other), 0);
    // With the banker beaten, a chair outside the banker's team wins. A draw and a chair number
    // off the table both give 0.
    PutInt32LE(r.data() + RESULT_FLAGS, RF_BANKER_LOSES_MARKED);
    EXPECT_EQ(t.IsWinner(r.data(), RESULT_BASE_SIZE, other), 1);
    PutInt32LE(r.data() + RESULT_FLAGS, RF_DRAW);
    EXPECT_EQ(t.IsWinner(r.data(), RESULT_BASE_SIZE, other), 0);
    EXPECT_EQ(t.IsWinner(r.data(), RESULT_BASE_SIZE, 9), 0);
    EXPECT_EQ(t.SetBankerLost(1), RF_BANKER_LOSES_MARKED);
    EXPECT_EQ(t.SetBankerLost(0), RF_BANKER_LOSES);
    EXPECT_EQ(t.SetRoundDrawn(), RF_DRAW);
    // The return value tells whether the increment was accepted, not the new count.
    EXPECT_EQ(t.IncrementChairCounter(2), 1);
    EXPECT_EQ(t.IncrementChairCounter(2), 1);
    EXPECT_EQ(t.IncrementChairCounter(2), 1);
    EXPECT_EQ(t.IncrementChairCounter(2), 0);   // the limit is 3
}

TEST(SettlementTable, RoundReportAndStoredResult)
{
    SettledTable<CBaseTable> s({5000, 5000, 5000, 5000});
    CBaseTable& t = s.h.table;
    t.SetResultUnits(0, 1);
    t.SetResultUnits(3, -1);
    // The clock has to move before the round is settled and reported, so that the entries carry
    // 125000 ms as 125 seconds and 2 whole minutes.
    s.h.clock.Advance(125000);   // 2 minutes 5 seconds into the game
    ASSERT_EQ(t.SettleRound(s.result.data(), RESULT_BASE_SIZE, 0, 1, LevelNameMap()), 1);
    std::vector<uint8_t> header(REPORT_HEADER_SIZE), entries(4 * REPORT_ENTRY_SIZE);
    // The discarded result has no deltas: every entry is a draw.
    ASSERT_EQ(t.FillRoundHeader(s.result.data(), RESULT_BASE_SIZE, 77, header.data(), REPORT_HEADER_SIZE,
                                entries.data(), static_cast<int>(entries.size())), 1);
    EXPECT_EQ(R(header, REPORT_CHAIR_COUNT), 4);
    EXPECT_EQ(R(header, REPORT_VALUE), 77);
    EXPECT_EQ(R(header, REPORT_FLAGS), 0);
    // Entries follow each other in chair order, so chair 3 starts after three whole entries.
    const size_t e3 = 3 * REPORT_ENTRY_SIZE;
    EXPECT_EQ(At(entries, e3 + ENTRY_USER_ID), 103);
    EXPECT_EQ(At(entries, e3 + ENTRY_CHAIR), 3);
    EXPECT_EQ(At(entries, e3 + ENTRY_VALUE), 77);
    EXPECT_EQ(At(entries, e3 + ENTRY_ONLINE_SECONDS), 125);
    EXPECT_EQ(At(entries, e3 + ENTRY_ONLINE_MINUTES), 2);
    EXPECT_EQ(At(entries, e3 + ENTRY_DRAWN), 1);
    EXPECT_EQ(At(entries, e3 + ENTRY_ONE), 1);
    t.AddOnlineMinutes(entries.data(), static_cast<int>(entries.size()));
    EXPECT_EQ(t.GetSeatUser(3)->onlineMinutes, 2);

    // Applying the report as the stored result.
    EXPECT_EQ(t.ApplyStoredResult(header.data(), REPORT_HEADER_SIZE, LevelNameMap()), 0);   // none stored
    // The report is applied onto a stored result, so one has to be set first.
    t.SetStoredResult(s.result.data(), RESULT_BASE_SIZE);
    std::vector<uint8_t> report(header);
    // ApplyStoredResult takes header and entries as one block, with the entries directly behind
    // the header.
    report.insert(report.end(), entries.begin(), entries.end());
    PutInt32LE(report.data() + REPORT_HEADER_SIZE + e3 + ENTRY_SCORE_DELTA, -40);
    PutInt32LE(report.data() + REPORT_HEADER_SIZE + e3 + ENTRY_DEPOSIT_DELTA, -400);
    std::vector<uint8_t> wrongChairs(report);
    PutInt32LE(wrongChairs.data() + REPORT_CHAIR_COUNT, 3);
    // A chair count that differs from the table's, or a block too short for its entries, is
    // refused before any user changes; the score of 500 below confirms it.
    EXPECT_EQ(t.ApplyStoredResult(wrongChairs.data(), static_cast<int>(wrongChairs.size()), LevelNameMap()), 0);
    EXPECT_EQ(t.ApplyStoredResult(report.data(), REPORT_HEADER_SIZE + 100, LevelNameMap()), 0);   // short
    EXPECT_EQ(t.GetSeatUser(3)->score, 500);
    ASSERT_EQ(t.ApplyStoredResult(report.data(), static_cast<int>(report.size()), LevelNameMap()), 1);
    // The deltas written into entry 3 are applied to the user: 500 - 40 = 460 and 5000 - 400 =
    // 4600. The level in the stored record is worked out again from the new score.
    EXPECT_EQ(t.GetSeatUser(3)->score, 460);
    EXPECT_EQ(t.GetSeatUser(3)->deposit, 4600);
    EXPECT_EQ(R(t.GetStoredResult(), RESULT_LEVELS, 3), ComputeLevel(460, 1));
}

TEST(SettlementTable, MembersLossesMayBeReduced)
{
    SettledTable<CReducingTable> s({5000, 5000, 5000, 5000});
    CReducingTable& t = s.h.table;
    t.GetSeatUser(1)->flags = USER_FLAG_MEMBER;
    t.GetSeatUser(3)->flags = USER_FLAG_MEMBER;
    t.SetResultUnits(0, 50);
    t.SetResultUnits(1, -50);
    t.SetResultUnits(2, 50);
    t.SetResultUnits(3, -50);
    int reductions = 0;
    // A reduction depends on chance, so the record is filled up to 40 times until one appears. The
    // loop stops there, leaving that reduction for the queries below.
    for (int round = 0; round < 40 && reductions == 0; ++round)
    {
        ASSERT_EQ(t.FillGameResult(s.result.data(), RESULT_BASE_SIZE, 0), 1);
        const int stake = R(s.result, RESULT_SCORE_STAKES, 1);
        for (int c : {1, 3})
        {
            const int delta = R(s.result, RESULT_SCORE_DELTAS, c);
            // A loss may shrink but never turn into a gain. With a stake of -600, a delta of -400
            // would be a reduction of 200, which is delta minus stake.
            EXPECT_GE(delta, stake);
            EXPECT_LE(delta, 0);
            EXPECT_EQ(t.GetLossReduction(c), delta - stake);
            reductions += delta != stake;
        }
        // The winner still gets the full stake, so the reduction is not taken from the winning
        // side.
        EXPECT_EQ(R(s.result, RESULT_SCORE_DELTAS, 0), R(s.result, RESULT_SCORE_STAKES, 0));
    }
    EXPECT_GT(reductions, 0);
    int32_t ids[MAX_CHAIRS] = {}, amounts[MAX_CHAIRS] = {};
    EXPECT_EQ(t.GetLossReductions(ids, amounts), 1);
    int chance = 0, weights[4] = {}, percents[4] = {};
    t.GetLossReductionTable(&chance, weights, percents, 4);
    EXPECT_EQ(chance, 55);
    EXPECT_EQ(weights[0], 84);
    EXPECT_EQ(percents[2], 100);
    // The base class without the override reports no reductions.
    CBaseTable plain;
    EXPECT_EQ(plain.GetLossReductions(ids, amounts), 0);
}

TEST(SettlementTable, LongTitlesAreCutBetweenCharacters)
{
    SettledTable<CBaseTable> s({5000, 5000, 5000, 5000});
    CBaseTable& t = s.h.table;
    ASSERT_EQ(t.FillGameResult(s.result.data(), RESULT_BASE_SIZE, 0), 1);
    LevelNameMap names;
    // No units are set and all four users have a score of 500, so one entry in the map is enough
    // for every chair's title.
    const int level = R(s.result, RESULT_LEVELS, 0);
    // "A" and nine double-byte characters: 19 bytes, cut to 15.
    std::snprintf(names[level].title, sizeof names[level].title, "%s",
                  "A\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3");
    EXPECT_EQ(t.FillLevelNames(s.result.data(), RESULT_BASE_SIZE, names), 4);
    // A 16-byte slot leaves 15 bytes before the terminator: "A" and seven whole double-byte
    // characters, 1 + 7 x 2 = 15.
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(s.result.data() + RESULT_TITLES)), 15u);
    t.SetChairFlags2(2, CF2_HIDE_LEVEL_TITLES);
    // Hiding titles on one chair lowers the count from 4 to 1, not to 3.
    EXPECT_EQ(t.FillLevelNames(s.result.data(), RESULT_BASE_SIZE, names), 1);
}

}
