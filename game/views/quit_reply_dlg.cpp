/*
 * Shows one player's request to quit, with name, portrait and reason, and passes the user's answer
 * to the view that opened it. The requester and the reason must be set before the window is made,
 * since OnInitDialog reads them once. A click on either link goes through OnCommand to Answer,
 * which starts the hiding and posts WM_QUIT_REPLY to the view.
 */
#include "game/views/quit_reply_dlg.h"

#include <cstring>
#include <string>

#include "framework/app/common/app_paths.h"
#include "game/app/card_game_app.h"
#include "game/views/quit_reply_dlg_ids.h"

namespace
{
const int kClickSound = 29010;
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
}

// The view's handle is kept instead of its pointer, so Answer can ask Windows whether the view
// still exists.
CQuitReplyDlg::CQuitReplyDlg(CWnd* ownerView) : m_ownerView(ownerView ? ownerView->m_hWnd : nullptr)
{
    m_defaultPortrait.LoadBitmap(IDB_QUIT_REPLY_PORTRAIT);
}

void CQuitReplyDlg::SetReason(const char* reason, int size)
{
    std::memset(m_reason, 0, sizeof m_reason);
    if (!reason || size <= 0)
        return;
    // A size of QUIT_REASON_SIZE or more is cut to QUIT_REASON_SIZE - 1, which leaves the last
    // byte of m_reason as the terminator.
    const size_t n = size_t(size) < QUIT_REASON_SIZE ? size_t(size) : QUIT_REASON_SIZE - 1;
    size_t length = 0;
    while (length < n && reason[length])
        ++length;
    std::memcpy(m_reason, reason, length);
}

void CQuitReplyDlg::DoDataExchange()
{
    m_name.SubclassDlgItem(IDC_QUIT_REPLY_NAME, this);
    m_refuse.SubclassDlgItem(IDC_QUIT_REPLY_REFUSE, this);
    m_agree.SubclassDlgItem(IDC_QUIT_REPLY_AGREE, this);
}

BOOL CQuitReplyDlg::OnInitDialog()
{
    CSlidePopupDlg::OnInitDialog();
    DoDataExchange();
    LoadPortrait();
    m_agree.SetColors(kBlack, kBlack, kWhite);
    m_refuse.SetColors(kBlack, kBlack, kWhite);
    m_name.SetColors(kWhite, kWhite, kWhite);
    m_name.SetLinkCursor(nullptr);
    if (CGameApp* app = GetGameApp())
        m_name.SetWindowText(app->GetUserName(m_requester));
    if (CWnd* reason = GetDlgItem(IDC_QUIT_REPLY_REASON))
    {
        // Disabled, so the reason can be read but not edited.
        reason->EnableWindow(false);
        reason->SetWindowText(m_reason);
    }
    return TRUE;
}

void CQuitReplyDlg::LoadPortrait()
{
    // The default picture stays unless the player's file loads. Both bitmaps are members because
    // the static control uses the handle without owning it.
    HBITMAP shown = m_defaultPortrait;
    if (CGameApp* app = GetGameApp())
    {
        const std::string file =
            PortraitFileIn(app->GetPortraitFolder().GetString(), app->GetUserPortraitId(m_requester));
        if (m_portrait.Attach(::LoadImageA(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)))
            shown = m_portrait;
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_QUIT_REPLY_PORTRAIT, STM_SETIMAGE, IMAGE_BITMAP,
                          reinterpret_cast<LPARAM>(shown));
}

BOOL CQuitReplyDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    if (HIWORD(wp) == STN_CLICKED)
    {
        if (LOWORD(wp) == IDC_QUIT_REPLY_AGREE)
        {
            Answer(1);
            return TRUE;
        }
        if (LOWORD(wp) == IDC_QUIT_REPLY_REFUSE)
        {
            Answer(0);
            return TRUE;
        }
    }
    return CSlidePopupDlg::OnCommand(wp, lp);
}

void CQuitReplyDlg::Answer(int agree)
{
    // One answer per request, also when a second click comes while it slides away.
    if (m_answered)
        return;
    m_answered = true;
    ::ReleaseCapture();
    if (CGameApp* app = GetGameApp())
        app->PlayGameSound(kClickSound, SND_ASYNC);
    StartHiding();
    // Posted, not sent, so the click is finished before the view handles the answer.
    if (m_ownerView && ::IsWindow(m_ownerView))
        ::PostMessageA(m_ownerView, WM_QUIT_REPLY, static_cast<WPARAM>(m_requester), agree);
}
