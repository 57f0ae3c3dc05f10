#include "framework/views/game_html_ctrl.h"

#include <vector>

#include "framework/views/common/page_link_rules.h"
#include "framework/views/html_link.h"
#include "support/log.h"

void CGameHtmlCtrl::OnBeforeNavigate2(const char* url, DWORD flags, const char* targetFrame,
                                      const std::vector<unsigned char>& postData, const char* headers, BOOL* cancel)
{
    // A private link is worth a signature or a hall function only when a
    // person clicked it on a page of a listed host; a redirect, a refresh or
    // an address the program was handed never triggers one.
    if (RoutePageLink(url ? url : "") != PAGE_LINK_NAVIGATE &&
        (!(flags & NAVIGATE_LINK_CLICK) || (flags & NAVIGATE_REDIRECT) || !IsShownPageListed()))
    {
        LogWrite("private link not followed (not clicked on a listed page): %.64s", url ? url : "");
        *cancel = TRUE;
        return;
    }
    CHtmlLink* link = new CHtmlLink(this, url);
    // Old and new scheme links travel with WM_PAGE_COMMAND once handled: no longer ours.
    const BOOL travels = link->IsOldScheme() || link->IsNewScheme();
    const BOOL memberClose = link->IsMemberClose();
    if (link->Handle())
    {
        const HWND parent = ::GetParent(m_hWnd);
        if (!travels && !(memberClose && m_forwardMemberClose && parent &&
                          ::PostMessageA(parent, WM_PAGE_COMMAND, reinterpret_cast<WPARAM>(link), 0)))
            delete link;
        *cancel = TRUE;
        return;
    }
    delete link;
    CFixHtmlView::OnBeforeNavigate2(url, flags, targetFrame, postData, headers, cancel);
}

void CGameHtmlCtrl::ClickLinkByText(const char* text)
{
    if (!m_hWnd || !HasDocument() || !text)
        return;
    // Collect first: a click may replace the document.
    std::vector<int> matching;
    for (int i = 0; i < GetLinkCount(); ++i)
        if (GetLinkText(i) == text)
            matching.push_back(i);
    for (int index : matching)
        ClickLink(index);
}

LRESULT CGameHtmlCtrl::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_PAGE_COMMAND)
    {
        CHtmlLink* link = reinterpret_cast<CHtmlLink*>(wp);
        if (link)
        {
            link->Execute();
            delete link;
        }
        return 0;
    }
    return CHtmlCtrl::WindowProc(msg, wp, lp);
}
