#pragma once
// The modal timed message box: returns 1 for OK and 2 for Cancel; left
// alone, its countdown ends it as Cancel when Cancel is enabled, else as OK.
#include "framework/views/msg_box_timed.h"

class CGameMessageBox : public CTimedMessageBox
{
public:
    explicit CGameMessageBox(CWnd* parent = nullptr) : CTimedMessageBox(parent) {}

    // The seconds that were left when the box ended.
    int GetCountdown() const { return m_seconds; }

protected:
    void OnOK() override { EndDialog(IDOK); }
    void OnCancel() override { EndDialog(IDCANCEL); }
};
