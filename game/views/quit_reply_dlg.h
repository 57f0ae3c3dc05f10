#pragma once
// The slide-in popup in which a player answers another's request to quit.
// The answer is posted to the owner view as WM_QUIT_REPLY (wParam the
// requester's user id, lParam 1 agree / 0 refuse); left alone the popup
// slides away and nothing is posted. Create on the heap, then
// Show(IDD_QUIT_REPLY, ...); it deletes itself.
#include "framework/controls/link_static.h"
#include "framework/controls/slide_popup_dlg.h"
#include "game/common/game_req_records.h"
#include "platform/mfc/gdi_object.h"

constexpr UINT WM_QUIT_REPLY = 0x8D20;

class CQuitReplyDlg : public CSlidePopupDlg
{
public:
    explicit CQuitReplyDlg(CWnd* ownerView);

    void SetRequester(int userId) { m_requester = userId; }
    // The notification's 64-byte reason, ended at its first zero or its end.
    void SetReason(const char* reason, int size);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange();
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;

private:
    void LoadPortrait();
    void Answer(int agree);

    HWND m_ownerView;  // the window, not the object: the view may go first
    CBitmap m_defaultPortrait;
    int m_requester = 0;
    char m_reason[QUIT_REASON_SIZE] = {};
    CLinkStatic m_name;
    CLinkStatic m_refuse;
    CLinkStatic m_agree;
    CBitmap m_portrait;
    bool m_answered = false;
};
