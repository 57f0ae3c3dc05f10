// Where the seat plates and the turn clock lie in the play area, what a
// plate says and where its texts go.
#pragma once

#include "game/common/card_area_model.h"

#include <string>

constexpr int CLOCK_WIDTH = 30;
constexpr int CLOCK_HEIGHT = 24;
constexpr int CLOCK_DIGIT_WIDTH = 13;    // cell in the digit bitmap; digit d at x = 13 * d
constexpr int CLOCK_DIGIT_HEIGHT = 23;
constexpr int CLOCK_DIGIT_STEP = 14;

// In a view of w by h pixels; empty for a seat outside 0..3.
CardAreaRect GetPlateRect(int seat, int w, int h, bool smallScreen);
// partnerHandShown moves the top clock down with the partner's shown hand.
CardAreaRect GetClockRect(int seat, int w, int h, bool smallScreen, bool partnerHandShown);

// "name(cards)" while the hand holds cards, else the name.
std::string FormatPlateText(const std::string& name, int handCount);

struct TextExtent
{
    int cx = 0;
    int cy = 0;
};

struct PlateTextPositions
{
    int nameX = 0;
    int nameY = 0;
    int scoreX = 0;
    int scoreY = 0;
    int wordX = 0;
    int wordY = 0;
};

// Text origins on a plate from the extents of the name, the score and the
// word after it; a long name gives way to the score.
PlateTextPositions LayoutPlateText(int seat, const CardAreaRect& plate, int w, int h, TextExtent name,
                                   TextExtent score, TextExtent word);

// The two digit cells the clock shows for these seconds ("%02d", the first
// two characters); seconds below 0 show 00.
void GetClockDigits(int seconds, int* first, int* second);
