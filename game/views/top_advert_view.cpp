/*
 * Keeps one web page stretched over the pane and sends it to the address that a window message
 * brings. The page is created at the first update in place of a form control, and later size
 * changes move it along.
 */
#include "game/views/top_advert_view.h"

#include <memory>

#include "framework/app/game_frame_wnd.h"
#include "game/views/top_advert_view_ids.h"

IMPLEMENT_DYNCREATE(CTopAdvertView, CGameFormView)

CTopAdvertView::CTopAdvertView() : CGameFormView(IDD_TOP_ADVERT_VIEW)
{
}

void CTopAdvertView::OnInitialUpdate()
{
    CGameFormView::OnInitialUpdate();
    // The test keeps a repeated initial update from creating a second page.
    if (!m_web.m_hWnd)
        m_web.CreateInPlaceOf(IDC_TOP_ADVERT_PAGE, this);
    CRect client;
    GetClientRect(&client);
    // Sizes that arrived before the page existed did not reach it, so it is fitted here once.
    if (m_web.m_hWnd && client.Width() > 0)
        m_web.MoveWindow(0, 0, client.Width(), client.Height());
}

BOOL CTopAdvertView::OnSize(UINT type, int cx, int cy)
{
    const BOOL changed = CGameFormView::OnSize(type, cx, cy);
    if (m_web.m_hWnd)
        m_web.MoveWindow(0, 0, cx, cy);
    return changed;
}

LRESULT CTopAdvertView::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg != WM_TABLE_ENTERED)
        return CGameFormView::WindowProc(msg, wp, lp);
    // Ownership is taken before any test, so the copy is freed even when there is no page to show
    // it.
    std::unique_ptr<char[]> address(reinterpret_cast<char*>(wp));
    if (address && m_web.m_hWnd)
        m_web.Navigate(address.get());
    return 0;
}
