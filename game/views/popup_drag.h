#pragma once
// The skinned pop-ups (result, check-in, inner web) are dragged by any point
// of their client area.
#include <windows.h>

// HTCAPTION for a WM_NCHITTEST point (screen coordinates, lParam) inside
// the client area; otherwise defaultHit.
LRESULT DragByClientArea(HWND window, LPARAM point, LRESULT defaultHit);
