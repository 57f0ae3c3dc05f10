// The player's hand on the play area: the mouse on the own cards, the
// selection, sort and play buttons.
#include "framework/app/game_app.h"

#include "game/views/table_view.h"

#include "game/app/card_game_app.h"
#include "game/views/table_view_ids.h"

// The area is half-open: its left and top edges belong to the hand, its right and bottom edges do
// not. Presses, double clicks, right clicks and the cursor all ask here, so they agree on the card
// under the mouse; -1 means no card.
int CTableView::HandSlotAt(CPoint point)
{
    const CardAreaRect area = m_cardArea.GetHandArea(SEAT_BOTTOM, m_viewWidth, m_viewHeight);
    if (point.x < area.left || point.x >= area.right || point.y < area.top || point.y >= area.bottom)
        return -1;
    // The slots lie relative to the hand's area.
    return m_cardArea.HitTestHand(point.x - area.left, point.y - area.top);
}

void CTableView::AfterSelectionChange()
{
    EnableThrowButton(m_flow.CanThrow());
}

void CTableView::OnLButtonDown(UINT, CPoint point)
{
    HideMemberTip();
    // The order counts: for a watcher the test stops at IsWatching, so his press never reaches the
    // driver. A press that the driver answers with true selects nothing.
    if (IsWatching() || m_driver.OnMousePress())
        return;
    const int slot = HandSlotAt(point);
    if (slot >= 0)
        m_flow.ClickCard(slot);
}

void CTableView::OnLButtonDblClk(UINT, CPoint point)
{
    // A double click asks the driver only for its lock and does not report another mouse press.
    if (IsWatching() || m_driver.IsMouseLocked())
        return;
    const int slot = HandSlotAt(point);
    if (slot >= 0)
        m_flow.DoubleClickCard(slot);
}

// The right button is a short cut for the throw button. It throws only over an own card and while
// that button is both visible and enabled; otherwise it drops the selection.
void CTableView::OnRButtonDown(UINT, CPoint point)
{
    if (m_driver.OnMousePress())
        return;
    CWnd* throwButton = GetDlgItem(IDC_TV_THROW);
    if (HandSlotAt(point) >= 0 && throwButton && throwButton->IsWindowVisible() && throwButton->IsWindowEnabled())
        Throw();
    else
        m_flow.ClearSelection();
}

void CTableView::OnMouseMove(UINT, CPoint point)
{
    SetCursorMode(HandSlotAt(point) >= 0 ? 1 : 0);
}

void CTableView::SetSortFlag(int sortFlag)
{
    m_sortFlag = sortFlag;
    OnSortFlagChanged(sortFlag);
}

void CTableView::OnSortFlagChanged(int sortFlag)
{
    // Without the game's application object the flag lives only in m_sortFlag.
    if (CCardGameApp* app = GetCardGameApp())
        app->GetGameSettings().SortFlag = sortFlag;
}

// The ascending and descending buttons take turns: pressing one hides it and shows the other.
// Sorting by count leaves both as they are. The stored flag is 0 for descending, 1 for ascending
// and 2 for count.
void CTableView::OnSortButton(int id)
{
    PlayGameSound(SOUND_CLICK, SOUND_FLAGS);
    switch (id)
    {
    case IDC_TV_SORT_DESCENDING:
        m_cardArea.SortHandDescending(SEAT_BOTTOM);
        ShowControl(IDC_TV_SORT_DESCENDING, false);
        ShowControl(IDC_TV_SORT_ASCENDING, true);
        SetSortFlag(0);
        break;
    case IDC_TV_SORT_ASCENDING:
        m_cardArea.SortHandAscending(SEAT_BOTTOM);
        ShowControl(IDC_TV_SORT_ASCENDING, false);
        ShowControl(IDC_TV_SORT_DESCENDING, true);
        SetSortFlag(1);
        break;
    default:
        m_cardArea.SortHandByCount(SEAT_BOTTOM);
        SetSortFlag(2);
        break;
    }
    m_cardArea.RepaintSeat(SEAT_BOTTOM);
}

BOOL CTableView::OnCommand(WPARAM wp, LPARAM lp)
{
    // Other notifications of the controls go to the base class. A menu command has 0 in the high
    // word, which equals BN_CLICKED, so it passes this test too.
    if (HIWORD(wp) != BN_CLICKED)
        return CGameTableView::OnCommand(wp, lp);
    const int id = LOWORD(wp);
    switch (id)
    {
    case IDC_TV_START:
        OnClickStart();
        return TRUE;
    case IDC_TV_THROW:
        Throw();
        return TRUE;
    case IDC_TV_PASS:
        Pass();
        return TRUE;
    case IDC_TV_WATCH_REQUEST:
        OnClickWatchRequest();
        return TRUE;
    case IDC_TV_AUTO_PLAY:
        m_driver.OnClickAutoPlay();
        return TRUE;
    case IDC_TV_CHECKIN:
        OnClickCheckIn();
        return TRUE;
    case IDC_TV_SELECT_SINGLES:
    case IDC_TV_SELECT_PAIRS:
    case IDC_TV_SELECT_TRIPLES:
    case IDC_TV_SELECT_BOMBS:
    case IDC_TV_SELECT_ATOMS:
        // This needs the five select ids to stay consecutive and in this order: 1069, the pairs
        // button, gives 1.
        m_flow.ClickSelectButton(id - IDC_TV_SELECT_SINGLES);
        return TRUE;
    case IDC_TV_SORT_ASCENDING:
    case IDC_TV_SORT_DESCENDING:
    case IDC_TV_SORT_COUNT:
        OnSortButton(id);
        return TRUE;
    case IDC_TV_MEMBER_ICON_0:
    case IDC_TV_MEMBER_ICON_1:
    case IDC_TV_MEMBER_ICON_2:
    case IDC_TV_MEMBER_ICON_3:
        // The icon ids follow the seats, so 1202 gives seat 2.
        OnClickMemberIcon(id - IDC_TV_MEMBER_ICON_0);
        return TRUE;
    case IDC_TV_BUY_0:
    case IDC_TV_BUY_1:
    case IDC_TV_BUY_2:
    case IDC_TV_BUY_3:
    case IDC_TV_MEMBERSHIP:
    case IDC_TV_MEMBERSHIP_RENEW:
        ShowBuyMembership();
        return TRUE;
    default:
        return CGameTableView::OnCommand(wp, lp);
    }
}
