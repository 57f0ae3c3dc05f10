#pragma once
// CGameHtmlCtrl: the HTML control that understands the platform's private
// link schemes; see CHtmlLink.
#include "framework/views/html_ctrl.h"

// wParam: a CHtmlLink*, which the receiver executes or inspects and deletes.
constexpr UINT WM_PAGE_COMMAND = 0x85B9;

class CGameHtmlCtrl : public CHtmlCtrl
{
public:
    CGameHtmlCtrl() = default;

    // Clicks every link of the shown page whose text is exactly this one.
    virtual void ClickLinkByText(const char* text);
    // The page's close command goes on to the parent (the popup) when on.
    void SetForwardMemberClose(BOOL forward) { m_forwardMemberClose = forward; }

protected:
    void OnBeforeNavigate2(const char* url, DWORD flags, const char* targetFrame,
                           const std::vector<unsigned char>& postData, const char* headers, BOOL* cancel) override;
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    BOOL m_forwardMemberClose = FALSE;
};
