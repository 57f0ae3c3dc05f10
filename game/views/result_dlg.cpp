/*
 * Shows the outcome of a finished game in a window cut to the shape of its skin picture.
 * ShowResult copies the result with the chairs' names and member marks, creates the window if
 * there is none and centres it on the given point; creation runs LoadSkin, so the size is known
 * before the move. Painting composes the picture in a memory bitmap and copies it over in one go.
 * A timer feeds the cursor position to the hover tracker, whose flags decide which rows draw a
 * tip. Closing hides the window and calls the callback, so the same window can serve the next
 * game.
 */
#include "game/views/result_dlg.h"

#include "framework/app/transparent_blit.h"
#include "game/app/card_game_app.h"
#include "game/views/popup_drag.h"
#include "game/views/result_dlg_ids.h"
#include "platform/mfc/dc.h"
#include "platform/skin/skin_api.h"

namespace
{
const COLORREF kKeyColour = 0xFF00FF;
const COLORREF kTextColour = 0xFFFFFF;

void TextCentred(CDC* dc, int x, int y, const CString& text)
{
    // Half the measured width is taken off x: a text 50 wide centred on 100 starts at 75.
    dc->TextOut(x - dc->GetTextExtent(text).cx / 2, y, text);
}
}

CResultDlg::CResultDlg(CWnd* parent, std::function<void()> onClose)
    : CDialog(IDD_RESULT, parent), m_onClose(std::move(onClose))
{
}

CResultDlg::~CResultDlg()
{
    // Done here, while the members and this class's overrides still exist; once the base
    // destructor runs, window messages would no longer reach them.
    DestroyWindow();
}

void CResultDlg::ShowResult(const GameResultInfo& result, int x, int y)
{
    CCardGameApp* app = GetCardGameApp();
    // A snapshot: repaints use these copies, so a player leaving the table does not alter the
    // result on show.
    for (int chair = 0; chair < RESULT_ROWS; ++chair)
    {
        m_members[chair] = app && app->IsChairMember(chair) ? 1 : 0;
        m_names[chair] = app ? app->GetChairUserName(chair) : CString();
    }
    m_result = result;
    if (!IsWindow())
    {
        // Creation passes through OnCreate, which loads the skin; the region and the move below
        // depend on its background and size.
        if (!Create(IDD_RESULT, m_pParentWnd))
            return;
        if (HBITMAP background = static_cast<HBITMAP>(m_background.m_hObject))
        {
            // The window owns the region from here on.
            if (HRGN region = skinppCreateRgnFromFile(background, kKeyColour))
                ::SetWindowRgn(m_hWnd, region, TRUE);
        }
    }
    ::MoveWindow(m_hWnd, x - m_width / 2, y - m_height / 2, m_width, m_height, FALSE);
    ShowWindow(SW_SHOW);
    // The timer is not stopped when the window hides, so a later show finds it running and sets no
    // second one.
    if (!m_hoverTimer)
        m_hoverTimer = SetTimer(IDT_RESULT_HOVER, 100);
    Invalidate(FALSE);
}

void CResultDlg::LoadSkin()
{
    // The old bitmap goes before a new one is attached. If the skin has no such picture, the size
    // stays 0 and OnPaint leaves the background out.
    m_background.DeleteObject();
    m_width = 0;
    m_height = 0;
    if (HBITMAP background = skinppGetBitmapRes("resultbk"))
    {
        m_background.Attach(background);
        skinppGetBitmapSize(background, &m_width, &m_height);
    }
    const CString folder = GetGameApp() ? GetGameApp()->GetExeFolder() + "skins\\skin1\\" : CString();
    m_memberBadge.Load(folder + "会员20.png", CXIMAGE_FORMAT_PNG);
    m_doubledIcon.Load(folder + "加倍32.png", CXIMAGE_FORMAT_PNG);
    m_waivedIcon.Load(folder + "减免32.png", CXIMAGE_FORMAT_PNG);
}

bool CResultDlg::IsTipShown(int row) const
{
    // The range is checked first because row indexes the bonuses. The flag alone is not enough:
    // without a bonus PaintRow draws no icon and no tip.
    return row >= 0 && row < RESULT_ROWS && m_hover.IsTipFlagSet(row) &&
           ResultBonusOf(m_result.memberBonus[row]) != RESULT_BONUS_NONE;
}

LRESULT CResultDlg::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_NCHITTEST)
        return DragByClientArea(m_hWnd, lp, CDialog::WindowProc(msg, wp, lp));
    return CDialog::WindowProc(msg, wp, lp);
}

BOOL CResultDlg::OnInitDialog()
{
    m_font.DeleteObject();
    // The negative height asks for characters 14 units high, not counting the internal leading.
    m_font.CreateFont(-14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_STRING_PRECIS,
                      CLIP_STROKE_PRECIS, DRAFT_QUALITY, FIXED_PITCH, "宋体");
    return TRUE;
}

int CResultDlg::OnCreate(CREATESTRUCTA* cs)
{
    const int result = CDialog::OnCreate(cs);
    LoadSkin();
    return result;
}

BOOL CResultDlg::OnEraseBkgnd(CDC*)
{
    // OnPaint copies a finished picture, so erasing beforehand would only flicker.
    return FALSE;
}

BOOL CResultDlg::OnSize(UINT type, int cx, int cy)
{
    const BOOL result = CDialog::OnSize(type, cx, cy);
    // The button may not exist yet when an early size message arrives. It is centred by half its
    // width of 68: at cx 400 it runs from 166 to 234, and it ends 9 above the bottom.
    if (CWnd* button = GetDlgItem(IDC_RESULT_CLOSE))
        ::MoveWindow(button->m_hWnd, cx / 2 - 34, cy - 40, 68, 31, TRUE);
    return result;
}

void CResultDlg::OnPaint()
{
    CPaintDC paint(this);
    CDC memory;
    memory.CreateCompatibleDC(&paint);
    CBitmap picture;
    // Without a background the size is 0; one pixel still gives a usable bitmap.
    picture.CreateCompatibleBitmap(&paint, m_width > 0 ? m_width : 1, m_height > 0 ? m_height : 1);
    HGDIOBJ oldPicture = memory.SelectObject(&picture);
    if (m_background.m_hObject)
        TransparentBlitBitmap(&memory, 0, 0, m_width, m_height, &m_background, 0, 0, kKeyColour);
    memory.SetBkMode(TRANSPARENT);
    memory.SetTextColor(kTextColour);
    for (int row = 0; row < RESULT_ROWS; ++row)
        PaintRow(&memory, row);
    CRect client;
    GetClientRect(&client);
    paint.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    // The skinned button erases itself with this picture.
    skinppSetBackgroundDC(m_hWnd, memory.GetSafeHdc());
    // The bitmap must leave the DC before its destructor runs, as GDI does not delete a selected
    // bitmap.
    memory.SelectObject(oldPicture);
}

void CResultDlg::PaintRow(CDC* dc, int row)
{
    // Row r shows chair r.
    const int chair = row;
    const int y = ResultRowTop(row);
    HGDIOBJ oldFont = dc->SelectObject(&m_font);
    TextCentred(dc, RESULT_NAME_X, y, m_names[chair]);
    TextCentred(dc, RESULT_TRANSFER_X, y, FormatResultPoints(m_result.teamTransfer[chair]).c_str());
    TextCentred(dc, RESULT_DELTA_X, y, FormatResultPoints(m_result.scoreDeltas[chair]).c_str());
    dc->SelectObject(oldFont);

    if (m_members[chair])
    {
        const ResultRect badge = ResultBadgeRect(row);
        m_memberBadge.Draw(dc->GetSafeHdc(), RECT{badge.left, badge.top, badge.right, badge.bottom});
    }
    const ResultBonus bonus = ResultBonusOf(m_result.memberBonus[chair]);
    // A row without a bonus ends here, so a tip is drawn only beside an icon.
    if (bonus == RESULT_BONUS_NONE)
        return;
    const ResultRect icon = ResultIconRect(row);
    const CxImage& picture = bonus == RESULT_BONUS_DOUBLED ? m_doubledIcon : m_waivedIcon;
    picture.Draw(dc->GetSafeHdc(), RECT{icon.left, icon.top, icon.right, icon.bottom});
    if (!m_hover.IsTipFlagSet(row))
        return;
    const ResultRect tip = ResultTipRect(row);
    const RECT box = {tip.left, tip.top, tip.right, tip.bottom};
    dc->FillSolidRect(box, RESULT_TIP_FILL);
    CBrush frame(kTextColour);
    dc->FrameRect(box, &frame);
    int x = 0;
    int textY = 0;
    ResultTipTextPoint(row, &x, &textY);
    dc->TextOut(x, textY, ResultTipText(bonus));
}

void CResultDlg::OnTimer(UINT_PTR id)
{
    if (id != IDT_RESULT_HOVER)
    {
        CDialog::OnTimer(id);
        return;
    }
    // Asking for the position at each tick also notices the cursor leaving the window, which mouse
    // messages to this window would not report.
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(m_hWnd, &cursor);
    if (m_hover.Tick(cursor.x, cursor.y, ::GetTickCount()))
    {
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
        UpdateWindow();
    }
}

BOOL CResultDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    if (LOWORD(wp) == IDC_RESULT_CLOSE)
    {
        // Hidden before the callback, so the board is out of the way while the next round is
        // prepared. The window is kept for the next ShowResult.
        ShowWindow(SW_HIDE);
        if (m_onClose)
            m_onClose();
        return TRUE;
    }
    return CDialog::OnCommand(wp, lp);
}
