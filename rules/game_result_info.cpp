/*
 * Packs a game result into its fixed record and unpacks it again, field by field at the GRI
 * offsets. Writing clears the record and then fills it; reading builds a local copy, checks it and
 * hands it over only when the checks pass. Both directions list the fields in the same order with
 * the same counts, so a field added to one must be added to the other. The per-chair arrays of the
 * table layer's part have MAX_CHAIRS entries, those of the game's part GAME_CHAIRS.
 */
#include "rules/game_result_info.h"

#include <cstring>

// The two hands have no initializer in the struct; without these calls a new result would hold
// indeterminate card ids.
GameResultInfo::GameResultInfo()
{
    ClearCardList(holderHandA, HAND_LIST_SIZE);
    ClearCardList(holderHandB, HAND_LIST_SIZE);
}

// Returns false before touching the buffer when it is null or shorter than 1132 bytes. A longer
// buffer is accepted, and the bytes past the record are left alone.
bool WriteGameResultInfo(const GameResultInfo& info, uint8_t* out, int size)
{
    if (!out || size < GAME_RESULT_INFO_SIZE)
        return false;
    CRecordWriter w(out, GAME_RESULT_INFO_SIZE);
    // Clearing comes first because some ranges, such as bytes 564 to 579, belong to no field and
    // would otherwise keep what the buffer held.
    w.Zero(0, GAME_RESULT_INFO_SIZE);
    w.Put32(GRI_FLAGS, info.flags);
    w.Put32(GRI_EXTRA_FLAGS, info.extraFlags);
    w.Put32(GRI_CHAIR_COUNT, info.chairCount);
    w.Put32(GRI_GAMES_STARTED, info.gamesStarted);
    w.Put32(GRI_BANKER, info.banker);
    w.PutInts(GRI_TEAMS, info.teams, MAX_CHAIRS);
    w.Put32(GRI_VIEWER_WON, info.viewerWon);
    w.PutInts(GRI_EXTRA, info.extra, MAX_CHAIRS);
    w.PutInts(GRI_POINTS_WON, info.pointsWon, MAX_CHAIRS);
    w.PutInts(GRI_UNITS, info.units, MAX_CHAIRS);
    w.Put32(GRI_BASE_SCORE, info.baseScore);
    w.Put32(GRI_BASE_DEPOSIT, info.baseDeposit);
    w.PutInts(GRI_SCORES, info.scores, MAX_CHAIRS);
    w.PutInts(GRI_DEPOSITS, info.deposits, MAX_CHAIRS);
    w.PutInts(GRI_SCORE_STAKES, info.scoreStakes, MAX_CHAIRS);
    w.PutInts(GRI_DEPOSIT_STAKES, info.depositStakes, MAX_CHAIRS);
    w.PutInts(GRI_SCORE_DELTAS, info.scoreDeltas, MAX_CHAIRS);
    w.PutInts(GRI_DEPOSIT_DELTAS, info.depositDeltas, MAX_CHAIRS);
    w.PutInts(GRI_FEES, info.fees, MAX_CHAIRS);
    w.PutInts(GRI_LEVELS, info.levels, MAX_CHAIRS);
    for (int c = 0; c < MAX_CHAIRS; ++c)
    {
        // A slot holds 16 bytes, and the 17th byte here stays zero, so the text handed to PutText
        // ends even when a title has no zero of its own.
        char title[GRI_TITLE_SIZE + 1] = {};
        std::memcpy(title, info.titles[c], GRI_TITLE_SIZE);
        w.PutText(GRI_TITLES + GRI_TITLE_SIZE * static_cast<size_t>(c), title, GRI_TITLE_SIZE);
    }
    w.Put32(GRI_NEXT_BASE_DEPOSIT, info.nextBaseDeposit);
    w.Put32(GRI_GAME_OVER, info.gameOver);
    w.Put32(GRI_FIRST_FINISHER, info.firstFinisher);
    w.Put32(GRI_LAST_CHAIR, info.lastChair);
    w.PutInts(GRI_HOLDER_HAND_A, info.holderHandA, HAND_LIST_SIZE);
    w.PutInts(GRI_HOLDER_HAND_B, info.holderHandB, HAND_LIST_SIZE);
    w.Put32(GRI_HOLDER_A, info.holderA);
    w.Put32(GRI_HOLDER_B, info.holderB);
    PutSeatRecords(w, GRI_SEATS, info.seats);
    w.Put32(GRI_MULTIPLIER, info.multiplier);
    w.Put32(GRI_WINNING_TEAM, info.winningTeam);
    w.PutInts(GRI_TEAM_POINTS, info.teamPoints, GAME_CHAIRS);
    w.PutInts(GRI_FINISH_ORDER, info.finishOrder, GAME_CHAIRS);
    w.Put32(GRI_FINISH_COUNT, info.finishCount);
    w.Put32(GRI_ROUND_NUMBER, info.roundNumber);
    w.PutInts(GRI_LAST_SCORE_DELTAS, info.lastScoreDeltas, GAME_CHAIRS);
    w.PutInts(GRI_SCORE_TOTALS, info.scoreTotals, GAME_CHAIRS);
    w.PutInts(GRI_TEAM_TRANSFER, info.teamTransfer, GAME_CHAIRS);
    w.PutInts(GRI_MEMBER_BONUS, info.memberBonus, GAME_CHAIRS);
    return true;
}

bool ReadGameResultInfo(const uint8_t* in, int size, GameResultInfo* info, std::string* error)
{
    CRecordCheck check(error);
    // The size test must pass before the first Get32, since the reads below go up to byte 1131 and
    // take no length of their own.
    if (!in || !info || !check.Size("GameResultInfo", size, GAME_RESULT_INFO_SIZE))
        return false;
    GameResultInfo r;
    r.flags = Get32(in + GRI_FLAGS);
    r.extraFlags = Get32(in + GRI_EXTRA_FLAGS);
    r.chairCount = Get32(in + GRI_CHAIR_COUNT);
    r.gamesStarted = Get32(in + GRI_GAMES_STARTED);
    r.banker = Get32(in + GRI_BANKER);
    GetInts(in, GRI_TEAMS, r.teams, MAX_CHAIRS);
    r.viewerWon = Get32(in + GRI_VIEWER_WON);
    GetInts(in, GRI_EXTRA, r.extra, MAX_CHAIRS);
    GetInts(in, GRI_POINTS_WON, r.pointsWon, MAX_CHAIRS);
    GetInts(in, GRI_UNITS, r.units, MAX_CHAIRS);
    r.baseScore = Get32(in + GRI_BASE_SCORE);
    r.baseDeposit = Get32(in + GRI_BASE_DEPOSIT);
    GetInts(in, GRI_SCORES, r.scores, MAX_CHAIRS);
    GetInts(in, GRI_DEPOSITS, r.deposits, MAX_CHAIRS);
    GetInts(in, GRI_SCORE_STAKES, r.scoreStakes, MAX_CHAIRS);
    GetInts(in, GRI_DEPOSIT_STAKES, r.depositStakes, MAX_CHAIRS);
    GetInts(in, GRI_SCORE_DELTAS, r.scoreDeltas, MAX_CHAIRS);
    GetInts(in, GRI_DEPOSIT_DELTAS, r.depositDeltas, MAX_CHAIRS);
    GetInts(in, GRI_FEES, r.fees, MAX_CHAIRS);
    GetInts(in, GRI_LEVELS, r.levels, MAX_CHAIRS);
    for (int c = 0; c < MAX_CHAIRS; ++c)
    {
        // A title that fills its slot is cut so that it still ends in a zero.
        std::memcpy(r.titles[c], in + GRI_TITLES + GRI_TITLE_SIZE * c, GRI_TITLE_SIZE);
        r.titles[c][GRI_TITLE_SIZE - 1] = 0;
    }
    r.nextBaseDeposit = Get32(in + GRI_NEXT_BASE_DEPOSIT);
    r.gameOver = Get32(in + GRI_GAME_OVER);
    r.firstFinisher = Get32(in + GRI_FIRST_FINISHER);
    r.lastChair = Get32(in + GRI_LAST_CHAIR);
    GetInts(in, GRI_HOLDER_HAND_A, r.holderHandA, HAND_LIST_SIZE);
    GetInts(in, GRI_HOLDER_HAND_B, r.holderHandB, HAND_LIST_SIZE);
    r.holderA = Get32(in + GRI_HOLDER_A);
    r.holderB = Get32(in + GRI_HOLDER_B);
    GetSeatRecords(in, GRI_SEATS, r.seats);
    r.multiplier = Get32(in + GRI_MULTIPLIER);
    r.winningTeam = Get32(in + GRI_WINNING_TEAM);
    GetInts(in, GRI_TEAM_POINTS, r.teamPoints, GAME_CHAIRS);
    GetInts(in, GRI_FINISH_ORDER, r.finishOrder, GAME_CHAIRS);
    r.finishCount = Get32(in + GRI_FINISH_COUNT);
    r.roundNumber = Get32(in + GRI_ROUND_NUMBER);
    GetInts(in, GRI_LAST_SCORE_DELTAS, r.lastScoreDeltas, GAME_CHAIRS);
    GetInts(in, GRI_SCORE_TOTALS, r.scoreTotals, GAME_CHAIRS);
    GetInts(in, GRI_TEAM_TRANSFER, r.teamTransfer, GAME_CHAIRS);
    GetInts(in, GRI_MEMBER_BONUS, r.memberBonus, GAME_CHAIRS);

    // The checks run on the local copy and their single answers are not looked at; Ok decides for
    // all of them together. Scores, deposits, levels and flags are taken as read.
    check.Range("chair count", r.chairCount, 0, MAX_CHAIRS);
    // The banker sits in the table layer's part, so its bound is the 8 chairs of that layer rather
    // than the game's 4.
    check.Chair("banker", r.banker, MAX_CHAIRS);
    check.Chair("first finisher", r.firstFinisher);
    check.Chair("last chair", r.lastChair);
    check.Chair("first holder", r.holderA);
    check.Chair("second holder", r.holderB);
    check.ChairList("finish order", r.finishOrder, GAME_CHAIRS);
    check.Range("finish count", r.finishCount, 0, GAME_CHAIRS);
    // A team is the parity of its chairs, so 0 and 1 are the valid values. A round that did not
    // end the game must carry one of them too, such as the default 0.
    check.Range("winning team", r.winningTeam, 0, 1);
    check.Cards("first holder's hand", r.holderHandA, HAND_LIST_SIZE);
    check.Cards("second holder's hand", r.holderHandB, HAND_LIST_SIZE);
    if (!check.Ok())
        return false;
    *info = r;
    return true;
}
