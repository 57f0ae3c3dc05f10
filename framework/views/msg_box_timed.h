#pragma once
// What the modal and the modeless timed message box share: the texts, the
// style's icon and Cancel button, the countdown that ends the box as Cancel
// when Cancel is enabled and as OK otherwise, Enter and Space as OK, the
// text colour, and the growing for long texts.
#include "platform/mfc/dialog.h"

class CTimedMessageBox : public CDialog
{
public:
    explicit CTimedMessageBox(CWnd* parent = nullptr);

    void SetText(const char* text) { m_text = text ? text : ""; }
    // An empty caption keeps the template's.
    void SetButtonTexts(const char* ok, const char* cancel)
    {
        m_okCaption = ok ? ok : "";
        m_cancelCaption = cancel ? cancel : "";
    }
    void SetStyle(int style) { m_style = style; }
    void SetFocusOk(BOOL focusOk) { m_focusOk = focusOk; }
    void SetSingleButton(BOOL single) { m_singleButton = single; }
    void SetExtraHeight(int pixels) { m_extraHeight = pixels; }
    void SetExtraWidth(int pixels) { m_extraWidth = pixels; }
    void SetTextColor(COLORREF colour) { m_textColour = colour; }
    void SetCountdown(int seconds) { m_seconds = seconds; }

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;

    virtual void DisableCancel();
    virtual void MeasureText();
    virtual void GrowHeight();
    virtual void GrowWidth();
    virtual void ApplySingleButton();

    void StopCountdown();

    int m_seconds = 10;

private:
    CString m_okCaption;
    CString m_cancelCaption;
    CString m_text;
    BOOL m_focusOk = FALSE;
    BOOL m_singleButton = FALSE;
    int m_extraHeight = 0;
    int m_extraWidth = 0;
    COLORREF m_textColour = 0;
    UINT_PTR m_timer = 0;
    int m_style = 0;
};
