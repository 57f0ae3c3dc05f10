/*
 * Answers a hit test with HTCAPTION inside the client area, so Windows itself moves the window.
 */
#include "game/views/popup_drag.h"

#include <windowsx.h>

LRESULT DragByClientArea(HWND window, LPARAM point, LRESULT defaultHit)
{
    RECT client = {};
    ::GetClientRect(window, &client);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // These macros keep the sign, as screens left of the primary have negative coordinates.
    const POINT at = {GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    return ::PtInRect(&client, at) ? HTCAPTION : defaultHit;
}
