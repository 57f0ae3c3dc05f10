// The table layer's part of the round result record and the round report
// (int32 little-endian; per-chair arrays of 8).
#pragma once

#include "rules/card_model.h"

// All RESULT_ values below are byte offsets. The last field ends at 544 + 4 = 548, within the 560
// bytes.
constexpr int RESULT_BASE_SIZE = 560;
constexpr int RESULT_FLAGS = 0;
constexpr int RESULT_EXTRA_FLAGS = 4;
constexpr int RESULT_CHAIR_COUNT = 8;
constexpr int RESULT_GAMES_STARTED = 12;
constexpr int RESULT_BANKER = 16;
// A per-chair array takes 8 * 4 = 32 bytes, so the next field starts at 52. The same step
// separates the other arrays, and ReadChairArray relies on it.
constexpr int RESULT_TEAMS = 20;
constexpr int RESULT_VIEWER_WON = 52;
constexpr int RESULT_EXTRA = 56;
constexpr int RESULT_POINTS_WON = 88;
constexpr int RESULT_UNITS = 120;
constexpr int RESULT_BASE_SCORE = 152;
constexpr int RESULT_BASE_DEPOSIT = 156;
constexpr int RESULT_SCORES = 160;
constexpr int RESULT_DEPOSITS = 192;
constexpr int RESULT_SCORE_STAKES = 224;
constexpr int RESULT_DEPOSIT_STAKES = 256;
constexpr int RESULT_SCORE_DELTAS = 288;
constexpr int RESULT_DEPOSIT_DELTAS = 320;
constexpr int RESULT_FEES = 352;
constexpr int RESULT_LEVELS = 384;
constexpr int RESULT_TITLES = 416;
// Has to stay equal to RESULT_TITLE_SIZE in settlement.h, because CopyLevelTitle clears and fills
// that many bytes.
constexpr int RESULT_TITLE_SLOT = 16;
constexpr int RESULT_NEXT_BASE_DEPOSIT = 544;
// A change to the slot size or to MAX_CHAIRS stops the build here instead of letting the titles
// run into the next field.
static_assert(RESULT_TITLES + RESULT_TITLE_SLOT * MAX_CHAIRS == RESULT_NEXT_BASE_DEPOSIT, "result layout");
static_assert(RESULT_NEXT_BASE_DEPOSIT + 4 <= RESULT_BASE_SIZE, "result layout");

// Round report: a header, then one player entry per chair.
constexpr int REPORT_HEADER_SIZE = 36;
constexpr int REPORT_CHAIR_COUNT = 0;
constexpr int REPORT_TABLE_ID = 4;
constexpr int REPORT_VALUE = 8;
constexpr int REPORT_FLAGS = 16;
constexpr int REPORT_TABLE_TICK = 24;
// The two flags are separate bits, so both can be set in one value.
constexpr int REPORT_FLAG_SCORE_ONLY = 1;
constexpr int REPORT_FLAG_LARGE_WIN = 2;

// ENTRY_ offsets count from the start of an entry, and entry k starts at 36 + 116 * k: entry 2
// lies at 268.
constexpr int REPORT_ENTRY_SIZE = 116;
constexpr int ENTRY_USER_ID = 0;
constexpr int ENTRY_TABLE_ID = 4;
constexpr int ENTRY_TABLE_VALUE = 8;
constexpr int ENTRY_CHAIR = 12;
constexpr int ENTRY_VALUE = 16;
constexpr int ENTRY_BASE_SCORE = 20;
constexpr int ENTRY_BASE_DEPOSIT = 24;
constexpr int ENTRY_SCORE = 28;
constexpr int ENTRY_DEPOSIT = 32;
constexpr int ENTRY_ONLINE_MINUTES = 36;
constexpr int ENTRY_ONLINE_SECONDS = 40;
constexpr int ENTRY_ONE = 44;
constexpr int ENTRY_ZERO = 48;
constexpr int ENTRY_WON = 52;
constexpr int ENTRY_LOST = 56;
constexpr int ENTRY_DRAWN = 60;
constexpr int ENTRY_SCORE_DELTA = 64;
constexpr int ENTRY_DEPOSIT_DELTA = 68;
constexpr int ENTRY_LEVEL = 72;
constexpr int ENTRY_TITLE = 76;
constexpr int ENTRY_FEE = 92;
// The title slot spans 76 to 91, so the fee must begin at 92.
static_assert(ENTRY_TITLE + RESULT_TITLE_SLOT == ENTRY_FEE, "report layout");

// Reads a per-chair array of a record; entries beyond the record read 0.
void ReadChairArray(const uint8_t* record, int size, int offset, int32_t* values);
