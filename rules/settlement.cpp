/*
 * Works out the money and score side of a round on plain per-chair arrays. The bases turn the
 * lowest score or deposit into a multiplier, and ComputeStakes applies a base to each chair's
 * units. ClampLosses then fits the deltas to the balances, DeductFees or DeductServiceFees takes
 * the fees, and ValidateDepositBalance checks the sum of both. The functions keep no state between
 * calls: results go into the caller's arrays. Those with fixed local arrays or chair loops over
 * deltas first limit n to 0..MAX_CHAIRS.
 */
#include "rules/settlement.h"

#include "rules/levels.h"
#include "rules/random_source.h"
#include "support/power_of_two.h"

#include <algorithm>
#include <climits>
#include <cstring>

int32_t SaturateToInt32(int64_t value)
{
    // The clamp has to run in 64 bits before the cast; afterwards the excess bits would already be
    // gone.
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int64_t SumChairValues(const int32_t* values, int n)
{
    int64_t sum = 0;
    for (int i = 0; i < n; ++i)
        sum += values[i];
    return sum;
}

namespace {

int32_t Lowest(const int32_t* values, int n)
{
    // min_element on an empty range returns the end pointer, which must not be dereferenced.
    if (n <= 0)
        return 0;
    return *std::min_element(values, values + n);
}

} // namespace

int ComputeScoreBase(const int32_t* scores, int n, int scale)
{
    // ComputeLevel answers 0 to LEVEL_COUNT - 1, so the index always fits. A lowest score of 120
    // at scale 1 is level 4, which has the value 5.
    return LEVEL_VALUES[ComputeLevel(Lowest(scores, n), scale)];
}

int ComputeDepositBase(const int32_t* deposits, int a, int n)
{
    int power = 0;
    // Each halving down to 1 adds one to the power. A lowest deposit of 850 gives ratio 8 and
    // power 3; with a = 25 the base is 8 * (2 + 1) = 24.
    for (int ratio = std::max(Lowest(deposits, n), 100) / 100; ratio > 1; ratio >>= 1)
        ++power;
    return SaturateToInt32(static_cast<int64_t>(PowerOfTwo(power)) * (a / 10 + 1));
}

void ComputeStakes(const int32_t* units, int base, int32_t* stakes, int n)
{
    for (int i = 0; i < n; ++i)
        stakes[i] = SaturateToInt32(static_cast<int64_t>(units[i]) * base);
}

namespace {

// Takes amount from the winners, in proportion to their wins on entry and
// never below 0.
void TakeFromWinners(int64_t amount, const int32_t* entry, int64_t wins, int32_t* deltas, int n)
{
    // Without wins there is nobody to take from, and the division below would be by zero.
    if (wins <= 0)
        return;
    int64_t taken = 0;
    for (int i = 0; i < n; ++i)
    {
        if (entry[i] <= 0 || deltas[i] <= 0)
            continue;
        // Proportions come from the wins on entry, but the limit is what the chair still has after
        // earlier losers were handled. For an amount of 100 and wins of 200 and 100, the shares
        // are 66 and 33; the loop below takes the last 1 from the first winner.
        const int64_t share = std::min<int64_t>(amount * entry[i] / wins, deltas[i]);
        deltas[i] -= static_cast<int32_t>(share);
        taken += share;
    }
    // The parts lost to rounding, in chair order.
    int64_t rest = amount - taken;
    for (int i = 0; i < n && rest > 0; ++i)
    {
        if (entry[i] <= 0 || deltas[i] <= 0)
            continue;
        const int64_t part = std::min<int64_t>(rest, deltas[i]);
        deltas[i] -= static_cast<int32_t>(part);
        rest -= part;
    }
}

}

int64_t ClampLosses(const int32_t* balances, int32_t* deltas, int n, bool ownBalance)
{
    n = std::clamp(n, 0, MAX_CHAIRS);
    int32_t entry[MAX_CHAIRS] = {};
    // Deltas change while losers are processed, so this copy keeps the proportions the same for
    // each of them.
    std::copy(deltas, deltas + n, entry);
    int64_t wins = 0;
    int64_t smallest = INT64_MAX;
    for (int i = 0; i < n; ++i)
    {
        if (entry[i] > 0)
            wins += entry[i];
        smallest = std::min<int64_t>(smallest, balances[i]);
    }
    for (int i = 0; i < n; ++i)
    {
        if (deltas[i] >= 0)
            continue;
        // A negative balance counts as 0, so such a loser pays nothing.
        const int64_t limit = std::max<int64_t>(0, ownBalance ? balances[i] : smallest);
        const int64_t loss = -static_cast<int64_t>(deltas[i]);
        if (loss <= limit)
            continue;
        // What the winners cannot give back (their gains are spent) is lost
        // to the table, never charged to the loser.
        TakeFromWinners(loss - limit, entry, wins, deltas, n);
        // With a balance of 50, deltas of -80 and +80 become -50 and +50.
        deltas[i] = SaturateToInt32(-limit);
    }
    return SumChairValues(deltas, n);
}

int64_t FeeOnWin(int64_t win, int feeBase, int capRate)
{
    if (win <= 100 || feeBase <= 0)
        return 0;
    // Only full hundreds count, for the fee as well as for its cap.
    const int64_t hundreds = win / 100;
    int64_t fee = static_cast<int64_t>(feeBase) * hundreds;
    // The factor grows by one per started 20000: wins up to 20000 keep 1, 20001 gets 2 and 100000
    // gets 5, where it stays. A win of 30000 with feeBase 2 costs 2 * 300 * 2 = 1200, under the
    // cap of 1500 at 5 percent.
    if (win > 100000)
        fee *= 5;
    else if (win > 10000)
        fee *= (win + 19999) / 20000;
    return std::min(fee, std::max(capRate, 0) * hundreds);
}

int64_t DeductFees(const FeeTerms& terms, const int32_t* deposits, const bool* seated,
                   int32_t* deltas, int32_t* fees, int n)
{
    n = std::clamp(n, 0, MAX_CHAIRS);
    int64_t total = 0;
    // Any mode other than the two handled here leaves the arrays alone and answers 0.
    if (terms.mode == FEE_MODE_ON_WINS)
    {
        for (int i = 0; i < n; ++i)
        {
            if (deltas[i] <= 0)
                continue;
            const int64_t fee = FeeOnWin(deltas[i], terms.feeBase, terms.capRate);
            deltas[i] -= static_cast<int32_t>(fee);
            fees[i] = SaturateToInt32(fees[i] + fee);
            total += fee;
        }
    }
    else if (terms.mode == FEE_MODE_FIXED)
    {
        const int64_t value = std::max(terms.feeValue, 0);
        int64_t shortfall = 0;
        for (int i = 0; i < n; ++i)
        {
            if (!seated[i])
                continue;
            // A chair can pay from its deposit as it stands after the round's gain or loss, hence
            // the delta in the sum.
            const int64_t available = std::max<int64_t>(0, static_cast<int64_t>(deposits[i]) + deltas[i]);
            const int64_t paid = std::min(value, available);
            deltas[i] = SaturateToInt32(deltas[i] - paid);
            fees[i] = SaturateToInt32(fees[i] + paid);
            total += paid;
            // With a fee of 10, a deposit of 4 and a delta of 0, the chair pays 4 and 6 go to the
            // shortfall. Whatever the wins below cannot cover is not counted in the total.
            shortfall += value - paid;
        }
        // What the poor could not pay comes from the wins, in chair order.
        for (int i = 0; i < n && shortfall > 0; ++i)
        {
            if (deltas[i] <= 0)
                continue;
            const int64_t part = std::min<int64_t>(shortfall, deltas[i]);
            deltas[i] -= static_cast<int32_t>(part);
            fees[i] = SaturateToInt32(fees[i] + part);
            total += part;
            shortfall -= part;
        }
    }
    return total;
}

namespace {

int64_t CeilDiv(int64_t a, int64_t b)
{
    // Rounds up, for a >= 0 and b > 0 only: 50050 / 10000 becomes 6.
    return (a + b - 1) / b;
}

}

int64_t DeductServiceFees(const FeeTerms& terms, const int32_t* balances, int32_t* after,
                          int32_t* fees, int n)
{
    n = std::clamp(n, 0, MAX_CHAIRS);
    std::copy(balances, balances + n, after);
    const int64_t rate = std::max(terms.serviceRate, 0);
    // The smallest balance above 0; empty and negative balances are passed over, and 0 means that
    // no chair has money.
    int64_t poorest = 0;
    for (int i = 0; i < n; ++i)
        if (balances[i] > 0 && (poorest == 0 || balances[i] < poorest))
            poorest = balances[i];

    int64_t total = 0;
    for (int i = 0; i < n; ++i)
    {
        const int64_t balance = std::max<int32_t>(balances[i], 0);
        int64_t fee = 0;
        if (terms.mode == FEE_MODE_SERVICE_FIXED)
            fee = std::max(terms.feeValue, 0);
        else if (terms.mode == FEE_MODE_SERVICE_POOREST && poorest > 0 && poorest >= terms.serviceThreshold)
            fee = CeilDiv(rate * poorest, 10000);
        else if (terms.mode == FEE_MODE_SERVICE_EACH && balances[i] >= terms.serviceThreshold)
            fee = CeilDiv(balance * rate, 10000);
        // The fee never exceeds the balance. A negative balance was raised to 0 above, so it pays
        // nothing and passes into after unchanged.
        fee = std::min(fee, balance);
        after[i] = SaturateToInt32(balances[i] - fee);
        // Overwrites the entry, unlike DeductFees, which adds to it.
        fees[i] = static_cast<int32_t>(fee);
        total += fee;
    }
    return total;
}

int ValidateDepositBalance(int32_t* deltas, int32_t* fees, int64_t totalFees, int n)
{
    n = std::clamp(n, 0, MAX_CHAIRS);
    // A sum of 0 or less passes: deltas of -100 and +90 with fees of 10 make 0.
    if (SumChairValues(deltas, n) + totalFees < 1)
        return 1;
    std::fill(deltas, deltas + n, 0);
    std::fill(fees, fees + n, 0);
    return 0;
}

int32_t ComputeLoss(int units, int baseDeposit, int deposit, int lossCap, int feePercent, int32_t* fee)
{
    int64_t loss = static_cast<int64_t>(units) * baseDeposit;
    // Losses are negative here; a positive product is a gain and is not limited by the deposit.
    if (loss < 0 && -loss > std::max(deposit, 0))
        loss = -static_cast<int64_t>(std::max(deposit, 0));
    // Applied after the deposit limit, so the smaller of the two holds. For units -3, base 100,
    // deposit 250 and cap 200 the loss goes from -300 to -250 to -200, and a fee of 5 percent is
    // 10.
    if (lossCap > 0 && -loss > lossCap)
        loss = -static_cast<int64_t>(lossCap);
    if (fee)
        *fee = SaturateToInt32(-loss * feePercent / 100);
    return SaturateToInt32(loss);
}

int32_t SplitAmongTeam(int chair, int from, int amount, const int32_t* teams, int n)
{
    n = std::clamp(n, 0, MAX_CHAIRS);
    if (chair < 0 || chair >= n || from < 0 || from >= n || teams[chair] == teams[from])
        return 0;
    int outside = 0;
    int first = -1;
    // Turn order runs to the lower chair number.
    for (int step = 1; step < n; ++step)
    {
        // Adding n keeps the remainder from going negative. With four chairs and from = 1 the
        // order is 0, 3, 2.
        const int c = (from + n - step) % n;
        if (teams[c] == teams[from])
            continue;
        if (first < 0)
            first = c;
        ++outside;
    }
    if (outside == 0)
        return 0;
    const int32_t share = amount / outside;
    // An amount of 100 among three chairs gives 34 to the first and 33 to the others, so the parts
    // add up exactly.
    return chair == first ? amount - share * (outside - 1) : share;
}

int32_t ReduceLoss(int32_t loss, CRandomSource& random)
{
    if (loss >= 0)
        return loss;
    // A draw above the chance reduces nothing.
    if (random.RandomInt(100) > LOSS_REDUCTION_CHANCE)
        return loss;
    const int draw = random.RandomInt(100);
    int percent = 0;
    int weights = 0;
    for (int step = 0; step < LOSS_REDUCTION_STEPS; ++step)
    {
        // The running sums are 84, 96 and 100. A draw of 90 passes the first and stops at the
        // second, a reduction of 50 percent; since draws end at 99, the last step is not reached.
        weights += LOSS_REDUCTION_WEIGHTS[step];
        if (draw < weights)
        {
            percent = LOSS_REDUCTION_PERCENTS[step];
            break;
        }
    }
    // At least 1 is given back even when the percentage rounds to 0: a loss of -5 at 10 percent
    // becomes -4.
    const int64_t amount = std::max<int64_t>(1, -static_cast<int64_t>(loss) * percent / 100);
    return SaturateToInt32(loss + amount);
}

void CopyLevelTitle(char* slot, const char* source, int sourceSize)
{
    // Clearing the whole slot supplies the closing zero and leaves no old bytes behind a shorter
    // title.
    std::memset(slot, 0, RESULT_TITLE_SIZE);
    if (!source)
        return;
    int n = 0;
    while (n < sourceSize && source[n] != '\0')
    {
        // A lead byte of GB2312 comes with a trail byte: both fit or neither.
        const bool doubleByte = static_cast<unsigned char>(source[n]) >= 0x81;
        const int width = doubleByte ? 2 : 1;
        // One byte is kept for the closing zero. Seven double-byte characters fill 14 bytes, and
        // an eighth is dropped whole.
        if (n + width > RESULT_TITLE_SIZE - 1 || n + width > sourceSize)
            break;
        if (doubleByte && source[n + 1] == '\0')
            break;
        n += width;
    }
    std::memcpy(slot, source, static_cast<size_t>(n));
}
