#pragma once
// The check-in notice that a claim failed, shown in front of everything;
// the notice is the picture.
#include "game/views/skin_popup_dlg.h"

class CCheckInFailDlg : public CSkinPopupDlg
{
public:
    CCheckInFailDlg();

    void ShowCentered(int x, int y);

protected:
    BOOL OnSize(UINT type, int cx, int cy) override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;
};
