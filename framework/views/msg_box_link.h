#pragma once
// The modeless timed message box: a final notice. Whichever way it goes
// (OK, Cancel or its countdown) it closes the main window and deletes
// itself; with an address, OK first opens the page. Create on the heap and
// call Show once.
#include "framework/views/msg_box_timed.h"

class CLinkMessageBox : public CTimedMessageBox
{
public:
    CLinkMessageBox() = default;

    void SetUrl(const char* url, BOOL sign)
    {
        m_url = url ? url : "";
        m_sign = sign;
    }
    // Only a positive count replaces the default.
    void SetCountdown(int seconds)
    {
        if (seconds > 0)
            CTimedMessageBox::SetCountdown(seconds);
    }

    // Creates and shows the box; after a successful Show it owns itself
    // (when Show fails the creator still owns it).
    bool Show(CWnd* owner);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void OpenAddress();

    CString m_url;
    BOOL m_sign = FALSE;
};
