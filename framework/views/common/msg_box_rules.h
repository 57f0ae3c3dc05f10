#pragma once
// What the timed message boxes decide from their style and countdown, apart
// from the windows: the icon, whether Cancel may be pressed, what a timer
// tick does and where the lone button goes.
#include <string>

enum MsgBoxIcon
{
    MSGBOX_ICON_NONE,
    MSGBOX_ICON_ASTERISK,
    MSGBOX_ICON_HAND,
    MSGBOX_ICON_EXCLAMATION,
    MSGBOX_ICON_QUESTION,
};

enum MsgBoxTick
{
    MSGBOX_TICK_SHOW,    // show the seconds left
    MSGBOX_TICK_OK,      // time is up: end as OK
    MSGBOX_TICK_CANCEL,  // time is up: end as Cancel
};

MsgBoxIcon MsgBoxIconForStyle(int style);
// Notices (styles 0, 16 and 48) can only be acknowledged.
bool MsgBoxCancelEnabled(int style);
// One second passes. A box whose Cancel is enabled is a question and ends as
// Cancel; a notice ends as OK. A countdown set to 0 or less ends at the first tick.
MsgBoxTick MsgBoxCountdownTick(int* seconds, bool cancelEnabled);
std::string MsgBoxCountdownText(int seconds);
// The extra height the text needs beyond its control, 0 when it fits.
int MsgBoxTextExcess(int measuredHeight, int controlHeight);
// Left edge of the lone OK button, centred in the box's window.
int MsgBoxSingleButtonLeft(int boxWidth, int buttonWidth);
