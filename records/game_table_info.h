// GameTableInfo: the state of the table for one viewer, 756 bytes of
// little-endian int32; card lists are ids padded with -1.
#pragma once

#include "records/game_record_fields.h"

constexpr int GAME_TABLE_INFO_SIZE = 756;
constexpr int GTI_GAMES_STARTED = 0;
constexpr int GTI_BASE_DEPOSIT = 4;
constexpr int GTI_BASE_SCORE = 8;
constexpr int GTI_CURRENT_CHAIR = 12;
constexpr int GTI_STATUS = 16;
constexpr int GTI_FIRST_DEAL_CHAIR = 20;
constexpr int GTI_FIRST_PLAYER = 24;
constexpr int GTI_BANKER = 28;
constexpr int GTI_TURN_SECONDS = 32;
constexpr int GTI_TIMING_A = 36;
constexpr int GTI_TIMING_B = 40;
constexpr int GTI_NO_FORCE_QUIT = 44;
constexpr int GTI_THROW_COUNTER = 48;
constexpr int GTI_QUIT_REQUESTS = 52;
constexpr int GTI_LAST_SCORE_DELTAS = 68;
constexpr int GTI_SCORE_TOTALS = 84;
constexpr int GTI_LAST_THROWER = 100;
constexpr int GTI_LAST_THROW_VALUE = 104;
constexpr int GTI_LAST_THROW_CARDS = 108;
constexpr int GTI_POINTS_IN_PLAY = 272;
constexpr int GTI_CARDS_HELD = 276;
constexpr int GTI_HAND = 292;
constexpr int GTI_SEATS = 456;
constexpr int GTI_TEAM_POINTS = 520;
constexpr int GTI_PARTNER_HAND = 536;
constexpr int GTI_DOUBLE_SCORE_ON = 700;
constexpr int GTI_WAIVE_LOSS_ON = 704;
constexpr int GTI_CHECK_IN_ON = 708;
constexpr int GTI_FINISH_ORDER = 712;
constexpr int GTI_FINISH_COUNT = 728;
constexpr int GTI_ROUND_NUMBER = 732;
constexpr int GTI_SET_COUNTER = 736;
constexpr int GTI_POINTS_WON = 740;

static_assert(GTI_QUIT_REQUESTS + 4 * GAME_CHAIRS == GTI_LAST_SCORE_DELTAS, "table info layout");
static_assert(GTI_LAST_SCORE_DELTAS + 4 * GAME_CHAIRS == GTI_SCORE_TOTALS, "table info layout");
static_assert(GTI_SCORE_TOTALS + 4 * GAME_CHAIRS == GTI_LAST_THROWER, "table info layout");
static_assert(GTI_LAST_THROW_CARDS + 4 * HAND_LIST_SIZE == GTI_POINTS_IN_PLAY, "table info layout");
static_assert(GTI_CARDS_HELD + 4 * GAME_CHAIRS == GTI_HAND, "table info layout");
static_assert(GTI_HAND + 4 * HAND_LIST_SIZE == GTI_SEATS, "table info layout");
static_assert(GTI_SEATS + SEAT_RECORD_SIZE * GAME_CHAIRS == GTI_TEAM_POINTS, "table info layout");
static_assert(GTI_TEAM_POINTS + 4 * GAME_CHAIRS == GTI_PARTNER_HAND, "table info layout");
static_assert(GTI_PARTNER_HAND + 4 * HAND_LIST_SIZE == GTI_DOUBLE_SCORE_ON, "table info layout");
static_assert(GTI_FINISH_ORDER + 4 * GAME_CHAIRS == GTI_FINISH_COUNT, "table info layout");
static_assert(GTI_POINTS_WON + 4 * GAME_CHAIRS == GAME_TABLE_INFO_SIZE, "table info layout");

struct GameTableInfo
{
    int32_t gamesStarted = 0;
    int32_t baseDeposit = 0;
    int32_t baseScore = 0;
    int32_t currentChair = NO_CHAIR;
    int32_t status = 0;
    int32_t firstDealChair = NO_CHAIR;
    int32_t firstPlayer = NO_CHAIR;
    int32_t banker = NO_CHAIR;
    int32_t turnSeconds = 0;
    int32_t timingA = 0;
    int32_t timingB = 0;
    int32_t noForceQuit = 0;
    int32_t throwCounter = 0;
    int32_t quitRequests[GAME_CHAIRS] = {};
    int32_t lastScoreDeltas[GAME_CHAIRS] = {};
    int32_t scoreTotals[GAME_CHAIRS] = {};
    int32_t lastThrower = NO_CHAIR;
    int32_t lastThrowValue = 0;
    int32_t lastThrowCards[HAND_LIST_SIZE];
    int32_t pointsInPlay = 0;
    int32_t cardsHeld[GAME_CHAIRS] = {};
    int32_t hand[HAND_LIST_SIZE];
    GameSeatRecord seats[GAME_CHAIRS];
    int32_t teamPoints[GAME_CHAIRS] = {};
    int32_t partnerHand[HAND_LIST_SIZE];
    int32_t doubleScoreOn = 0;
    int32_t waiveLossOn = 0;
    int32_t checkInOn = 0;
    int32_t finishOrder[GAME_CHAIRS] = {NO_CHAIR, NO_CHAIR, NO_CHAIR, NO_CHAIR};
    int32_t finishCount = 0;
    int32_t roundNumber = 0;
    int32_t setCounter = 0;
    int32_t pointsWon[GAME_CHAIRS] = {};

    GameTableInfo();
};

// Zeroes the record's bytes and writes every field; false when size is
// below the record.
bool WriteGameTableInfo(const GameTableInfo& info, uint8_t* out, int size);
// Reads a record from the server into info: a record shorter than 756 bytes
// is copied as far as it goes and the rest of info stays; chairs, counts
// and card ids are checked, and on a failure info is left as it was and
// error says why.
bool ReadGameTableInfo(const uint8_t* in, int size, GameTableInfo* info, std::string* error);
