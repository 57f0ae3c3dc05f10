// The rectangles of the hands and the played cards in the table view.
#include "game/common/card_area_model.h"

#include "game/common/table_layout.h"

namespace
{
// Distances are in the view's pixels; the _SMALL variants apply when m_smallScreen is set.
constexpr int SIDE_NEAR = 27;     // left edge of the left hand, top edge of the top hand
constexpr int SIDE_WIDTH = 68;    // a sideways card
constexpr int ROW_WIDE = 335;     // half width of the own row and of a shown partner hand
constexpr int ROW_WIDE_SMALL = 295;
constexpr int PARTNER_FACE_UP_HALF = 265;
constexpr int PARTNER_FACE_UP_HALF_SMALL = 205;
constexpr int PLAYED_HALF = 315;
constexpr int PLAYED_WIDTH = 631;
constexpr int PLAYED_SIDE_NEAR = 102;
constexpr int PLAYED_SIDE_FAR = 733;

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

// All slots but the last show one step, and the last shows its full extent, 50 for a sideways
// card. The own seat gives 0 because GetHandArea sizes that row from fixed widths.
int CCardAreaModel::GetHandLength(int seat) const
{
    if (!ValidSeat(seat) || seat == SEAT_BOTTOM)
        return 0;
    return m_cardStep[seat] * (HAND_LIST_SIZE - 1) + (seat == SEAT_TOP ? CARD_WIDTH : 50);
}

// w and h are the size of the view. A bad seat gives a default rectangle.
CardAreaRect CCardAreaModel::GetHandArea(int seat, int w, int h) const
{
    const int m = GetSideMargin(m_smallScreen);
    const int len = GetHandLength(seat);
    const int wide = m_smallScreen ? ROW_WIDE_SMALL : ROW_WIDE;
    switch (seat)
    {
    case SEAT_LEFT:
        // Centred on the height, then raised by the margin m: h 600, len 200 and m 20 give 180 to
        // 380.
        return Rect(SIDE_NEAR, h / 2 - len / 2 - m, SIDE_NEAR + SIDE_WIDTH, h / 2 - len / 2 - m + len);
    case SEAT_RIGHT:
        return Rect(w - 92, h / 2 - len / 2 - m, w - 24, h / 2 - len / 2 - m + len);
    case SEAT_TOP:
        // Tested before the room option, so a shown partner hand wins. It gets the own row's size:
        // 110 high, and 671 wide on a large screen.
        if (m_partnerHandShown)
            return Rect(w / 2 - wide, SIDE_NEAR, w / 2 + wide + 1, 137);
        if (m_roomOptions & ROOM_OPTION_PARTNER_FACE_UP)
        {
            const int half = m_smallScreen ? PARTNER_FACE_UP_HALF_SMALL : PARTNER_FACE_UP_HALF;
            return Rect(w / 2 - half, SIDE_NEAR, w / 2 + half, 109);
        }
        // Trims 10 from both ends of the hand: w 1000 and len 300 give 360 to 640.
        return Rect(w / 2 - len / 2 + 10, SIDE_NEAR, w / 2 - len / 2 + 10 + len - 20, 109);
    case SEAT_BOTTOM:
        return Rect(w / 2 - wide, h - 134, w / 2 + wide + 1, h - 24);
    default:
        return CardAreaRect();
    }
}

CardAreaRect CCardAreaModel::GetPlayedArea(int seat, int w, int h) const
{
    // Centres one card's height on the same raised middle line as the side hands.
    const int sideTop = h / 2 - GetSideMargin(m_smallScreen) - CARD_HEIGHT / 2;
    switch (seat)
    {
    case SEAT_LEFT:
        return Rect(PLAYED_SIDE_NEAR, sideTop, PLAYED_SIDE_FAR, sideTop + CARD_HEIGHT);
    case SEAT_RIGHT:
        // Mirrors the left seat's area: 631 wide, so w 1000 gives 267 to 898.
        return Rect(w - PLAYED_SIDE_FAR, sideTop, w - PLAYED_SIDE_NEAR, sideTop + CARD_HEIGHT);
    case SEAT_TOP:
    {
        // A shown partner hand pushes the top seat's cards down.
        const int top = m_partnerHandShown ? 144 : 116;
        // The gap below the hand stays 7 in both cases: 144 follows 137, and 116 follows 109.
        return Rect(w / 2 - PLAYED_HALF, top, w / 2 - PLAYED_HALF + PLAYED_WIDTH, top + CARD_HEIGHT);
    }
    case SEAT_BOTTOM:
        // Ends 12 above the own row, which starts at h - 134.
        return Rect(w / 2 - PLAYED_HALF, h - 242, w / 2 - PLAYED_HALF + PLAYED_WIDTH, h - 146);
    default:
        return CardAreaRect();
    }
}
