/*
 * Runs a message box that ends itself when its countdown is over. OnInitDialog fills the template
 * from the fields, starts a one-second timer and fits the box to its text. OnTimer lets
 * MsgBoxCountdownTick update m_seconds and then shows the number or ends the box through OnOK or
 * OnCancel, the same handlers that the buttons use. A nonzero m_timer means that the countdown is
 * running.
 */
#include "framework/views/msg_box_timed.h"

#include "framework/app/sound_resource.h"
#include "framework/views/common/msg_box_rules.h"
#include "framework/views/msg_box_ids.h"
#include "framework/views/msg_box_layout.h"

namespace
{
const UINT_PTR kCountdownTimer = 1;
const UINT kBoxOpenSound = 29014;
}

CTimedMessageBox::CTimedMessageBox(CWnd* parent) : CDialog(IDD_GAME_MESSAGE_BOX, parent)
{
}

BOOL CTimedMessageBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(MsgBoxWindowTitle());
    MsgBoxShowIcon(this, m_style);
    if (!MsgBoxCancelEnabled(m_style))
        DisableCancel();
    ::SetDlgItemTextA(m_hWnd, IDC_MSGBOX_TEXT, m_text);
    MsgBoxSetCaptions(this, m_okCaption, m_cancelCaption);
    m_timer = SetTimer(kCountdownTimer, 1000);
    MsgBoxShowCountdown(this, m_seconds);
    // The order matters: the text is measured at the control's present width, the box then grows
    // by the result, and a lone OK button is placed last, by the final width.
    MeasureText();
    GrowHeight();
    GrowWidth();
    ApplySingleButton();
    if (m_focusOk)
        ::SetFocus(::GetDlgItem(m_hWnd, IDOK));
    PlaySoundResource(kBoxOpenSound);
    // FALSE keeps the focus where it was put.
    return !m_focusOk;
}

BOOL CTimedMessageBox::PreTranslateMessage(MSG* msg)
{
    if (MsgBoxIsOkKey(msg))
    {
        // Sent as OK's own command, so the key confirms even while Cancel has the focus; TRUE
        // keeps the key from being handled again.
        SendMessage(WM_COMMAND, IDOK, 0);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CTimedMessageBox::StopCountdown()
{
    if (m_timer)
        KillTimer(kCountdownTimer);
    m_timer = 0;
}

void CTimedMessageBox::OnTimer(UINT_PTR id)
{
    if (id != kCountdownTimer)
    {
        CDialog::OnTimer(id);
        return;
    }
    switch (MsgBoxCountdownTick(&m_seconds, ::IsWindowEnabled(::GetDlgItem(m_hWnd, IDCANCEL)) != 0))
    {
    case MSGBOX_TICK_SHOW:
        MsgBoxShowCountdown(this, m_seconds);
        break;
    case MSGBOX_TICK_OK:
        // The timer stops before the handler runs, because a handler may destroy the box and even
        // delete the object, as CLinkMessageBox does; nothing here may use a member afterwards.
        StopCountdown();
        OnOK();
        break;
    case MSGBOX_TICK_CANCEL:
        StopCountdown();
        OnCancel();
        break;
    }
}

void CTimedMessageBox::OnDestroy()
{
    StopCountdown();
    CDialog::OnDestroy();
}

HBRUSH CTimedMessageBox::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, control, ctlColor);
    if (control && ::GetDlgCtrlID(control->m_hWnd) == IDC_MSGBOX_TEXT)
        dc->SetTextColor(m_textColour);
    return brush;
}

void CTimedMessageBox::DisableCancel()
{
    MsgBoxDisableCancel(this);
}

void CTimedMessageBox::MeasureText()
{
    // Extra sizes set beforehand take precedence: with an extra width of 40 and no extra height,
    // the box only gets wider.
    if (m_extraHeight == 0 && m_extraWidth == 0)
        m_extraHeight = MsgBoxMeasureText(this, m_text);
}

void CTimedMessageBox::GrowHeight()
{
    MsgBoxGrowHeight(this, m_extraHeight);
}

void CTimedMessageBox::GrowWidth()
{
    MsgBoxGrowWidth(this, m_extraWidth);
}

void CTimedMessageBox::ApplySingleButton()
{
    if (m_singleButton)
        MsgBoxApplySingleButton(this);
}
