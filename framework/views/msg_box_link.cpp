// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/views/msg_box_link.h"

#include <shellapi.h>

#include "framework/app/common/web_address.h"
#include "framework/views/msg_box_ids.h"
#include "support/log.h"

bool CLinkMessageBox::Show(CWnd* owner)
{
    if (!Create(IDD_GAME_MESSAGE_BOX, owner))
        return false;
    ShowWindow(SW_SHOW);
    return true;
}

BOOL CLinkMessageBox::OnInitDialog()
{
    const BOOL result = CTimedMessageBox::OnInitDialog();
    CenterWindow(AfxGetMainWnd());
    return result;
}

void CLinkMessageBox::OpenAddress()
{
    // The address may come from a server notice: only web pages are opened,
    // and only listed hosts are signed for.
    if (!IsWebAddress(m_url))
    {
        LogWrite("refused to open a notice's address that is not an http or https page: %.64s", m_url.GetString());
        return;
    }
    CGameApp* app = dynamic_cast<CGameApp*>(AfxGetApp());
    const CString address = app ? app->BuildSignedUrl(m_url, m_sign) : m_url;
    if (!IsWebAddress(address))
        return;
    const HINSTANCE browser = ::ShellExecuteA(nullptr, nullptr, "iexplore", address, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(browser) <= 32)
        ::ShellExecuteA(nullptr, "open", address, nullptr, nullptr, SW_SHOWNORMAL);
}

void CLinkMessageBox::OnOK()
{
    StopCountdown();
    if (!m_url.IsEmpty())
        OpenAddress();
    DestroyWindow();
}

void CLinkMessageBox::OnCancel()
{
    StopCountdown();
    DestroyWindow();
}

void CLinkMessageBox::PostNcDestroy()
{
    // A final notice: the client ends with it.
    if (CWnd* main = AfxGetMainWnd())
        if (main->m_hWnd)
            ::PostMessageA(main->m_hWnd, WM_CLOSE, 0, 0);
    delete this;
}
