// The skin library diVaza.dll as its callers see it (C calling convention).
// Five operations are exported by name; the other seven only by ordinal,
// which the import library maps to the names below.
#pragma once

#include <windows.h>

extern "C" {
// ordinal 3: load the skin of a skin.ini (flag 1); false when it is missing.
BOOL skinppLoadSkin(const char* skinIniPath, int flag);
// ordinal 2: remove the skin from every window it skinned.
BOOL skinppRemoveSkin();
// ordinal 5: switch to another skin while running; skinned windows repaint.
BOOL skinppChangeSkin(const char* skinIniPath, int flag);
// ordinal 12: draw the main window's caption from the skin (flags 0x80).
BOOL skinppSkinMainWindow(HWND window, DWORD flags);
// ordinal 37: an owner-drawn control that erases itself with its parent's
// background and draws the rest itself, whatever button look it was given.
BOOL skinppSkinControl(HWND window, int flags);
// ordinal 39: the window is about to be hidden; its background copy goes.
BOOL skinppBeforeHide(HWND window);
// ordinal 24: a fresh icon from the skin's folder; the caller destroys it.
HICON skinppGetSkinIcon(const char* iconFileName);

// A fresh bitmap named in the skin's [BitmapResource]; the caller deletes it.
HBITMAP skinppGetBitmapRes(const char* name);
BOOL skinppGetBitmapSize(HBITMAP bitmap, int* width, int* height);
// The bitmap's pixels that are not the key colour; the caller owns the region.
HRGN skinppCreateRgnFromFile(HBITMAP bitmap, COLORREF key);
// On: the library paints the dialog's background; off: the dialog's own again.
BOOL skinppSetDialogEraseBkgnd(HWND dialog, BOOL on);
// Keeps a copy of what the window drew into dc, to erase its background with.
BOOL skinppSetBackgroundDC(HWND window, HDC dc);
}

enum SkinOrdinal
{
    SKIN_ORD_REMOVE = 2,
    SKIN_ORD_LOAD = 3,
    SKIN_ORD_CHANGE = 5,
    SKIN_ORD_MAIN_WINDOW = 12,
    SKIN_ORD_ICON = 24,
    SKIN_ORD_CONTROL = 37,
    SKIN_ORD_BEFORE_HIDE = 39,
};
