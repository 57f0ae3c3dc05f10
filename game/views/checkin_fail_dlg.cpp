/*
 * Shows a notice centred on a given point, keeps its close button in place when the size changes
 * and hides the window when that button is clicked.
 */
#include "game/views/checkin_fail_dlg.h"

#include "game/common/checkin_board.h"
#include "game/views/checkin_dlg_ids.h"

CCheckInFailDlg::CCheckInFailDlg() : CSkinPopupDlg(IDD_CHECKIN_FAIL, "Sign_checkinfaildlg") {}

void CCheckInFailDlg::ShowCentered(int x, int y)
{
    if (!CreateHidden(m_pParentWnd))
        return;
    // Position and size are kept, so the zeros below have no effect. Going topmost and straight
    // back raises the window above the others without leaving it there for good.
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE;
    SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, keep);
    SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, keep);
    CentreOn(x, y);
    ShowWindow(SW_SHOW);
}

BOOL CCheckInFailDlg::OnSize(UINT type, int cx, int cy)
{
    const BOOL result = CSkinPopupDlg::OnSize(type, cx, cy);
    const CheckInBox box = CheckInFailCloseButtonBox(cx);
    if (CWnd* button = GetDlgItem(IDC_CHECKIN_FAIL_CLOSE))
        ::MoveWindow(button->m_hWnd, box.left, box.top, box.right - box.left, box.bottom - box.top, TRUE);
    return result;
}

BOOL CCheckInFailDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    // Only a click on the close button is taken; other commands go to the base class.
    if (LOWORD(wp) == IDC_CHECKIN_FAIL_CLOSE && HIWORD(wp) == BN_CLICKED)
    {
        HideIfVisible();
        return TRUE;
    }
    return CSkinPopupDlg::OnCommand(wp, lp);
}
