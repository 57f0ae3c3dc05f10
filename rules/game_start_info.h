// GameStartInfo: the start of a game for one viewer, 424 bytes of
// little-endian int32.
#pragma once

#include "records/game_record_fields.h"
#include "rules/card_model.h"

// Byte offsets in the packed record; the fields follow each other without gaps up to byte 423.
constexpr int GAME_START_INFO_SIZE = 424;
constexpr int GSI_GAMES_STARTED = 0;
constexpr int GSI_BASE_DEPOSIT = 4;
constexpr int GSI_BASE_SCORE = 8;
constexpr int GSI_CURRENT_CHAIR = 12;
constexpr int GSI_FIRST_DEAL_CHAIR = 16;
constexpr int GSI_FIRST_PLAYER = 20;
constexpr int GSI_BANKER = 24;
constexpr int GSI_TURN_SECONDS = 28;
constexpr int GSI_TIMING_A = 32;
constexpr int GSI_TIMING_B = 36;
constexpr int GSI_NO_FORCE_QUIT = 40;
// Each hand holds 41 card ids of 4 bytes: 44 + 164 = 208, and 208 + 164 = 372.
constexpr int GSI_HAND = 44;
constexpr int GSI_PARTNER_HAND = 208;
constexpr int GSI_SET_COUNTER = 372;
constexpr int GSI_ROUND_NUMBER = 376;
constexpr int GSI_TEAM_POINTS = 380;
constexpr int GSI_POINTS_WON = 396;
constexpr int GSI_DOUBLE_SCORE_ON = 412;
constexpr int GSI_WAIVE_LOSS_ON = 416;
constexpr int GSI_CHECK_IN_ON = 420;

// The offsets above are plain numbers, so a changed HAND_LIST_SIZE or GAME_CHAIRS breaks one of
// these sums and stops the build.
static_assert(GSI_HAND + 4 * HAND_LIST_SIZE == GSI_PARTNER_HAND, "start info layout");
static_assert(GSI_PARTNER_HAND + 4 * HAND_LIST_SIZE == GSI_SET_COUNTER, "start info layout");
static_assert(GSI_TEAM_POINTS + 4 * GAME_CHAIRS == GSI_POINTS_WON, "start info layout");
static_assert(GSI_POINTS_WON + 4 * GAME_CHAIRS == GSI_DOUBLE_SCORE_ON, "start info layout");
static_assert(GSI_CHECK_IN_ON + 4 == GAME_START_INFO_SIZE, "start info layout");

struct GameStartInfo
{
    int32_t gamesStarted = 0;
    int32_t baseDeposit = 0;
    int32_t baseScore = 0;
    // 0 is a real chair, so a chair not yet set is NO_CHAIR.
    int32_t currentChair = NO_CHAIR;
    int32_t firstDealChair = NO_CHAIR;
    int32_t firstPlayer = NO_CHAIR;
    int32_t banker = NO_CHAIR;
    int32_t turnSeconds = 0;
    int32_t timingA = 0;
    int32_t timingB = 0;
    int32_t noForceQuit = 0;
    // Both hands get their first values in the constructor.
    int32_t hand[HAND_LIST_SIZE];
    int32_t partnerHand[HAND_LIST_SIZE];
    int32_t setCounter = 0;
    int32_t roundNumber = 0;
    int32_t teamPoints[GAME_CHAIRS] = {};
    int32_t pointsWon[GAME_CHAIRS] = {};
    int32_t doubleScoreOn = 0;
    int32_t waiveLossOn = 0;
    int32_t checkInOn = 0;

    GameStartInfo();
};

// Returns false, with nothing written, for a null buffer or a size below 424. The values go out as
// they are; chairs and card ids are tested in ReadGameStartInfo.
bool WriteGameStartInfo(const GameStartInfo& info, uint8_t* out, int size);
// Checks size, chairs and card ids; info stays as it was on a failure.
bool ReadGameStartInfo(const uint8_t* in, int size, GameStartInfo* info, std::string* error);
