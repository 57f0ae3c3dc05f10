#pragma once
// The advert pane's score board: one packed row per seated chair with its
// name and scores, placed in the pixels of the board's picture, and the
// name texts cut so that a GBK character is never split.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int SCORE_BOARD_CHAIRS = 4;
constexpr int SCORE_BOARD_FIRST_ROW_Y = 48;
constexpr int SCORE_BOARD_ROW_STEP = 32;
constexpr int SCORE_BOARD_NAME_X = 8;
constexpr int SCORE_BOARD_FIRST_UNIT_X = 160;
constexpr int SCORE_BOARD_SECOND_UNIT_X = 240;
// Centres of the numbers when the text goes into the picture / onto the view.
constexpr int SCORE_BOARD_DELTA_CENTRE_PICTURE = 150;
constexpr int SCORE_BOARD_TOTAL_CENTRE_PICTURE = 225;
constexpr int SCORE_BOARD_DELTA_CENTRE_VIEW = 135;
constexpr int SCORE_BOARD_TOTAL_CENTRE_VIEW = 215;
// Widest name, in picture pixels, when drawn into the picture / onto the view.
constexpr int SCORE_BOARD_NAME_WIDTH_PICTURE = 90;
constexpr int SCORE_BOARD_NAME_WIDTH_VIEW = 87;

struct ScoreBoardRow
{
    int chair = 0;
    std::string name;
    int32_t lastDelta = 0;
    int32_t total = 0;
    int y = 0;  // picture pixels
};

// Chairs 0..3 with a name, in order; a chair without one takes no row.
std::vector<ScoreBoardRow> PackScoreBoardRows(const std::string* names, const int32_t* lastDeltas,
                                              const int32_t* totals);

// The longest start of text of at most n bytes that ends between GBK
// characters (a byte of 0x81..0xFE leads a two-byte character).
size_t GbkPrefixLength(const std::string& text, size_t n);

// Text longer than n bytes: its first GbkPrefixLength(n) bytes and "…";
// shorter text as it is.
std::string EllipsizeText(const std::string& text, size_t n);

// A game result record whose round-result flags (the first word) carry the
// game-over bit.
bool IsGameOverResult(const unsigned char* record, int size);
