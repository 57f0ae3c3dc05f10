/*
 * Turns the owner-draw message into a DrawItem call and leaves every other message unhandled.
 */
#include "platform/mfc/header_ctrl.h"

void CHeaderCtrl::DrawItem(DRAWITEMSTRUCT*) {}

bool CHeaderCtrl::OnChildNotify(UINT msg, WPARAM, LPARAM lp, LRESULT* result)
{
    if (msg != WM_DRAWITEM)
        return false;
    DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp));
    *result = TRUE;
    return true;
}
