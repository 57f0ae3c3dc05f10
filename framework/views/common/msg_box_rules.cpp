/*
 * Small decisions for message boxes, computed without touching a window. The caller owns the
 * countdown and passes the result of MsgBoxCancelEnabled to each tick.
 */
#include "framework/views/common/msg_box_rules.h"

MsgBoxIcon MsgBoxIconForStyle(int style)
{
    // Whole style values are compared, not bits, so 17 gets no icon.
    switch (style)
    {
    case 0:
    case 65:
        return MSGBOX_ICON_ASTERISK;
    case 16:
        return MSGBOX_ICON_HAND;
    case 48:
        return MSGBOX_ICON_EXCLAMATION;
    case 33:
        return MSGBOX_ICON_QUESTION;
    default:
        return MSGBOX_ICON_NONE;
    }
}

bool MsgBoxCancelEnabled(int style)
{
    return style != 0 && style != 16 && style != 48;
}

MsgBoxTick MsgBoxCountdownTick(int* seconds, bool cancelEnabled)
{
    *seconds -= 1;
    // From 2, the first tick leaves 1 and shows it; the second reaches 0 and ends the box.
    if (*seconds > 0)
        return MSGBOX_TICK_SHOW;
    return cancelEnabled ? MSGBOX_TICK_CANCEL : MSGBOX_TICK_OK;
}

std::string MsgBoxCountdownText(int seconds)
{
    return std::to_string(seconds);
}

int MsgBoxTextExcess(int measuredHeight, int controlHeight)
{
    return measuredHeight > controlHeight ? measuredHeight - controlHeight : 0;
}

int MsgBoxSingleButtonLeft(int boxWidth, int buttonWidth)
{
    return (boxWidth - buttonWidth) / 2;
}
