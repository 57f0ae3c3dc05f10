#pragma once
// The slide-in popup in which a player lets a watcher see the cards or not.
// The answer is posted to the owner view as WM_WATCH_PERMISSION (wParam the
// watcher's user id, lParam 1 agree / 0 refuse); left alone the popup slides
// away and nothing is posted. Create on the heap, then
// Show(IDD_WATCH_REQUEST, ...); it deletes itself.
#include "framework/controls/link_static.h"
#include "framework/controls/slide_popup_dlg.h"
#include "framework/views/watch_popup_ids.h"
#include "platform/mfc/gdi_object.h"

constexpr UINT WM_WATCH_PERMISSION = 0x867A;

class CPlayerPopupDlg : public CSlidePopupDlg
{
public:
    explicit CPlayerPopupDlg(CWnd* ownerView, int userId = 0);

    void SetUserId(int userId) { m_userId = userId; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;

    virtual void LoadPortrait();

private:
    void Answer(int agree);

    HWND m_ownerView;  // the window, not the object: the view may go first
    CBitmap m_defaultPortrait;
    int m_userId;
    CLinkStatic m_name;
    CLinkStatic m_refuse;
    CLinkStatic m_agree;
    CBitmap m_portrait;
    bool m_answered = false;
};
