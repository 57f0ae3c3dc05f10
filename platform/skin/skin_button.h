// Push buttons drawn from the skin: a picture with four states side by side
// (normal, hot, pressed, disabled) cut into corners, edges and middle so it
// fits any size, the key colour showing the parent beneath, and the
// caption in the button's own font.
#pragma once

#include <windows.h>

#include <string>

enum SkinButtonState
{
    SKIN_BUTTON_NORMAL,
    SKIN_BUTTON_HOT,
    SKIN_BUTTON_PRESSED,
    SKIN_BUTTON_DISABLED,
};

// erase fills the button's rectangle with what lies beneath it.
void PaintSkinButton(HWND button, HDC dc, HBITMAP picture, const std::string& caption, SkinButtonState state,
                     void (*erase)(HWND, HDC));
// Starts and stops drawing the push buttons that the thread creates.
void StartSkinningButtons();
void StopSkinningButtons();
