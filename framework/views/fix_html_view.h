#pragma once
// CFixHtmlView: the HTML view with a navigate call that takes post data and an
// optional filter that lets a navigation through only when its host is in the
// enciphered list of allowed hosts.
#include <vector>

#include "platform/html/html_view.h"
#include "platform/mfc/cstring.h"

class CFixHtmlView : public CHtmlView
{
    DECLARE_DYNCREATE(CFixHtmlView)

public:
    CFixHtmlView() = default;

    // postLength 0: the string length of postData.
    void Navigate(const char* url, DWORD flags = 0, const char* targetFrame = nullptr, const char* headers = nullptr,
                  const char* postData = nullptr, DWORD postLength = 0);
    void EnableUrlFilter(BOOL enable) { m_filterOn = enable; }
    void SetAllowedHostFile(const char* path) { m_allowedHostFile = path ? path : ""; }

    virtual BOOL IsUrlAllowed(const char* url);
    // Reads the allowed-host file afresh; the number of entries.
    virtual int LoadAllowedHosts(std::vector<CString>& list);

    // True for an http or https page whose host the allowed-host file at
    // hostFile holds: the pages that get a signature, and whose links may use
    // the private schemes.
    static BOOL IsListedWebPage(const char* url, const char* hostFile);
    // The shown page judged against this view's file (the hall's when none was set).
    BOOL IsShownPageListed();

protected:
    void OnBeforeNavigate2(const char* url, DWORD flags, const char* targetFrame,
                           const std::vector<unsigned char>& postData, const char* headers, BOOL* cancel) override;

private:
    BOOL m_filterOn = FALSE;
    CString m_allowedHostFile;
};
