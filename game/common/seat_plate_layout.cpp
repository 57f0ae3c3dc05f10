// The seat plates' and the clock's geometry and the plate texts.
#include "game/common/seat_plate_layout.h"

#include "game/common/table_layout.h"

#include <cstdio>

namespace
{
constexpr int HALF_PLATE = PLATE_LENGTH / 2;
// 27 pixels against 24 for the other two plates; LayoutPlateText still centres the texts across
// PLATE_THICKNESS on all four.
constexpr int NEAR_THICKNESS = PLATE_THICKNESS + 3;   // the left and top plates

CardAreaRect Rect(int left, int top, int right, int bottom)
{
    CardAreaRect r;
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    return r;
}
}  // namespace

// The side plates are centred on the view's height and then raised by the side margin: with h =
// 600 on a normal screen, sideTop is 300 - 120 - 20 = 160 and the plate spans 160..400.
CardAreaRect GetPlateRect(int seat, int w, int h, bool smallScreen)
{
    const int sideTop = h / 2 - HALF_PLATE - GetSideMargin(smallScreen);
    switch (seat)
    {
    case SEAT_LEFT: return Rect(0, sideTop, NEAR_THICKNESS, sideTop + PLATE_LENGTH);
    case SEAT_TOP: return Rect(w / 2 - HALF_PLATE, 0, w / 2 + HALF_PLATE, NEAR_THICKNESS);
    case SEAT_RIGHT: return Rect(w - PLATE_THICKNESS, sideTop, w, sideTop + PLATE_LENGTH);
    case SEAT_BOTTOM: return Rect(w / 2 - HALF_PLATE, h - PLATE_THICKNESS, w / 2 + HALF_PLATE, h);
    default: return CardAreaRect();
    }
}

CardAreaRect GetClockRect(int seat, int w, int h, bool smallScreen, bool partnerHandShown)
{
    // 12 is half of CLOCK_HEIGHT, which puts the side clocks level with the middle of their
    // plates: for h = 600 on a normal screen the clock spans 268..292, around 280.
    const int sideTop = h / 2 - GetSideMargin(smallScreen) - 12;
    int left, top;
    switch (seat)
    {
    case SEAT_LEFT:
        left = INNER_MARGIN + 92;
        top = sideTop;
        break;
    case SEAT_TOP:
        left = w / 2 - HALF_PLATE + 105;
        top = partnerHandShown ? 144 : 116;
        break;
    case SEAT_RIGHT:
        // Mirrors the left clock: its outer edge is 102 pixels from the view's side.
        left = w - INNER_MARGIN - 92 - CLOCK_WIDTH;
        top = sideTop;
        break;
    case SEAT_BOTTOM:
        left = w / 2 - 177;
        top = h - 180;
        break;
    default:
        return CardAreaRect();
    }
    return Rect(left, top, left + CLOCK_WIDTH, top + CLOCK_HEIGHT);
}

std::string FormatPlateText(const std::string& name, int handCount)
{
    // Only a count of exactly 0 drops the brackets; "Ann" with 5 cards gives "Ann(5)".
    if (handCount == 0)
        return name;
    return name + "(" + std::to_string(handCount) + ")";
}

// Extents are those of unrotated text, so on the side plates cx runs along y and cy across x. The
// name is centred on the plate, while score and word are packed against one end. If they collide
// the name is moved, not shortened, so a very long one can run past the plate's other end.
PlateTextPositions LayoutPlateText(int seat, const CardAreaRect& p, int w, int h, TextExtent name,
                                   TextExtent score, TextExtent word)
{
    PlateTextPositions t;
    const int nw = name.cx, nh = name.cy, sw = score.cx, sh = score.cy, ww = word.cx, wh = word.cy;
    switch (seat)
    {
    case SEAT_LEFT:
        // Text running downwards.
        t.nameX = (PLATE_THICKNESS + nh) / 2;
        t.nameY = p.bottom - HALF_PLATE - nw / 2;
        t.scoreX = (PLATE_THICKNESS + sh) / 2;
        // The word ends 4 pixels before the plate's end and the score 2 pixels before the word.
        t.scoreY = p.bottom - sw - ww - 6;
        t.wordX = (PLATE_THICKNESS + wh) / 2;
        t.wordY = p.bottom - ww - 4;
        if (t.nameY + nw > t.scoreY)
            t.nameY = t.scoreY - nw;
        break;
    case SEAT_TOP:
        t.nameX = p.left + (PLATE_LENGTH - nw) / 2;
        t.nameY = p.top + (PLATE_THICKNESS - nh) / 2;
        t.scoreX = p.left + 4;
        t.scoreY = (PLATE_THICKNESS - sh) / 2;
        t.wordX = p.left + sw + 6;
        t.wordY = (PLATE_THICKNESS - wh) / 2;
        if (t.wordX + ww > t.nameX)
            t.nameX = t.wordX + ww + 2;
        break;
    case SEAT_RIGHT:
        // Text running upwards.
        t.nameX = w - (PLATE_THICKNESS + nh) / 2;
        t.nameY = p.bottom - HALF_PLATE + nw / 2;
        t.scoreX = w - (PLATE_THICKNESS + sh) / 2;
        // Text here starts at its origin and runs towards smaller y, so the score takes y from
        // scoreY up to scoreY - sw, which leaves 2 pixels to the word's origin.
        t.scoreY = p.top + sw + ww + 6;
        t.wordX = w - (PLATE_THICKNESS + wh) / 2;
        t.wordY = p.top + ww + 4;
        // The name ends at nameY - nw, which must not lie above the score's origin.
        if (t.scoreY + nw > t.nameY)
            t.nameY = t.scoreY + nw;
        break;
    case SEAT_BOTTOM:
        t.nameX = (w - nw) / 2;
        t.nameY = h - (PLATE_THICKNESS + nh) / 2;
        t.scoreX = p.right - sw - ww - 5;
        t.scoreY = h - (PLATE_THICKNESS + sh) / 2;
        t.wordX = p.right - ww - 4;
        t.wordY = h - (PLATE_THICKNESS + wh) / 2;
        if (t.nameX + nw > t.scoreX)
            t.nameX = t.scoreX - nw;
        break;
    default:
        break;
    }
    return t;
}

void GetClockDigits(int seconds, int* first, int* second)
{
    char text[16];
    // Clamping first keeps a minus sign out of text[0], which would give a meaningless digit. 7
    // seconds give 0 and 7; 125 seconds give 1 and 2.
    std::snprintf(text, sizeof text, "%02d", seconds < 0 ? 0 : seconds);
    *first = text[0] - '0';
    *second = text[1] - '0';
}
