// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/views/msg_box_link.h"

#include <shellapi.h>

#include "framework/app/common/web_address.h"
#include "framework/app/sound_resource.h"
#include "framework/views/common/msg_box_rules.h"
#include "framework/views/msg_box_ids.h"
#include "framework/views/msg_box_layout.h"
#include "support/log.h"

namespace
{
const UINT_PTR kCountdownTimer = 1;
const UINT kBoxOpenSound = 29014;
}

CLinkMessageBox::CLinkMessageBox() : CDialog(IDD_GAME_MESSAGE_BOX)
{
}

bool CLinkMessageBox::Show(CWnd* owner)
{
    if (!Create(IDD_GAME_MESSAGE_BOX, owner))
        return false;
    ShowWindow(SW_SHOW);
    return true;
}

BOOL CLinkMessageBox::OnInitDialog()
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
    MeasureText();
    GrowHeight();
    GrowWidth();
    ApplySingleButton();
    if (m_focusOk)
        ::SetFocus(::GetDlgItem(m_hWnd, IDOK));
    PlaySoundResource(kBoxOpenSound);
    CenterWindow(AfxGetMainWnd());
    return !m_focusOk;
}

void CLinkMessageBox::OpenAddress()
{
    CGameApp* app = dynamic_cast<CGameApp*>(AfxGetApp());
    const CString address = app ? app->BuildSignedUrl(m_url, m_sign) : m_url;
    // The address may come from a server notice: only web pages are opened.
    if (!IsWebAddress(address))
    {
        LogWrite("refused to open a notice's address that is not an http or https page: %.64s",
                 address.GetString());
        return;
    }
    const HINSTANCE browser = ::ShellExecuteA(nullptr, nullptr, "iexplore", address, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(browser) <= 32)
        ::ShellExecuteA(nullptr, "open", address, nullptr, nullptr, SW_SHOWNORMAL);
}

void CLinkMessageBox::OnOK()
{
    KillTimer(kCountdownTimer);
    m_timer = 0;
    if (!m_url.IsEmpty())
        OpenAddress();
    DestroyWindow();
}

void CLinkMessageBox::OnCancel()
{
    KillTimer(kCountdownTimer);
    m_timer = 0;
    DestroyWindow();
}

BOOL CLinkMessageBox::PreTranslateMessage(MSG* msg)
{
    if (MsgBoxIsOkKey(msg))
    {
        SendMessage(WM_COMMAND, IDOK, 0);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CLinkMessageBox::PostNcDestroy()
{
    // A final notice: the client ends with it.
    if (CWnd* main = AfxGetMainWnd())
        if (main->m_hWnd)
            ::PostMessageA(main->m_hWnd, WM_CLOSE, 0, 0);
    delete this;
}

void CLinkMessageBox::OnTimer(UINT_PTR id)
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
        OnOK();
        break;
    case MSGBOX_TICK_CANCEL:
        OnCancel();
        break;
    }
}

void CLinkMessageBox::OnDestroy()
{
    if (m_timer)
        KillTimer(kCountdownTimer);
    m_timer = 0;
    CDialog::OnDestroy();
}

HBRUSH CLinkMessageBox::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, control, ctlColor);
    if (control && ::GetDlgCtrlID(control->m_hWnd) == IDC_MSGBOX_TEXT)
        dc->SetTextColor(m_textColour);
    return brush;
}

void CLinkMessageBox::DisableCancel()
{
    MsgBoxDisableCancel(this);
}

void CLinkMessageBox::MeasureText()
{
    if (m_extraHeight == 0 && m_extraWidth == 0)
        m_extraHeight = MsgBoxMeasureText(this, m_text);
}

void CLinkMessageBox::GrowHeight()
{
    MsgBoxGrowHeight(this, m_extraHeight);
}

void CLinkMessageBox::GrowWidth()
{
    MsgBoxGrowWidth(this, m_extraWidth);
}

void CLinkMessageBox::ApplySingleButton()
{
    if (m_singleButton)
        MsgBoxApplySingleButton(this);
}
