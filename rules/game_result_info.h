// GameResultInfo of this game: the result of a round, 1132 bytes of
// little-endian int32. The first 560 bytes are the table layer's result
// (per-chair arrays of 8), the rest the game's part (arrays of 4).
#pragma once

#include "records/game_record_fields.h"
#include "rules/card_model.h"

// Byte offsets in the packed record, not in the struct. AdjustScores also writes at
// GRI_MULTIPLIER, GRI_WINNING_TEAM and GRI_TEAM_TRANSFER of a packed result, so moving those
// affects scoring as well.
constexpr int GAME_RESULT_INFO_SIZE = 1132;
constexpr int GRI_FLAGS = 0;
constexpr int GRI_EXTRA_FLAGS = 4;
constexpr int GRI_CHAIR_COUNT = 8;
constexpr int GRI_GAMES_STARTED = 12;
constexpr int GRI_BANKER = 16;
constexpr int GRI_TEAMS = 20;
constexpr int GRI_VIEWER_WON = 52;
constexpr int GRI_EXTRA = 56;
constexpr int GRI_POINTS_WON = 88;
constexpr int GRI_UNITS = 120;
constexpr int GRI_BASE_SCORE = 152;
constexpr int GRI_BASE_DEPOSIT = 156;
constexpr int GRI_SCORES = 160;
constexpr int GRI_DEPOSITS = 192;
constexpr int GRI_SCORE_STAKES = 224;
constexpr int GRI_DEPOSIT_STAKES = 256;
constexpr int GRI_SCORE_DELTAS = 288;
constexpr int GRI_DEPOSIT_DELTAS = 320;
constexpr int GRI_FEES = 352;
constexpr int GRI_LEVELS = 384;
// Eight slots of 16 bytes run from 416 to 543.
constexpr int GRI_TITLES = 416;
constexpr int GRI_TITLE_SIZE = 16;
constexpr int GRI_NEXT_BASE_DEPOSIT = 544;
// The game's part begins here. Bytes 564 to 579 belong to no field, and neither do 588 to 603 or
// 1048 to 1063.
constexpr int GRI_GAME_OVER = 560;
constexpr int GRI_FIRST_FINISHER = 580;
constexpr int GRI_LAST_CHAIR = 584;
// Each hand takes 164 bytes, 41 card ids of 4 bytes: 604 + 164 = 768.
constexpr int GRI_HOLDER_HAND_A = 604;
constexpr int GRI_HOLDER_HAND_B = 768;
constexpr int GRI_HOLDER_A = 932;
constexpr int GRI_HOLDER_B = 936;
// Four records of 16 bytes: 940 + 64 = 1004.
constexpr int GRI_SEATS = 940;
constexpr int GRI_MULTIPLIER = 1004;
constexpr int GRI_WINNING_TEAM = 1008;
constexpr int GRI_TEAM_POINTS = 1012;
constexpr int GRI_FINISH_ORDER = 1028;
constexpr int GRI_FINISH_COUNT = 1044;
constexpr int GRI_ROUND_NUMBER = 1064;
constexpr int GRI_LAST_SCORE_DELTAS = 1068;
constexpr int GRI_SCORE_TOTALS = 1084;
constexpr int GRI_TEAM_TRANSFER = 1100;
constexpr int GRI_MEMBER_BONUS = 1116;

// Each assertion ties the end of an array to the offset that follows it, so a changed array size
// stops the build instead of overlapping fields. For the teams that is 20 + 4 * 8 = 52.
static_assert(GRI_TEAMS + 4 * MAX_CHAIRS == GRI_VIEWER_WON, "result layout");
static_assert(GRI_EXTRA + 4 * MAX_CHAIRS == GRI_POINTS_WON, "result layout");
static_assert(GRI_UNITS + 4 * MAX_CHAIRS == GRI_BASE_SCORE, "result layout");
static_assert(GRI_SCORES + 4 * MAX_CHAIRS == GRI_DEPOSITS, "result layout");
static_assert(GRI_FEES + 4 * MAX_CHAIRS == GRI_LEVELS, "result layout");
static_assert(GRI_LEVELS + 4 * MAX_CHAIRS == GRI_TITLES, "result layout");
static_assert(GRI_TITLES + GRI_TITLE_SIZE * MAX_CHAIRS == GRI_NEXT_BASE_DEPOSIT, "result layout");
static_assert(GRI_HOLDER_HAND_A + 4 * HAND_LIST_SIZE == GRI_HOLDER_HAND_B, "result layout");
static_assert(GRI_HOLDER_HAND_B + 4 * HAND_LIST_SIZE == GRI_HOLDER_A, "result layout");
static_assert(GRI_SEATS + SEAT_RECORD_SIZE * GAME_CHAIRS == GRI_MULTIPLIER, "result layout");
static_assert(GRI_TEAM_POINTS + 4 * GAME_CHAIRS == GRI_FINISH_ORDER, "result layout");
static_assert(GRI_FINISH_ORDER + 4 * GAME_CHAIRS == GRI_FINISH_COUNT, "result layout");
static_assert(GRI_LAST_SCORE_DELTAS + 4 * GAME_CHAIRS == GRI_SCORE_TOTALS, "result layout");
static_assert(GRI_TEAM_TRANSFER + 4 * GAME_CHAIRS == GRI_MEMBER_BONUS, "result layout");
// The last array must close the record: 1116 + 16 = 1132.
static_assert(GRI_MEMBER_BONUS + 4 * GAME_CHAIRS == GAME_RESULT_INFO_SIZE, "result layout");

// The unpacked form of the record. Its members are copied one by one, so their order and padding
// have no bearing on the bytes.
struct GameResultInfo
{
    int32_t flags = 0;
    int32_t extraFlags = 0;
    int32_t chairCount = 0;
    int32_t gamesStarted = 0;
    // NO_CHAIR rather than 0, because 0 is a real chair.
    int32_t banker = NO_CHAIR;
    int32_t teams[MAX_CHAIRS] = {};
    int32_t viewerWon = 0;
    int32_t extra[MAX_CHAIRS] = {};
    int32_t pointsWon[MAX_CHAIRS] = {};
    int32_t units[MAX_CHAIRS] = {};
    int32_t baseScore = 0;
    int32_t baseDeposit = 0;
    int32_t scores[MAX_CHAIRS] = {};
    int32_t deposits[MAX_CHAIRS] = {};
    int32_t scoreStakes[MAX_CHAIRS] = {};
    int32_t depositStakes[MAX_CHAIRS] = {};
    int32_t scoreDeltas[MAX_CHAIRS] = {};
    int32_t depositDeltas[MAX_CHAIRS] = {};
    int32_t fees[MAX_CHAIRS] = {};
    int32_t levels[MAX_CHAIRS] = {};
    char titles[MAX_CHAIRS][GRI_TITLE_SIZE] = {};   // GB2312, always ending in a zero
    int32_t nextBaseDeposit = 0;
    int32_t gameOver = 0;
    int32_t firstFinisher = NO_CHAIR;
    int32_t lastChair = NO_CHAIR;
    // Left without values here; the constructor clears both lists.
    int32_t holderHandA[HAND_LIST_SIZE];
    int32_t holderHandB[HAND_LIST_SIZE];
    int32_t holderA = NO_CHAIR;
    int32_t holderB = NO_CHAIR;
    GameSeatRecord seats[GAME_CHAIRS];
    int32_t multiplier = 0;
    // 0 is the team of the even chairs, 1 that of the odd ones.
    int32_t winningTeam = 0;
    int32_t teamPoints[GAME_CHAIRS] = {};
    // All four are spelled out because {NO_CHAIR} alone would set the first entry and leave the
    // others 0, a real chair.
    int32_t finishOrder[GAME_CHAIRS] = {NO_CHAIR, NO_CHAIR, NO_CHAIR, NO_CHAIR};
    int32_t finishCount = 0;
    int32_t roundNumber = 0;
    int32_t lastScoreDeltas[GAME_CHAIRS] = {};
    int32_t scoreTotals[GAME_CHAIRS] = {};
    // AdjustScores adds each chair's score delta to its slot in the packed record.
    int32_t teamTransfer[GAME_CHAIRS] = {};
    int32_t memberBonus[GAME_CHAIRS] = {};

    GameResultInfo();
};

// Zeroes the record and writes every field; the bytes between the fields
// stay zero.
bool WriteGameResultInfo(const GameResultInfo& info, uint8_t* out, int size);
// Checks size, chair count, chairs, counts and card ids; info stays as it
// was on a failure.
bool ReadGameResultInfo(const uint8_t* in, int size, GameResultInfo* info, std::string* error);
