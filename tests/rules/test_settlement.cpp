#include "rules/settlement.h"

#include "rules/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Chairs = std::vector<int32_t>;

TEST(Settlement, ScoreAndDepositBasesOfTheLowestBalance)
{
    const int32_t scores[4] = {500, 9, 30, 100};
    EXPECT_EQ(ComputeScoreBase(scores, 4, 1), 1) << "9 is level 0";
    EXPECT_EQ(ComputeScoreBase(scores + 2, 2, 1), 3) << "30 is level 2";
    EXPECT_EQ(ComputeScoreBase(scores + 2, 2, 2), 2) << "the scale doubles the thresholds";
    EXPECT_EQ(ComputeScoreBase(scores, 0, 1), 1) << "no chair counts as a score of 0";

    const int32_t deposits[4] = {8000, 5000, 6400, 99999};
    EXPECT_EQ(ComputeDepositBase(deposits, -1, 4), 32) << "50 hundreds: 2^5";
    EXPECT_EQ(ComputeDepositBase(deposits, 25, 4), 96) << "table value 25: x 3";
    const int32_t poor[2] = {0, 5000};
    EXPECT_EQ(ComputeDepositBase(poor, 0, 2), 1);
}

TEST(Settlement, ClampKeepsTheTableWhole)
{
    // Two losers of 500 and a winner of 1000, the poorest balance 200: both
    // losses become 200 and the winner gives back 300 twice.
    Chairs balances{200, 5000, 5000, 9000};
    Chairs deltas{-500, -500, 1000, 0};
    EXPECT_EQ(ClampLosses(balances.data(), deltas.data(), 4, false), 0);
    EXPECT_EQ(deltas, (Chairs{-200, -200, 400, 0}));

    // Each loser limited by its own balance.
    deltas = {-500, -500, 1000, 0};
    EXPECT_EQ(ClampLosses(balances.data(), deltas.data(), 4, true), 0);
    EXPECT_EQ(deltas, (Chairs{-200, -500, 700, 0}));

    // Three winners whose shares do not divide evenly: nothing is lost to rounding.
    balances = {1, 100, 100, 100};
    deltas = {-10, 3, 3, 4};
    EXPECT_EQ(ClampLosses(balances.data(), deltas.data(), 4, true), 0);
    EXPECT_EQ(deltas[0], -1);
    EXPECT_EQ(deltas[1] + deltas[2] + deltas[3], 1);
}

TEST(Settlement, ClampPropertiesOnRandomTables)
{
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> amount(0, 2000000000);
    for (int round = 0; round < 2000; ++round)
    {
        const int n = 2 + round % 7;
        const bool own = round % 2 == 0;
        Chairs balances(n), deltas(n, 0);
        for (int i = 0; i < n; ++i)
            balances[i] = amount(gen) >> (gen() % 31);
        // A zero-sum round: losers pay what winners get.
        for (int i = 0; i + 1 < n; ++i)
        {
            const int32_t d = static_cast<int32_t>((amount(gen) >> (gen() % 31)) / n);
            deltas[i] = gen() % 2 ? d : -d;
        }
        deltas[n - 1] = SaturateToInt32(-SumChairValues(deltas.data(), n - 1));
        if (SumChairValues(deltas.data(), n) != 0)
            continue;
        const Chairs entry = deltas;
        const int32_t poorest = *std::min_element(balances.begin(), balances.end());

        SCOPED_TRACE(round);
        ASSERT_EQ(ClampLosses(balances.data(), deltas.data(), n, own), 0);
        for (int i = 0; i < n; ++i)
        {
            const int64_t limit = own ? balances[i] : poorest;
            if (entry[i] < 0)
            {
                ASSERT_GE(deltas[i], -limit);
            }
            ASSERT_GE(deltas[i], std::min(entry[i], 0));   // nobody pays more than before
            ASSERT_LE(deltas[i], std::max(entry[i], 0));   // nobody wins more than before
        }
    }
}

TEST(Settlement, FeesOnWins)
{
    struct Case
    {
        int64_t win;
        int feeBase;
        int64_t fee;
    };
    const Case cases[] = {
        {100, 1, 0},
        {101, 1, 1},
        {10000, 3, 300},            // 3 x 100, capped at 5 x 100
        {30000, 1, 600},            // 300 x 2, under the cap of 1500
        {30000, 4, 1500},           // 300 x 4 x 2 capped at 1500
        {100000, 1, 5000},          // 1000 x 5, cap 5000
        {150000, 1, 7500},          // 1500 x 5
        {2000000000, 7, 100000000}, // the cap, without overflow
        {5000, -3, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.win);
        EXPECT_EQ(FeeOnWin(c.win, c.feeBase, FEE_CAP_RATE), c.fee);
    }
}

TEST(Settlement, FeeModesMoveExactlyTheFees)
{
    const Chairs deposits{50, 1000, 0, 1000};
    const bool seated[] = {true, true, false, true};
    FeeTerms terms;
    terms.mode = FEE_MODE_ON_WINS;
    terms.feeBase = 1;
    Chairs deltas{-30000, 30000, 0, 0}, fees(4, 0);
    EXPECT_EQ(DeductFees(terms, deposits.data(), seated, deltas.data(), fees.data(), 4), 600);
    EXPECT_EQ(deltas, (Chairs{-30000, 29400, 0, 0}));
    EXPECT_EQ(fees, (Chairs{0, 600, 0, 0}));

    // Fixed fee: chair 0 can pay only 50 after its loss of 0; the shortfall
    // comes from the winner; the empty chair pays nothing.
    terms = FeeTerms();
    terms.mode = FEE_MODE_FIXED;
    terms.feeValue = 100;
    deltas = {0, 300, 0, -200};
    fees = Chairs(4, 0);
    const Chairs before = deltas;
    const int64_t total = DeductFees(terms, deposits.data(), seated, deltas.data(), fees.data(), 4);
    EXPECT_EQ(total, 300);
    EXPECT_EQ(fees, (Chairs{50, 150, 0, 100}));
    EXPECT_EQ(SumChairValues(before.data(), 4) - SumChairValues(deltas.data(), 4), total);
    EXPECT_EQ(SumChairValues(fees.data(), 4), total);

    terms.mode = 3;
    EXPECT_EQ(DeductFees(terms, deposits.data(), seated, deltas.data(), fees.data(), 4), 0);
}

TEST(Settlement, ServiceFees)
{
    const Chairs balances{40, 1000, 20000, 0};
    Chairs after(4), fees(4);
    FeeTerms terms;
    terms.mode = FEE_MODE_SERVICE_FIXED;
    terms.feeValue = 50;
    EXPECT_EQ(DeductServiceFees(terms, balances.data(), after.data(), fees.data(), 4), 140);
    EXPECT_EQ(fees, (Chairs{40, 50, 50, 0}));
    EXPECT_EQ(after, (Chairs{0, 950, 19950, 0}));

    // The poorest positive balance (40) sets everyone's fee: 40 x 300 / 10000, rounded up.
    terms = FeeTerms();
    terms.mode = FEE_MODE_SERVICE_POOREST;
    terms.serviceRate = 300;
    terms.serviceThreshold = 40;
    EXPECT_EQ(DeductServiceFees(terms, balances.data(), after.data(), fees.data(), 4), 6);
    EXPECT_EQ(fees, (Chairs{2, 2, 2, 0}));   // nothing from an empty balance
    terms.serviceThreshold = 41;
    EXPECT_EQ(DeductServiceFees(terms, balances.data(), after.data(), fees.data(), 4), 0);

    terms.mode = FEE_MODE_SERVICE_EACH;
    terms.serviceThreshold = 1000;
    terms.serviceRate = 2000000000;   // no overflow: capped by the balance
    EXPECT_EQ(DeductServiceFees(terms, balances.data(), after.data(), fees.data(), 4), 21000);
    EXPECT_EQ(fees, (Chairs{0, 1000, 20000, 0}));
}

TEST(Settlement, MoneyCheckRefusesCreatedSilver)
{
    Chairs deltas{-100, 90}, fees{0, 10};
    EXPECT_EQ(ValidateDepositBalance(deltas.data(), fees.data(), 10, 2), 1);
    EXPECT_EQ(deltas, (Chairs{-100, 90}));
    deltas = {-100, 91};
    EXPECT_EQ(ValidateDepositBalance(deltas.data(), fees.data(), 10, 2), 0);
    EXPECT_EQ(deltas, (Chairs{0, 0}));
    EXPECT_EQ(fees, (Chairs{0, 0}));
    // Sums beyond 32 bits are not wrapped into a pass.
    deltas = {INT32_MAX, INT32_MAX};
    fees = {0, 0};
    EXPECT_EQ(ValidateDepositBalance(deltas.data(), fees.data(), 0, 2), 0);
}

TEST(Settlement, LossesAndShares)
{
    int32_t fee = 0;
    EXPECT_EQ(ComputeLoss(-3, 100, 1000, 0, 10, &fee), -300);
    EXPECT_EQ(fee, 30);
    EXPECT_EQ(ComputeLoss(-3, 100, 250, 0, 10, &fee), -250);
    EXPECT_EQ(ComputeLoss(-3, 100, 1000, 120, 10, &fee), -120);
    EXPECT_EQ(fee, 12);
    EXPECT_EQ(ComputeLoss(-100000, 100000, INT32_MAX, 0, 0, &fee), -INT32_MAX);

    // Teams 0 and 1 in turn; chair 0 pays 101 to chairs 3 and 1.
    const Chairs teams{0, 1, 0, 1};
    EXPECT_EQ(SplitAmongTeam(0, 0, 101, teams.data(), 4), 0);
    EXPECT_EQ(SplitAmongTeam(2, 0, 101, teams.data(), 4), 0);
    EXPECT_EQ(SplitAmongTeam(3, 0, 101, teams.data(), 4), 51);   // first after chair 0
    EXPECT_EQ(SplitAmongTeam(1, 0, 101, teams.data(), 4), 50);
    const Chairs oneTeam{0, 0, 0, 0};
    EXPECT_EQ(SplitAmongTeam(1, 0, 101, oneTeam.data(), 4), 0);
}

// A source that answers a fixed sequence of draws out of 100.
class CScriptedRandom : public CRandomSource
{
public:
    explicit CScriptedRandom(std::vector<uint32_t> draws) : CRandomSource(1), m_draws(std::move(draws)) {}
    // The word that RandomInt(100) maps to the draw.
    uint32_t Next32() override { return m_draws[m_next++ % m_draws.size()] * 42949673u + 10000000u; }

private:
    std::vector<uint32_t> m_draws;
    size_t m_next = 0;
};

TEST(Settlement, LossReductionDraws)
{
    struct Case
    {
        int32_t loss;
        uint32_t chance;
        uint32_t weight;
        int32_t result;
    };
    const Case cases[] = {
        {-1000, 54, 0, -900},     // inside the chance, a 10 % draw
        {-1000, 55, 0, -900},     // the chance itself still reduces
        {-1000, 56, 0, -1000},    // the first draw above the chance does not
        {-1000, 0, 83, -900},
        {-1000, 0, 84, -500},     // 50 %
        {-1000, 0, 96, 0},        // all of it
        {-1, 0, 0, 0},            // at least 1
        {500, 0, 0, 500},         // a win stays
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.result);
        CScriptedRandom random({c.chance, c.weight});
        EXPECT_EQ(ReduceLoss(c.loss, random), c.result);
    }
}

TEST(Settlement, TitlesAreCutBetweenCharacters)
{
    char slot[RESULT_TITLE_SIZE];
    CopyLevelTitle(slot, "Novice", 32);
    EXPECT_STREQ(slot, "Novice");
    // Seven double-byte characters and one more: 15 bytes hold seven.
    const char* eight = "\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3";
    CopyLevelTitle(slot, eight, 32);
    EXPECT_EQ(std::strlen(slot), 14u);
    // One byte, then double-byte characters: 15 bytes fit exactly.
    const char* odd = "A\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3\xB4\xF3";
    CopyLevelTitle(slot, odd, 32);
    EXPECT_EQ(std::strlen(slot), 15u);
    // A source without its zero is read only to its size.
    const char unterminated[4] = {'a', 'b', 'c', 'd'};
    CopyLevelTitle(slot, unterminated, 4);
    EXPECT_STREQ(slot, "abcd");
    // A lead byte without its trail byte is dropped.
    CopyLevelTitle(slot, "ab\xB4", 32);
    EXPECT_STREQ(slot, "ab");
}

}
