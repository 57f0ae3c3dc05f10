#pragma once
// Leaving a running game: the player asks the others for leave with a
// reason (twice a game at most), forces the quit where the table allows
// it, or plays on. IDOK: the main window may close; IDCANCEL: it stays.
#include "platform/mfc/dialog.h"

class CQuitRequestDlg : public CDialog
{
public:
    CQuitRequestDlg();

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;

private:
    void OnClickRequest();
};
