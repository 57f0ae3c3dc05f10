// The main window's caption bar drawn from the skin's Caption pictures.
#pragma once

#include <windows.h>

// dc covers the whole window; nothing is drawn when the skin has no caption.
void PaintCaption(HWND window, HDC dc);
