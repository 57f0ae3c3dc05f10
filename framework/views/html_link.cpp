// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/views/html_link.h"

#include "framework/app/common/hall_messages.h"
#include "framework/app/common/web_address.h"
#include "framework/views/common/page_link_rules.h"
#include "framework/views/game_html_ctrl.h"
#include "support/log.h"

namespace
{
// Null when the running application is not a CGameApp, so callers test the result.
CGameApp* App()
{
    return dynamic_cast<CGameApp*>(AfxGetApp());
}
}

CHtmlLink::CHtmlLink(CGameHtmlCtrl* owner, const char* url) : m_url(url ? url : ""), m_owner(owner)
{
}

BOOL CHtmlLink::IsOldScheme()
{
    return IsOldSchemeUrl(m_url.str());
}

BOOL CHtmlLink::IsNewScheme()
{
    return IsNewSchemeUrl(m_url.str());
}

BOOL CHtmlLink::IsBlank()
{
    return IsBlankUrl(m_url.str());
}

BOOL CHtmlLink::IsWebUrl()
{
    return IsWebSchemeUrl(m_url.str());
}

BOOL CHtmlLink::IsAppScheme()
{
    return IsAppSchemeUrl(m_url.str());
}

BOOL CHtmlLink::IsChangeClothing()
{
    return IsAppCommandUrl(m_url.str(), APP_COMMAND_CHANGE_CLOTHING);
}

BOOL CHtmlLink::IsBecomeMember()
{
    return IsAppCommandUrl(m_url.str(), APP_COMMAND_BECOME_MEMBER);
}

BOOL CHtmlLink::IsMemberClose()
{
    return IsAppCommandUrl(m_url.str(), APP_COMMAND_MEMBER_CLOSE);
}

CString CHtmlLink::GetWebUrl()
{
    return CString(WebUrlOf(m_url.str()));
}

// Decides by RoutePageLink's answer; only a plain navigation returns FALSE and lets the control
// load the address. For the same-pane and browser routes the link may already be deleted on
// return, so it must be on the heap, and CGameHtmlCtrl reads what it needs from it before this
// call.
BOOL CHtmlLink::Handle()
{
    CGameApp* app = App();
    switch (RoutePageLink(m_url.str()))
    {
    case PAGE_LINK_SAME_PANE:
    case PAGE_LINK_BROWSER:
        // The link travels with the message; the receiver deletes it.
        if (!m_owner || !m_owner->PostMessage(WM_PAGE_COMMAND, reinterpret_cast<WPARAM>(this)))
            delete this;
        return TRUE;
    case PAGE_LINK_CHANGE_CLOTHING:
        // Without an application nothing is posted, but the link still counts as handled, so the
        // control cancels the navigation.
        if (app)
            app->PostToHallFrame(WM_HALL_CHANGE_CLOTHING, WPARAM(app->GetUserId()), 0);
        return TRUE;
    case PAGE_LINK_BECOME_MEMBER:
        if (app)
            app->PostToHallFrame(WM_HALL_BECOME_MEMBER, WPARAM(app->GetUserId()), 0);
        return TRUE;
    case PAGE_LINK_MEMBER_CLOSE:
        // Nothing to do here: the control itself passes this link to its parent if forwarding is
        // on, and otherwise deletes it.
        return TRUE;
    case PAGE_LINK_NAVIGATE:
        break;
    }
    return FALSE;
}

void CHtmlLink::Execute()
{
    const CString url = GetWebUrl();
    // Only a real web address is worth the hall's signature.
    if (!IsWebAddress(url))
    {
        LogWrite("page link dropped: %.64s is no web address", url.GetString());
        return;
    }
    CGameApp* app = App();
    // A new scheme link opens in the browser and needs no owner, unlike the old scheme, which
    // loads its page in the owner's window.
    if (IsNewScheme())
    {
        if (app)
            app->OpenUrlInBrowser(url, TRUE);
        return;
    }
    // Without an application the old scheme's address is loaded as it is, unsigned.
    if (IsOldScheme() && m_owner && m_owner->m_hWnd)
        m_owner->Navigate(app ? app->BuildSignedUrl(url, TRUE) : url);
}
