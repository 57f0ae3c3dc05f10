/*
 * Runs a pane of four command buttons and turns their clicks into calls or messages to the main
 * window. LoadSkin fetches the bitmaps and the button size, which LayoutButtons then uses, so the
 * skin has to be loaded before the first layout. OnSize repeats the layout for a new size, and
 * OnEraseBkgnd paints from the bitmaps LoadSkin stored.
 */
#include "game/views/operate_view.h"

#include "framework/app/comm_forward.h"
#include "framework/app/fill_tiled.h"
#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"
#include "framework/app/transparent_blit.h"
#include "framework/views/game_table_view.h"
#include "game/app/card_game_skin_settings.h"
#include "game/common/main_frame_layout.h"
#include "game/views/main_frame.h"
#include "game/views/operate_view_ids.h"
#include "platform/skin/skin_api.h"

IMPLEMENT_DYNCREATE(COperateView, CGameFormView)

namespace
{
// The position in this array is also the index in m_buttons and the place number given to
// PlaceOperateButton, so reordering it moves the buttons on screen.
const int kButtonIds[OPERATE_BUTTON_COUNT] = {IDC_OPERATE_RULES, IDC_OPERATE_SETTINGS, IDC_OPERATE_SKIN,
                                              IDC_OPERATE_EXIT};
constexpr COLORREF kCornerKey = 0xFF00FF;

// The old bitmap is freed before the new handle is taken over, so LoadSkin can run repeatedly
// without leaking. A null handle leaves the object empty, which OnEraseBkgnd tests before drawing.
void Replace(CBitmap& bitmap, HBITMAP fresh)
{
    bitmap.DeleteObject();
    if (fresh)
        bitmap.Attach(fresh);
}
} // namespace

COperateView::COperateView() : CGameFormView(IDD_OPERATE_VIEW)
{
}

void COperateView::DoDataExchange(CDataExchange* dx)
{
    CGameFormView::DoDataExchange(dx);
    for (int i = 0; i < OPERATE_BUTTON_COUNT; ++i)
        DDX_Control(dx, kButtonIds[i], m_buttons[i]);
}

void COperateView::OnInitialUpdate()
{
    CGameFormView::OnInitialUpdate();
    LoadSkin();
    // An OnSize that came before the buttons were bound placed nothing, so the size already known
    // is applied here.
    if (m_viewWidth)
        LayoutButtons(m_viewWidth, m_viewHeight);
}

void COperateView::LoadSkin()
{
    Replace(m_background, skinppGetBitmapRes("OperateBK"));
    Replace(m_corner, skinppGetBitmapRes("CornerRightTop"));
    CGameApp* app = GetApp();
    CSkinSettings* settings = app ? app->GetSkinSettings() : nullptr;
    // Without settings the buttons keep the size they had, which is 0 by 0 before the first
    // successful load.
    if (!settings)
        return;
    m_buttonWidth = settings->GetButtonWidth();
    m_buttonHeight = settings->GetButtonHeight();
    if (auto* game = dynamic_cast<CCardGameSkinSettings*>(settings))
    {
        m_buttonTopOffset = game->GetButtonTopOffset();
        m_buttonInterval = game->GetButtonInterval();
    }
}

void COperateView::LayoutButtons(int cx, int cy)
{
    for (int i = 0; i < OPERATE_BUTTON_COUNT; ++i)
    {
        const PaneRect r = PlaceOperateButton(i, cx, cy, m_buttonWidth, m_buttonHeight);
        m_buttons[i].MoveWindow(r.x, r.y, r.width, r.height);
    }
}

BOOL COperateView::OnSize(UINT type, int cx, int cy)
{
    const BOOL changed = CGameFormView::OnSize(type, cx, cy);
    // The corner piece hangs on the right edge, so the whole pane is repainted, not just the strip
    // a resize uncovers.
    Invalidate();
    // A width of 0, as on minimising, gives nothing to lay out, and before DoDataExchange has
    // bound the buttons there is no window to move.
    if (cx != 0 && m_buttons[0].GetSafeHwnd())
        LayoutButtons(cx, cy);
    return changed;
}

BOOL COperateView::OnEraseBkgnd(CDC* dc)
{
    // Returning TRUE tells Windows the background is dealt with, so no default erasing happens
    // while there is no main window.
    if (!AfxGetMainWnd())
        return TRUE;
    CRect client;
    GetClientRect(&client);
    // The fill is black unless the main window is a game frame with a table view to take the
    // colour from.
    COLORREF fill = 0;
    if (auto* frame = dynamic_cast<CGameFrameWnd*>(AfxGetMainWnd()))
    {
        if (CGameTableView* table = frame->GetTableView())
            fill = table->GetBackgroundColor();
    }
    FillRectTiled(dc, client, m_background.m_hObject ? &m_background : nullptr, fill);
    BITMAP corner = {};
    if (m_corner.m_hObject && m_corner.GetBitmap(&corner) && corner.bmWidth > 0)
    {
        CDC source;
        source.CreateCompatibleDC(dc);
        HGDIOBJ old = source.SelectObject(&m_corner);
        // In a client area 300 pixels wide the piece starts at x = 295, so just its leftmost 5
        // columns fall inside the pane.
        TransparentBlitDC(dc, client.right - 5, client.top, corner.bmWidth, corner.bmHeight, &source, 0, 0,
                          kCornerKey);
        // m_corner must leave the DC here, or a later Replace could not delete it.
        source.SelectObject(old);
    }
    return TRUE;
}

void COperateView::OpenSkinMenu(CWnd* main)
{
    CWnd* button = GetDlgItem(IDC_OPERATE_SKIN);
    if (!main || !button)
        return;
    // The frame opens the menu below the button, at its own right edge.
    CRect place;
    button->GetWindowRect(&place);
    main->ScreenToClient(&place);
    // The frame acts only on a place this process listed.
    const WPARAM record = reinterpret_cast<WPARAM>(&place);
    IssuePostedRecord(WM_SKIN_MENU, record, 0);
    // The message carries the address of a local rectangle, so it has to be sent, not posted:
    // place must live until the frame has finished. The record is withdrawn afterwards so that the
    // address does not stay listed once place is gone.
    main->SendMessage(WM_SKIN_MENU, record);
    WithdrawPostedRecord(WM_SKIN_MENU, record, 0);
}

// The four ids are consumed even when the window they need is missing. Rules and settings need a
// CMainFrame, while leaving works with any main window.
BOOL COperateView::OnCommand(WPARAM wp, LPARAM lp)
{
    CWnd* main = AfxGetMainWnd();
    auto* frame = dynamic_cast<CMainFrame*>(main);
    switch (LOWORD(wp))
    {
    case IDC_OPERATE_RULES:
        if (frame)
            frame->OnRulesPage();
        return TRUE;
    case IDC_OPERATE_SETTINGS:
        if (frame)
            frame->OnSettings();
        return TRUE;
    case IDC_OPERATE_SKIN:
        OpenSkinMenu(main);
        return TRUE;
    case IDC_OPERATE_EXIT:
        // WM_CLOSE lets the main window run its own closing steps, where destroying it directly
        // would skip them.
        if (main)
            main->SendMessage(WM_CLOSE);
        return TRUE;
    default:
        return CGameFormView::OnCommand(wp, lp);
    }
}

LRESULT COperateView::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    // The message ends here and does not reach the base class.
    if (msg == WM_TABLE_ENTERED)
        return 0;
    return CGameFormView::WindowProc(msg, wp, lp);
}
