// The main window's splitters, the right column's panes and their skin.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "game/views/main_frame.h"

#include "game/common/main_frame_layout.h"
#include "game/views/advert_view.h"
#include "game/views/card_game_chat_view.h"
#include "game/views/operate_view.h"
#include "game/views/player_view.h"
#include "game/views/table_view.h"
#include "game/views/main_frame_make_pane.h"
#include "platform/skin/skin_api.h"
#include "support/log.h"

namespace
{
constexpr int SPLITTER_DRAW_STYLE = 2;

void Replace(CBitmap& bitmap, HBITMAP fresh)
{
    // The frame owns the skin's copies, so the old one is freed before the new one is attached. If
    // the skin has no such bitmap, the object stays empty.
    bitmap.DeleteObject();
    if (fresh)
        bitmap.Attach(fresh);
}
} // namespace

BOOL CMainFrame::OnCreateClient(CREATESTRUCTA*, CCreateContext* context)
{
    CGameApp* app = GetGameApp();
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    // Without an application the screen counts as not small.
    const MainFrameLayout layout = ComputeMainFrameLayout(screenWidth, screenHeight, app && app->IsSmallScreen());
    // One row with two columns; each column's cell is then filled by a splitter of its own.
    if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
    {
        LogWriteLine("the main splitter could not be created");
        return FALSE;
    }
    m_wndSplitter.SetColumnInfo(0, layout.leftWidth, 0);
    // The right column is not tried if the left one failed. FALSE from here makes the creation of
    // the whole frame fail.
    if (!CreateLeftPanes(context, layout.leftWidth, screenHeight) ||
        !CreateRightPanes(context, layout.leftWidth, layout.playerHeight))
        return FALSE;
    // Both calls read the pane pointers, so they come after the two columns are made. The game
    // objects get their panes first, then everything is drawn with the skin.
    HandOutPanes(true);
    OnSkinChanged();
    return TRUE;
}

bool CMainFrame::CreateRightPanes(CCreateContext*, int leftWidth, int playerHeight)
{
    // A splitter finds its panes by their child ids. The inner splitter therefore takes the id of
    // the outer one's cell (0, 1), or the outer one would not lay it out.
    if (!m_wndRightSplitter.CreateStatic(&m_wndSplitter, 4, 1, WS_CHILD | WS_VISIBLE,
                                         m_wndSplitter.IdFromRowCol(0, 1)))
    {
        LogWriteLine("the right splitter could not be created");
        return false;
    }
    // What the left column leaves of the screen: with a width of 1280 and a left column of 1000 it
    // is 280.
    const int rightWidth = ::GetSystemMetrics(SM_CXSCREEN) - leftWidth;
    m_pOperateView = MakeSplitterPane<COperateView>(m_wndRightSplitter, 0, 0, rightWidth, OPERATE_PANE_HEIGHT);
    m_pAdHistoryView = MakeSplitterPane<CAdHistoryView>(m_wndRightSplitter, 1, 0, rightWidth, ADVERT_PANE_HEIGHT);
    m_pPlayerView = MakeSplitterPane<CPlayerView>(m_wndRightSplitter, 2, 0, rightWidth, playerHeight);
    // All three are tried before the test, but one missing pane is enough to give up the column.
    if (!m_pOperateView || !m_pAdHistoryView || !m_pPlayerView)
    {
        LogWriteLine("a pane of the right column could not be created");
        return false;
    }
    m_pChatView = MakeSplitterPane<CChatView>(m_wndRightSplitter, 3, 0, rightWidth, 0);
    if (m_pChatView)
        return true;
    // Without the chat pane the program goes on with a blank one; every
    // chat line is dropped from then on.
    LogWriteLine("the chat pane could not be created; a blank pane stands there");
    // The blank pane's pointer is not kept. m_pChatView stays null, and that is how the rest of
    // the frame knows that there is no chat.
    if (MakeSplitterPane<CChatView2>(m_wndRightSplitter, 3, 0, rightWidth, 0))
        return true;
    LogWriteLine("the blank pane could not be created either");
    return false;
}

void CMainFrame::OnSkinChanged()
{
    // The old bitmaps are gone after these two lines. The loop gives the new ones to all three
    // splitters before control returns to the message loop, so none paints in between.
    Replace(m_splitterVertical, skinppGetBitmapRes("SplitterVerBK"));
    Replace(m_splitterHorizontal, skinppGetBitmapRes("SplitterHorBK"));
    for (CSkinSplitterWnd* splitter : {&m_wndSplitter, &m_wndRightSplitter, &m_wndLeftSplitter})
    {
        splitter->SetDrawStyle(SPLITTER_DRAW_STYLE);
        splitter->SetBarBitmaps(m_splitterVertical, m_splitterHorizontal);
        // Setting style and bitmaps needs no window, but drawing does.
        if (splitter->GetSafeHwnd())
            splitter->Invalidate();
    }
    // Images are loaded again before the full redraw at the end, which would otherwise show the
    // old skin.
    ReloadTableSkin();
    if (m_pTableView)
        m_pTableView->ReloadPopupSkins();
    if (m_pOperateView)
    {
        m_pOperateView->LoadSkin();
        m_pOperateView->Invalidate();
    }
    // Every pane and its controls drawn again from the new skin.
    if (GetSafeHwnd())
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
