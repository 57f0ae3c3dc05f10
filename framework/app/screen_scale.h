#pragma once
// Layout sizes are written for 96 dots per inch and scaled to the screen.
#include "platform/mfc/wnd.h"

int ScaleX(int pixels);
int ScaleY(int pixels);
// Moves and sizes the window by the screen's current resolution.
BOOL MoveWindowScaled(CWnd* wnd, int x, int y, int width, int height, BOOL repaint);
