// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/views/watch_popup.h"

#include "framework/app/common/app_paths.h"
#include "framework/app/sound_resource.h"

namespace
{
const UINT kClickSound = 29010;
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

CGameApp* App()
{
    // Gives null when there is no application object or it is of another class, so callers test
    // the result before use.
    return dynamic_cast<CGameApp*>(AfxGetApp());
}
}

CPlayerPopupDlg::CPlayerPopupDlg(CWnd* ownerView, int userId)
    : m_ownerView(ownerView ? ownerView->m_hWnd : nullptr), m_userId(userId)
{
    m_defaultPortrait.LoadBitmap(IDB_WATCH_DEFAULT_PORTRAIT);
}

BOOL CPlayerPopupDlg::OnInitDialog()
{
    CSlidePopupDlg::OnInitDialog();
    LoadPortrait();
    m_name.SubclassDlgItem(IDC_WATCH_NAME, this);
    m_refuse.SubclassDlgItem(IDC_WATCH_REFUSE, this);
    m_agree.SubclassDlgItem(IDC_WATCH_AGREE, this);
    m_agree.SetColors(kBlack, kBlack, kWhite);
    m_refuse.SetColors(kBlack, kBlack, kWhite);
    m_name.SetColors(kWhite, kWhite, kWhite);
    m_name.SetLinkCursor(nullptr);
    if (CGameApp* app = App())
        m_name.SetWindowText(app->GetUserName(m_userId));
    return TRUE;
}

// Shows the player's own portrait if its bitmap file loads, otherwise the default loaded in the
// constructor. Both bitmaps are members because the static control is handed a bare handle: the
// bitmap has to live as long as the control shows it.
void CPlayerPopupDlg::LoadPortrait()
{
    HBITMAP shown = m_defaultPortrait;
    if (CGameApp* app = App())
    {
        const std::string file =
            PortraitFileIn(app->GetPortraitFolder().GetString(), app->GetUserPortraitId(m_userId));
        if (m_portrait.Attach(::LoadImageA(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)))
            shown = m_portrait;
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_WATCH_PORTRAIT, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(shown));
}

BOOL CPlayerPopupDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    // STN_CLICKED is 0, as are BN_CLICKED and the high word of a menu command, so it is the
    // control id that singles out the two answers. Other commands go on to the base class.
    if (HIWORD(wp) == STN_CLICKED)
    {
        if (LOWORD(wp) == IDC_WATCH_AGREE)
        {
            Answer(1);
            return TRUE;
        }
        if (LOWORD(wp) == IDC_WATCH_REFUSE)
        {
            Answer(0);
            return TRUE;
        }
    }
    return CSlidePopupDlg::OnCommand(wp, lp);
}

void CPlayerPopupDlg::Answer(int agree)
{
    // One answer per request, also when a second click comes while it slides away.
    if (m_answered)
        return;
    m_answered = true;
    ::ReleaseCapture();
    PlaySoundResource(kClickSound);
    StartHiding();
    // The handle is tested because the view may have been destroyed since the popup opened.
    // Posting returns at once, without waiting for the view to handle the answer.
    if (m_ownerView && ::IsWindow(m_ownerView))
        ::PostMessageA(m_ownerView, WM_WATCH_PERMISSION, static_cast<WPARAM>(m_userId), agree);
}
