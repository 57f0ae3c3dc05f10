/*
 * Works out where the marks around the table go: banner, points counter, ready and place marks,
 * waiting animation, member icons and the member popup. Each function depends only on its
 * arguments, either the view's size or the rectangle of a plate or popup. Seats run 0 left, 1 top,
 * 2 right, 3 bottom, and another seat gives a default CardAreaRect.
 */
#include "game/common/table_marks_layout.h"

namespace
{
CardAreaRect Sized(int x, int y, int width, int height)
{
    CardAreaRect r;
    r.left = x;
    r.top = y;
    r.right = x + width;
    r.bottom = y + height;
    return r;
}

CardAreaRect Corners(int left, int top, int right, int bottom)
{
    return Sized(left, top, right - left, bottom - top);
}
}

CardAreaRect GetBannerRect(int w, int playedTop)
{
    return Sized((w - BANNER_WIDTH) / 2, playedTop - 65, BANNER_WIDTH, BANNER_HEIGHT);
}

CardAreaRect GetPointsCounterRect(int w)
{
    return Corners(w - 72, 2, w, 30);
}

// out needs room for three entries. Only the last three digits are kept: 1205 becomes 205, drawn
// as 2, 0 and 5 at w - 72, w - 54 and w - 36. A lone 7 goes to w - 36, so the units stay in place.
int GetPointsDigits(int points, int w, PointsDigit* out)
{
    if (points <= 0)
        return 0;
    const int p = points % 1000;
    const int hundreds = p / 100;
    const int tens = (p % 100) / 10;
    int n = 0;
    if (hundreds != 0)
        out[n++] = {w - 72, hundreds};
    // A zero in the tens is still written after a hundreds digit, or 205 would show a gap.
    if (tens != 0 || hundreds != 0)
        out[n++] = {w - 54, tens};
    out[n++] = {w - 36, p % 10};
    return n;
}

// The seat fixes only the top left corner; a larger mark grows to the right and downwards.
CardAreaRect GetReadyMarkRect(int seat, int w, int h, int markWidth, int markHeight)
{
    int x = 0;
    int y = 0;
    switch (seat)
    {
    case 0: x = 78; y = h / 2 - 10; break;
    case 1: x = w / 2 - 43; y = 78; break;
    case 2: x = w - 188; y = h / 2 - 10; break;
    case 3: x = w / 2 - 52; y = h - 158; break;
    default: return CardAreaRect();
    }
    return Sized(x, y, markWidth, markHeight);
}

// The strip holds four cells side by side and the result is one cell in size, 3 pixels off the
// plate's inner edge. stripWidth / 8 is half a cell: a strip of 160 has cells of 40, moved back by
// 20 to centre them.
CardAreaRect GetPlaceRect(int seat, const CardAreaRect& plate, int stripWidth, int stripHeight)
{
    const int cell = stripWidth / 4;
    const int middleX = (plate.left + plate.right) / 2;
    const int middleY = (plate.top + plate.bottom) / 2;
    switch (seat)
    {
    case 0: return Sized(plate.right + 3, middleY - stripHeight / 2, cell, stripHeight);
    case 2: return Sized(plate.left - cell - 3, middleY - stripHeight / 2, cell, stripHeight);
    case 1: return Sized(middleX - stripWidth / 8, plate.bottom + 3, cell, stripHeight);
    case 3: return Sized(middleX - stripWidth / 8, plate.top - stripHeight - 3, cell, stripHeight);
    default: return CardAreaRect();
    }
}

// Places count from 1: place 3 in a strip of 160 starts at 80. Callers must check for -1 before
// drawing.
int GetPlaceCellX(int place, int stripWidth)
{
    if (place < 1 || place > PLACE_COUNT)
        return -1;
    return stripWidth / 4 * (place - 1);
}

CardAreaRect GetWaitAnimRect(int w, int h)
{
    return Corners(w / 2 - 147, 3 * h / 4 - 14, w / 2 + 148, 3 * h / 4 + 14);
}

// The icon sits at the end of the plate opposite to where LayoutPlateText packs the score and
// word, for example at the top of the left plate, whose score is at the bottom.
CardAreaRect GetMemberIconRect(int seat, const CardAreaRect& plate)
{
    const int s = MEMBER_ICON_SIZE;
    const int centredX = (plate.left + plate.right - s) / 2;
    const int centredY = (plate.top + plate.bottom - s) / 2;
    switch (seat)
    {
    case 0: return Sized(centredX, plate.top + 3, s, s);
    case 1: return Sized(plate.right - 23, centredY, s, s);
    case 2: return Sized(centredX, plate.bottom - 23, s, s);
    case 3: return Sized(plate.left + 3, centredY, s, s);
    default: return CardAreaRect();
    }
}

// The popup is 220 by 200 for every seat and opens from the plate towards the middle of the table.
CardAreaRect GetMemberPopupRect(int seat, const CardAreaRect& plate, int topPaneHeight)
{
    CardAreaRect r;
    switch (seat)
    {
    case 0: r = Corners(plate.right, plate.top - 130, plate.right + 220, plate.top + 70); break;
    case 1: r = Corners(plate.right - 200, plate.bottom, plate.right + 20, plate.bottom + 200); break;
    case 2: r = Corners(plate.left - 220, plate.bottom - 140, plate.left, plate.bottom + 60); break;
    case 3: r = Corners(plate.left - 178, plate.top - 175, plate.left + 42, plate.top + 25); break;
    default: return CardAreaRect();
    }
    // The plate is measured within the play area; adding the top pane's height moves the popup
    // into coordinates that start above that pane.
    r.top += topPaneHeight;
    r.bottom += topPaneHeight;
    return r;
}

// Uses the popup's own coordinates: in a popup of 220 by 200 the button spans 64..142 across and
// 130..160 down.
CardAreaRect GetBuyButtonRect(const CardAreaRect& popup)
{
    return Corners(popup.right - 156, popup.bottom - 70, popup.right - 78, popup.bottom - 40);
}
