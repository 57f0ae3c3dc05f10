/*
 * Holds the fixed data of the table's buttons, works out their rectangles from the view size, and
 * decides which of them a given state shows. The functions only fill the caller's output or return
 * values and keep no state between calls. The show lists are meant to be applied entry by entry,
 * in order.
 */
#include "game/common/table_buttons_layout.h"

#include "game/common/game_state_seats.h"

const int TABLE_ICON_BUTTONS[TABLE_ICON_BUTTON_COUNT] = {
    TABLE_BTN_SORT_COUNT,     TABLE_BTN_SORT_ASCENDING, TABLE_BTN_SORT_DESCENDING, TABLE_BTN_SELECT_BOMBS,
    TABLE_BTN_SELECT_TRIPLES, TABLE_BTN_SELECT_PAIRS,   TABLE_BTN_SELECT_SINGLES,  TABLE_BTN_SELECT_ATOMS,
};

namespace
{
// Searched by id, so the order here is free, unlike that of TABLE_ICON_BUTTONS. The tooltips of
// the two direction buttons name the hand's present order: 从小到大, small to large, belongs to
// TABLE_BTN_SORT_DESCENDING.
const TableButtonLook LOOKS[] = {
    {TABLE_BTN_SORT_DESCENDING, "arrow_left.ico", "从小到大"},
    {TABLE_BTN_SORT_ASCENDING, "arrow_right.ico", "从大到小"},
    {TABLE_BTN_SORT_COUNT, "count.ico", "按个数排序"},
    {TABLE_BTN_SELECT_SINGLES, "Count1.ico", "单张"},
    {TABLE_BTN_SELECT_PAIRS, "Count2.ico", "对子"},
    {TABLE_BTN_SELECT_TRIPLES, "Count3.ico", "三张"},
    {TABLE_BTN_SELECT_BOMBS, "bomb.ico", "炸弹"},
    {TABLE_BTN_SELECT_ATOMS, "yz.ico", "原子"},
};

CardAreaRect Sized(int x, int y, int width, int height)
{
    CardAreaRect r;
    r.left = x;
    r.top = y;
    r.right = x + width;
    r.bottom = y + height;
    return r;
}
}

// The result points into the static table, so it stays valid and must not be freed.
const TableButtonLook* FindTableButtonLook(int id)
{
    for (const TableButtonLook& look : LOOKS)
        if (look.id == id)
            return &look;
    return nullptr;
}

// out may be null when only the answer matters, and it is left untouched for an unknown id.
bool GetTableButtonRect(int id, int w, int h, CardAreaRect* out)
{
    const int d = w / 2;
    CardAreaRect r;
    switch (id)
    {
    case TABLE_BTN_START: r = Sized(d - 35, h - 184, 76, 30); break;
    case TABLE_BTN_PASS: r = Sized(d - 81, h - 184, 64, 30); break;
    case TABLE_BTN_THROW: r = Sized(d + 10, h - 184, 64, 30); break;
    case TABLE_BTN_WATCH_REQUEST: r = Sized(0, h - 24, 84, 24); break;
    // Shares the bottom left corner with the watch request button, so the two would overlap if
    // shown together; GetSortButtonStates hides this one while watching.
    case TABLE_BTN_AUTO_PLAY: r = Sized(0, h - 24, 50, 24); break;
    case TABLE_BTN_SORT_DESCENDING:
    // Both direction buttons use the same place, since at most one shows. The icon row is seven
    // cells of 24 pixels ending at the right edge: for w = 800 it starts at 632.
    case TABLE_BTN_SORT_ASCENDING: r = Sized(w - 168, h - 24, 24, 24); break;
    case TABLE_BTN_SORT_COUNT: r = Sized(w - 144, h - 24, 24, 24); break;
    case TABLE_BTN_SELECT_SINGLES: r = Sized(w - 120, h - 24, 24, 24); break;
    case TABLE_BTN_SELECT_PAIRS: r = Sized(w - 96, h - 24, 24, 24); break;
    case TABLE_BTN_SELECT_TRIPLES: r = Sized(w - 72, h - 24, 24, 24); break;
    case TABLE_BTN_SELECT_BOMBS: r = Sized(w - 48, h - 24, 24, 24); break;
    case TABLE_BTN_SELECT_ATOMS: r = Sized(w - 24, h - 24, 24, 24); break;
    case TABLE_BTN_MEMBERSHIP:
    case TABLE_BTN_MEMBERSHIP_ROLL: r = Sized(d + 140, 154, 78, 30); break;
    default: return false;
    }
    if (out)
        *out = r;
    return true;
}

CardAreaRect GetRollBarRect(int w)
{
    return Sized(w / 2 - 120, 157, 240, 25);
}

// out needs room for nine entries: six plain ones, automatic play and the two direction buttons.
int GetSortButtonStates(bool show, bool watching, int sortFlag, TableButtonShow* out)
{
    static const int plain[] = {TABLE_BTN_SELECT_SINGLES, TABLE_BTN_SELECT_PAIRS, TABLE_BTN_SELECT_TRIPLES,
                                TABLE_BTN_SELECT_BOMBS,   TABLE_BTN_SORT_COUNT,   TABLE_BTN_SELECT_ATOMS};
    int n = 0;
    for (int id : plain)
        out[n++] = {id, show};
    out[n++] = {TABLE_BTN_AUTO_PLAY, show && !watching};
    if (sortFlag == 1)
    {
        // The hidden direction button is listed before the visible one, so applying the entries in
        // order does not show both in their common place.
        out[n++] = {TABLE_BTN_SORT_ASCENDING, false};
        out[n++] = {TABLE_BTN_SORT_DESCENDING, show};
    }
    else
    {
        out[n++] = {TABLE_BTN_SORT_DESCENDING, false};
        out[n++] = {TABLE_BTN_SORT_ASCENDING, show && !watching};
    }
    return n;
}

int GetPlayButtonStates(bool show, bool watching, TableButtonShow* out)
{
    const bool visible = show && !watching;
    out[0] = {TABLE_BTN_PASS, visible};
    out[1] = {TABLE_BTN_THROW, visible};
    return 2;
}

// All seats are cleared first, so one that no chair maps to stays without an icon. Chairs are
// turned into seats as seen from ownChair, and a result outside 0..3 is dropped before it can
// index the array.
void GetMemberIconSeats(int ownChair, const bool memberOfChair[4], int leftChair, bool shownOfSeat[4])
{
    for (int seat = 0; seat < 4; ++seat)
        shownOfSeat[seat] = false;
    for (int chair = 0; chair < 4; ++chair)
    {
        const int seat = ChairToSeat(ownChair, chair);
        if (seat >= 0 && seat < 4)
            shownOfSeat[seat] = memberOfChair[chair] && chair != leftChair;
    }
}
