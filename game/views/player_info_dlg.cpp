// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "game/views/player_info_dlg.h"

#include "framework/app/hall_link.h"
#include "game/common/player_info_texts.h"
#include "game/views/player_info_dlg_ids.h"
#include "platform/skin/skin_api.h"

namespace
{
constexpr int SOUND_CLICK_LINK = 29010;
constexpr int SOUND_FLAG_ASYNC = 1;
// A COLORREF is laid out as 0x00BBGGRR, so this is red 0, green 128, blue 128. Portrait pixels of
// this colour become transparent in the image list.
constexpr COLORREF PORTRAIT_MASK = 0x808000;
constexpr int PORTRAIT_SIZE = 32;
} // namespace

CPlayerInfoDlg::CPlayerInfoDlg(CWnd* parent) : CDialog(IDD_PLAYER_INFO_DLG, parent)
{
}

// The controls must exist before they can be subclassed, so OnInitDialog calls this after the base
// class has run.
void CPlayerInfoDlg::DoDataExchange()
{
    m_refresh.SubclassDlgItem(IDC_INFO_REFRESH, this);
    m_close.SubclassDlgItem(IDC_INFO_CLOSE, this);
}

BOOL CPlayerInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    DoDataExchange();
    skinppSetDialogEraseBkgnd(m_hWnd, TRUE);
    m_portraits.Create(PORTRAIT_SIZE, PORTRAIT_SIZE, ILC_COLOR24 | ILC_MASK, 1, 1);
    return TRUE;
}

CPlayerInfoDlg* CPlayerInfoDlg::CreatePopup(CWnd* parent)
{
    auto* dialog = new CPlayerInfoDlg(parent);
    if (!dialog->Create(IDD_PLAYER_INFO_DLG, parent))
    {
        delete dialog;
        return nullptr;
    }
    // The flag is set only after Create has succeeded. If a failing Create destroys a half-made
    // window, PostNcDestroy still sees false, and the delete above stays the only one. From here
    // on the caller must not delete the popup.
    dialog->m_deleteWithWindow = true;
    return dialog;
}

// This is the last call a window object gets, so nothing may touch the members after the delete.
// An object made without CreatePopup keeps the flag false and belongs to its maker.
void CPlayerInfoDlg::PostNcDestroy()
{
    if (m_deleteWithWindow)
        delete this;
}

void CPlayerInfoDlg::Fill(const PlayerEntry& record)
{
    // The copy comes first because LoadPortrait reads the portrait id from m_record, and a later
    // OnRefresh reads the user id from it.
    m_record = record;
    LoadPortrait();
    const PlayerInfoTexts t = MakePlayerInfoTexts(m_record);
    // The rows hold references into t, not copies, so t must stay alive until the loop below is
    // done.
    const struct
    {
        int id;
        const std::string& text;
    } rows[] = {
        {IDC_INFO_NAME, t.name},
        {IDC_INFO_NICKNAME, t.nickname},
        {IDC_INFO_WEALTH, t.wealthTitle},
        {IDC_INFO_SILVER, t.silver},
        {IDC_INFO_LEVEL, t.levelName},
        {IDC_INFO_SCORE, t.score},
        {IDC_INFO_EXPERIENCE, t.experience},
        {IDC_INFO_DISCONNECT, t.disconnectRate},
        {IDC_INFO_NET_SPEED, t.netSpeed},
        {IDC_INFO_WINS, t.wins},
        {IDC_INFO_LOSSES, t.losses},
        {IDC_INFO_DRAWS, t.draws},
        {IDC_INFO_WIN_RATE, t.winRate},
        {IDC_INFO_FRIEND, t.isFriend},
        {IDC_INFO_UNWELCOME, t.isUnwelcome},
        {IDC_INFO_WATCHING, t.watching},
    };
    for (const auto& row : rows)
        ::SetDlgItemTextA(m_hWnd, row.id, row.text.c_str());
}

// The list holds at most one image. The old one is removed first so that the new one lands at
// index 0, the index OnEraseBkgnd draws.
void CPlayerInfoDlg::LoadPortrait()
{
    if (!m_portraits.GetSafeHandle())
        return;
    if (m_portraits.GetImageCount() > 0)
        m_portraits.Remove(0);
    CGameApp* app = GetGameApp();
    if (app)
    {
        CString file;
        // Portrait id 12 gives the file name 12_0.bmp in the portrait folder.
        file.Format("%s%d_0.bmp", app->GetPortraitFolder().GetString(), m_record.GetPortraitId());
        CBitmap bitmap;
        // Both a file that cannot be loaded and a bitmap the list refuses fall through to the
        // default icon.
        if (bitmap.Attach(::LoadImageA(nullptr, file, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)) &&
            m_portraits.Add(&bitmap, PORTRAIT_MASK) >= 0)
            return;
    }
    m_portraits.Add(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_DEFAULT_PORTRAIT)));
}

BOOL CPlayerInfoDlg::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    ::FillRect(dc->GetSafeHdc(), &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    // The portrait is part of the background, at x 10 and y 4, and needs no control of its own.
    if (m_portraits.GetSafeHandle() && m_portraits.GetImageCount() > 0)
        ImageList_Draw(m_portraits, 0, dc->GetSafeHdc(), 10, 4, ILD_NORMAL);
    return TRUE;
}

// Static controls draw their text without a background and get a hollow brush, so the white area
// and the portrait painted by OnEraseBkgnd show through them.
HBRUSH CPlayerInfoDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT type)
{
    if (type != CTLCOLOR_STATIC)
        return CDialog::OnCtlColor(dc, wnd, type);
    ::SetBkMode(dc->GetSafeHdc(), TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH));
}

void CPlayerInfoDlg::OnCancel()
{
    ::ReleaseCapture();
    ShowWindow(SW_HIDE);
}

// Works as OnCancel does, with a click sound added. The window is hidden, not destroyed, so the
// object lives on for the next Fill.
void CPlayerInfoDlg::OnClose()
{
    ::ReleaseCapture();
    if (CGameApp* app = GetGameApp())
        app->PlayGameSound(SOUND_CLICK_LINK, SOUND_FLAG_ASYNC);
    ShowWindow(SW_HIDE);
}

// This only asks for a new record: the texts on show stay until Fill is called again.
void CPlayerInfoDlg::OnRefresh()
{
    ::ReleaseCapture();
    if (CGameApp* app = GetGameApp())
        app->PlayGameSound(SOUND_CLICK_LINK, SOUND_FLAG_ASYNC);
    CWnd* main = AfxGetMainWnd();
    CHallLink::Instance().PostShowPlayer(main ? main->m_hWnd : nullptr, m_record.GetUserId());
}

BOOL CPlayerInfoDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    // STN_CLICKED is 0, a code that menu and button commands carry too, so the control id is what
    // really picks the link.
    if (HIWORD(wp) == STN_CLICKED && LOWORD(wp) == IDC_INFO_CLOSE)
    {
        OnClose();
        return TRUE;
    }
    if (HIWORD(wp) == STN_CLICKED && LOWORD(wp) == IDC_INFO_REFRESH)
    {
        OnRefresh();
        return TRUE;
    }
    return CDialog::OnCommand(wp, lp);
}
