// Where the play area's buttons go and which of them a state shows.
#pragma once

#include "game/common/card_area_model.h"

enum TableButtonId
{
    TABLE_BTN_AUTO_PLAY = 1025,
    TABLE_BTN_START = 1046,
    TABLE_BTN_THROW = 1048,
    TABLE_BTN_PASS = 1049,
    TABLE_BTN_SELECT_SINGLES = 1068,
    TABLE_BTN_SELECT_PAIRS = 1069,
    TABLE_BTN_SELECT_TRIPLES = 1070,
    TABLE_BTN_SELECT_BOMBS = 1071,
    TABLE_BTN_SELECT_ATOMS = 1072,
    TABLE_BTN_SORT_ASCENDING = 1075,   // shown while the hand runs large to small
    TABLE_BTN_SORT_DESCENDING = 1076,  // shown while it runs small to large
    TABLE_BTN_SORT_COUNT = 1077,
    TABLE_BTN_WATCH_REQUEST = 1078,
    TABLE_BTN_MEMBERSHIP = 1216,
    TABLE_BTN_MEMBERSHIP_ROLL = 1228,
};

// The eight icon buttons in the order the view binds them.
constexpr int TABLE_ICON_BUTTON_COUNT = 8;
extern const int TABLE_ICON_BUTTONS[TABLE_ICON_BUTTON_COUNT];

// A button of the table with its icon file and tooltip; empty strings for
// the buttons the skin draws whole.
struct TableButtonLook
{
    int id;
    const char* icon;
    const char* tooltip;
};
// Null for an id that is no icon button.
const TableButtonLook* FindTableButtonLook(int id);

// The button's rectangle in a view of w by h pixels; false for an id the
// layout does not place.
bool GetTableButtonRect(int id, int w, int h, CardAreaRect* out);

// The roll bar's place above the play area's middle.
CardAreaRect GetRollBarRect(int w);

struct TableButtonShow
{
    int id;
    bool show;
};

// The sort and selection buttons and the automatic-play button for
// ShowSortButtons(show); the visible direction button names the order the
// hand is in. Returns the number of entries written (at most 9), in the
// order they are to be applied.
int GetSortButtonStates(bool show, bool watching, int sortFlag, TableButtonShow* out);
// Pass and throw: shown only to a player, and only with show.
int GetPlayButtonStates(bool show, bool watching, TableButtonShow* out);

// Which seats show their member icon after a player sat down or left:
// the seat of every member chair, except the chair that just left
// (leftChair, -1 for none), whose entry may still carry the flag.
void GetMemberIconSeats(int ownChair, const bool memberOfChair[4], int leftChair, bool shownOfSeat[4]);
