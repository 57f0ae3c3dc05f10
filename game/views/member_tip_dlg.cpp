// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "game/views/member_tip_dlg.h"

#include "game/common/member_tip_lines.h"
#include "game/views/member_tip_dlg_ids.h"
#include "platform/skin/skin_api.h"
#include "records/game_table_info.h"
#include "support/log.h"

CMemberTipDlg::CMemberTipDlg() : CDialog(IDD_MEMBER_TIP)
{
}

// m_hWnd serves as the mark that the popup exists, so a repeated call succeeds without making a
// second window.
bool CMemberTipDlg::Create(CWnd* parent)
{
    if (m_hWnd)
        return true;
    if (!CDialog::Create(IDD_MEMBER_TIP, parent))
    {
        LogWriteLine("the member tip could not be created");
        return false;
    }
    return true;
}

BOOL CMemberTipDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    skinppSetDialogEraseBkgnd(m_hWnd, TRUE);
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, ::GetWindowLongA(m_hWnd, GWL_EXSTYLE) | WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(m_hWnd, MEMBER_TIP_KEY_COLOUR, MEMBER_TIP_ALPHA, LWA_COLORKEY | LWA_ALPHA);
    m_font.CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, OUT_STRING_PRECIS, CLIP_STROKE_PRECIS,
                      DRAFT_QUALITY, FIXED_PITCH, "宋体");
    // The pictures are read once, so painting needs no file access. File numbers run from 0 to 3
    // and match m_backgroundIndex directly. Without the application there is no folder to read
    // from, and the popup still opens with no pictures.
    if (CGameApp* app = GetGameApp())
    {
        for (int i = 0; i < MEMBER_TIP_PICTURES; ++i)
        {
            CString file;
            file.Format("%sskins\\skin1\\会员底框%d.png", app->GetExeFolder().GetString(), i);
            m_pictures[i].Load(file, CXIMAGE_FORMAT_PNG);
        }
    }
    // The first placement uses the size the template gave; later sizes come through OnSize.
    CRect client;
    GetClientRect(&client);
    PlaceButtons(client.Width(), client.Height());
    return TRUE;
}

// Visibility and enabling change together, so the hidden button cannot be reached from the
// keyboard either.
void CMemberTipDlg::ShowButton(int id, bool show)
{
    HWND button = ::GetDlgItem(m_hWnd, id);
    if (!button)
        return;
    ::ShowWindow(button, show ? SW_SHOW : SW_HIDE);
    ::EnableWindow(button, show);
}

void CMemberTipDlg::UpdateButtons()
{
    CGameApp* app = GetGameApp();
    const PlayerEntry* own = app ? app->FindPlayerEntry(app->GetUserId()) : nullptr;
    // An own entry that cannot be found, or no application at all, counts as no membership and
    // leads to the buy button.
    const bool member = own && (own->GetFlags() & USER_FLAG_MEMBER) != 0;
    ShowButton(IDC_MEMBER_TIP_BUY, !member);
    ShowButton(IDC_MEMBER_TIP_RENEW, member);
}

BOOL CMemberTipDlg::OnSize(UINT type, int cx, int cy)
{
    const BOOL result = CDialog::OnSize(type, cx, cy);
    PlaceButtons(cx, cy);
    return result;
}

// Both buttons get the same rectangle because UpdateButtons shows just one of them. In a client
// area of 200 by 150 that is x = (200 - 78) / 2 = 61 and y = 150 - 55 = 95, which leaves 25 pixels
// below the button. A size message that comes before the controls exist finds no button and moves
// nothing.
void CMemberTipDlg::PlaceButtons(int cx, int cy)
{
    for (int id : {IDC_MEMBER_TIP_BUY, IDC_MEMBER_TIP_RENEW})
    {
        if (HWND button = ::GetDlgItem(m_hWnd, id))
            ::MoveWindow(button, (cx - 78) / 2, cy - 55, 78, 30, TRUE);
    }
}

// Both buttons run the same handler. With no handler set the click is still consumed and nothing
// opens.
BOOL CMemberTipDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    const int id = LOWORD(wp);
    if (id == IDC_MEMBER_TIP_BUY || id == IDC_MEMBER_TIP_RENEW)
    {
        if (m_openPurchase)
            m_openPurchase();
        return TRUE;
    }
    return CDialog::OnCommand(wp, lp);
}

void CMemberTipDlg::OnPaint()
{
    // This must be made before the early return: it validates the update region, and without that
    // Windows would keep sending WM_PAINT.
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    if (client.Width() <= 0 || client.Height() <= 0)
        return;
    CDC memory;
    memory.CreateCompatibleDC(&paint);
    CBitmap bitmap;
    // The bitmap is made to match the window's DC, since a new memory DC holds a monochrome bitmap
    // and would give a monochrome copy.
    bitmap.CreateCompatibleBitmap(&paint, client.Width(), client.Height());
    HGDIOBJ oldBitmap = memory.SelectObject(&bitmap);
    // Pixels left in the key colour become see-through in the layered window, so this fill gives
    // the popup the outline of its picture.
    HBRUSH key = ::CreateSolidBrush(MEMBER_TIP_KEY_COLOUR);
    ::FillRect(memory, &client, key);
    ::DeleteObject(key);
    if (m_backgroundIndex >= 0 && m_backgroundIndex < MEMBER_TIP_PICTURES)
    {
        ::SetStretchBltMode(memory, COLORONCOLOR);
        m_pictures[m_backgroundIndex].Draw(memory, client);
    }
    CGameApp* app = GetGameApp();
    // A missing application or table record reads as all three switches off.
    const GameTableInfo* info = app ? app->GetGameTableInfo() : nullptr;
    const std::vector<MemberTipLine> lines = MemberTipLines(info && info->doubleScoreOn, info && info->waiveLossOn,
                                                            info && info->checkInOn);
    ::SetBkMode(memory, TRANSPARENT);
    ::SetTextColor(memory, RGB(255, 255, 255));
    // If the font could not be made, the DC's own font is used and there is nothing to put back
    // afterwards.
    HGDIOBJ oldFont = m_font.m_hObject ? memory.SelectObject(&m_font) : nullptr;
    for (const MemberTipLine& line : lines)
        ::TextOutA(memory, MEMBER_TIP_TEXT_X, line.y, line.text.c_str(), static_cast<int>(line.text.size()));
    if (oldFont)
        memory.SelectObject(oldFont);
    ::BitBlt(paint, 0, 0, client.Width(), client.Height(), memory, 0, 0, SRCCOPY);
    // bitmap is destroyed before memory, and GDI does not delete a bitmap that is still selected
    // into a DC, so it has to be taken out here.
    memory.SelectObject(oldBitmap);
}
