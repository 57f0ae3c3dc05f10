#pragma once
// CInnerWebDlg: the small framed popup at the bottom right of the main
// window that shows the membership purchase page. Only hosts of the
// allowed-host list load in it; the page's close command hides it.
#include "framework/views/game_html_ctrl.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/gdi_object.h"

class CInnerWebDlg : public CDialog
{
public:
    CInnerWebDlg();

    // Modeless from its template, owned by parent (the table view).
    bool Create(CWnd* parent);
    CGameHtmlCtrl& GetWebControl() { return m_web; }

protected:
    // The enciphered list of hosts the page may come from.
    virtual CString GetAllowedHostFile();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void OnPaint() override;
    BOOL OnSize(UINT type, int cx, int cy) override;

private:
    // wParam of WM_TABLE_ENTERED: a heap copy (new[]) of the address.
    void OnNavigateUrl(char* address);
    void OnPageCommand(class CHtmlLink* link);
    void LoadFrameImages();

    CBitmap m_top;
    CBitmap m_bottom;
    CBitmap m_left;
    CBitmap m_right;
    CGameHtmlCtrl m_web;
};
