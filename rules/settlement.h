// Settlement arithmetic: stakes, loss limits, fees, the money check, losses
// and team shares, random loss reduction and level titles. Per-chair arrays
// hold n entries (the chair count, at most 8); sums and products are taken
// in 64 bits and stored back saturated to 32.
#pragma once

#include "rules/card_model.h"

#include <cstdint>

class CRandomSource;

// Fee modes of the start parameters.
constexpr int FEE_MODE_FIXED = 1;       // every seated chair pays the fee value
constexpr int FEE_MODE_ON_WINS = 6;     // a share of each win
constexpr int FEE_MODE_SERVICE_FIXED = 7;
constexpr int FEE_MODE_SERVICE_POOREST = 8;
constexpr int FEE_MODE_SERVICE_EACH = 9;
constexpr int FEE_CAP_RATE = 5;         // percent of a win

// Random loss reduction: the chance of a draw, then the weights (percent of
// the draws) and the reductions (percent of the loss).
constexpr int LOSS_REDUCTION_STEPS = 4;
constexpr int LOSS_REDUCTION_CHANCE = 55;
constexpr int LOSS_REDUCTION_WEIGHTS[LOSS_REDUCTION_STEPS] = {84, 12, 4, 0};
constexpr int LOSS_REDUCTION_PERCENTS[LOSS_REDUCTION_STEPS] = {10, 50, 100, 0};

// The bytes of a level title in a result record, with its zero.
constexpr int RESULT_TITLE_SIZE = 16;

int32_t SaturateToInt32(int64_t value);
int64_t SumChairValues(const int32_t* values, int n);

// The level value of the lowest of n scores at the level scale (an empty
// list counts as one score of 0).
int ComputeScoreBase(const int32_t* scores, int n, int scale);
// 2^floor(log2(lowest of n deposits / 100)) x (a / 10 + 1), the lowest
// counted as at least 100 (an empty list as 0).
int ComputeDepositBase(const int32_t* deposits, int a, int n);

// stakes[i] := units[i] * base.
void ComputeStakes(const int32_t* units, int base, int32_t* stakes, int n);

// Limits every loss to a balance: the loser's own (ownBalance) or the
// smallest at the table. What a loser no longer pays is taken from the
// winners in proportion to their wins, so the sum of the deltas stays as it
// was; only when the winners' gains are all given back does it fall, never
// rise. Answers the sum of the deltas.
int64_t ClampLosses(const int32_t* balances, int32_t* deltas, int n, bool ownBalance);

// The fee on one win in mode 6, at most capRate percent of it.
int64_t FeeOnWin(int64_t win, int feeBase, int capRate);

struct FeeTerms
{
    int mode = 0;
    int feeBase = 0;        // mode 6
    int capRate = FEE_CAP_RATE;   // mode 6: percent of a win
    int feeValue = 0;       // modes 1 and 7
    int serviceRate = 0;    // per ten thousand, modes 8 and 9
    int serviceThreshold = 0;
};

// Fees taken from the deltas (modes 6 and 1); seated marks the chairs with a
// player. Each chair's fee is added to fees. Answers the total.
int64_t DeductFees(const FeeTerms& terms, const int32_t* deposits, const bool* seated,
                   int32_t* deltas, int32_t* fees, int n);

// Fees taken from the balances (modes 7, 8 and 9) into after; fees receives
// each chair's fee. Answers the total.
int64_t DeductServiceFees(const FeeTerms& terms, const int32_t* balances, int32_t* after,
                          int32_t* fees, int n);

// 1 when the deltas and the fees together create no silver; otherwise both
// arrays are zeroed and 0.
int ValidateDepositBalance(int32_t* deltas, int32_t* fees, int64_t totalFees, int n);

// A chair's loss in units of the base deposit, limited by its deposit and
// the loss cap (0: none); fee receives the loser's fee in percent of it.
int32_t ComputeLoss(int units, int baseDeposit, int deposit, int lossCap, int feePercent, int32_t* fee);

// The share of an amount that one chair receives when the amount is split
// among the chairs outside the from chair's team: an equal part each, the
// remainder to the first of them after the from chair in turn order (to the
// lower chair number). Chairs of the from chair's team receive nothing, and
// so does everyone when no chair stands outside that team.
int32_t SplitAmongTeam(int chair, int from, int amount, const int32_t* teams, int n);

// A loss after one draw of the reduction; a loss of 0 or more stays.
int32_t ReduceLoss(int32_t loss, CRandomSource& random);

// Copies a title into a 16-byte slot, cut to at most 15 bytes without
// splitting a double-byte GB2312 character; source holds at most
// sourceSize bytes and need not end in a zero.
void CopyLevelTitle(char* slot, const char* source, int sourceSize);
