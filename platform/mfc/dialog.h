#pragma once
// Dialogs from DIALOGEX templates in the program's resources. Modal dialogs
// run their own message loop, which passes every message through
// PreTranslateMessage like the thread's loop; modeless ones live until
// DestroyWindow.
#include "platform/mfc/wnd.h"

class CDialog : public CWnd
{
public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);

    // The result passed to EndDialog, or -1 when the dialog could not be made.
    virtual INT_PTR DoModal();
    // Modeless; shown when the template has WS_VISIBLE.
    bool Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    static INT_PTR CALLBACK DialogProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
    bool m_modal = false;
    bool m_ended = false;
    INT_PTR m_result = -1;
};
