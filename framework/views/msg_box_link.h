#pragma once
// The modeless timed message box: a final notice. Whichever way it goes
// (OK, Cancel or its countdown) it closes the main window and deletes
// itself; with an address, OK first opens the page. Create on the heap and
// call Show once.
#include "platform/mfc/dialog.h"

class CLinkMessageBox : public CDialog
{
public:
    CLinkMessageBox();

    void SetText(const char* text) { m_text = text ? text : ""; }
    void SetButtonTexts(const char* ok, const char* cancel)
    {
        m_okCaption = ok ? ok : "";
        m_cancelCaption = cancel ? cancel : "";
    }
    void SetUrl(const char* url, BOOL sign)
    {
        m_url = url ? url : "";
        m_sign = sign;
    }
    void SetStyle(int style) { m_style = style; }
    void SetFocusOk(BOOL focusOk) { m_focusOk = focusOk; }
    void SetSingleButton(BOOL single) { m_singleButton = single; }
    void SetExtraHeight(int pixels) { m_extraHeight = pixels; }
    void SetExtraWidth(int pixels) { m_extraWidth = pixels; }
    void SetTextColor(COLORREF colour) { m_textColour = colour; }
    // Only a positive count replaces the default.
    void SetCountdown(int seconds)
    {
        if (seconds > 0)
            m_seconds = seconds;
    }

    // Creates and shows the box; after a successful Show it owns itself
    // (when Show fails the creator still owns it).
    bool Show(CWnd* owner);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void PostNcDestroy() override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;

    virtual void DisableCancel();
    virtual void MeasureText();
    virtual void GrowHeight();
    virtual void GrowWidth();
    virtual void ApplySingleButton();

private:
    void OpenAddress();

    CString m_okCaption;
    CString m_cancelCaption;
    CString m_text;
    CString m_url;
    BOOL m_focusOk = FALSE;
    BOOL m_singleButton = FALSE;
    BOOL m_sign = FALSE;
    int m_extraHeight = 0;
    int m_extraWidth = 0;
    int m_seconds = 10;
    COLORREF m_textColour = 0;
    UINT_PTR m_timer = 0;
    int m_style = 0;
};
