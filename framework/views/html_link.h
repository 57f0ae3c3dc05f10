#pragma once
// CHtmlLink: the decision about one navigation of a CGameHtmlCtrl, for the
// platform's private link schemes "brvold:", "brvnew:" and "brvapp:". A link
// posted with WM_PAGE_COMMAND belongs to the receiver, which deletes it.
#include "platform/mfc/cstring.h"

class CGameHtmlCtrl;

class CHtmlLink
{
public:
    CHtmlLink(CGameHtmlCtrl* owner, const char* url);
    virtual ~CHtmlLink() = default;

    virtual BOOL IsOldScheme();
    virtual BOOL IsNewScheme();
    virtual BOOL IsBlank();
    virtual BOOL IsWebUrl();
    virtual BOOL IsAppScheme();
    // TRUE when the link was taken care of and the navigation is cancelled.
    virtual BOOL Handle();
    // The old or new scheme's page, signed (from WM_PAGE_COMMAND).
    virtual void Execute();
    virtual CString GetWebUrl();

    BOOL IsChangeClothing();
    BOOL IsBecomeMember();
    BOOL IsMemberClose();
    const CString& GetUrl() const { return m_url; }

private:
    CString m_url;
    CGameHtmlCtrl* m_owner;
};
