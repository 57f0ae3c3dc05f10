// Where the marks painted over the play area go: the automatic-play
// banner, the points counter, the ready marks, the finishing places, the
// waiting animation and the member icons with their popup.
#pragma once

#include "game/common/card_area_model.h"

constexpr int BANNER_WIDTH = 250;
constexpr int BANNER_HEIGHT = 35;
// Automatic play forced more often than this shows the other banner.
constexpr int BANNER_MAX_DELAY_COUNT = 3;
constexpr int POINTS_DIGIT_WIDTH = 18;   // cell of digit d at x = 18 * d
constexpr int POINTS_DIGIT_HEIGHT = 28;
constexpr int PLACE_COUNT = 4;
constexpr int MEMBER_ICON_SIZE = 20;
constexpr int MEMBER_POPUP_WIDTH = 220;
constexpr int MEMBER_POPUP_HEIGHT = 200;

// Above the own seat's played cards, whose area starts at playedTop.
CardAreaRect GetBannerRect(int w, int playedTop);
CardAreaRect GetPointsCounterRect(int w);

struct PointsDigit
{
    int x;       // in the view
    int digit;   // the cell of the digit strip
};
// The digits the counter shows for these points: none for 0 or less, the
// hundreds only when not 0, the tens when not 0 or when hundreds show.
// Points beyond 999 show their last three digits. Returns the count (<= 3).
int GetPointsDigits(int points, int w, PointsDigit* out);

// The ready mark of a seat, markWidth by markHeight; empty outside 0..3.
CardAreaRect GetReadyMarkRect(int seat, int w, int h, int markWidth, int markHeight);
// A finishing place's cell beside the seat's plate, from the size of the
// whole strip of four cells; empty outside 0..3.
CardAreaRect GetPlaceRect(int seat, const CardAreaRect& plate, int stripWidth, int stripHeight);
// The x of the strip cell showing place 1..4; -1 for any other place.
int GetPlaceCellX(int place, int stripWidth);

CardAreaRect GetWaitAnimRect(int w, int h);

CardAreaRect GetMemberIconRect(int seat, const CardAreaRect& plate);
// Beside the plate, moved down by the height of the pane above the view.
CardAreaRect GetMemberPopupRect(int seat, const CardAreaRect& plate, int topPaneHeight);
CardAreaRect GetBuyButtonRect(const CardAreaRect& popup);
