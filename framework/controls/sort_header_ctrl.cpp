/*
 * Draws the header's items one at a time and marks the sorted column. SetSortColumn stores the
 * column and direction and asks for a repaint. DrawItem then compares each item with that column,
 * keeps room at the right for the mark and leaves the mark itself to DrawSortTriangle.
 */
#include "framework/controls/sort_header_ctrl.h"

void CSortHeaderCtrl::DrawItem(DRAWITEMSTRUCT* dis)
{
    CDC dc;
    dc.Attach(dis->hDC);
    // The clip region, text colour and background mode changed below are put back by RestoreDC.
    const int saved = dc.SaveDC();
    CRect rect(dis->rcItem);
    dc.IntersectClipRect(rect);
    dc.FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));

    char text[256] = {};
    HDITEMA item = {};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = text;
    // One less than the buffer, so its last zero byte stays as terminator.
    item.cchTextMax = 255;
    GetItem(static_cast<int>(dis->itemID), &item);
    UINT flags = DT_END_ELLIPSIS | DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER;
    if ((item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER)
        flags |= DT_CENTER;
    else if ((item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT)
        flags |= DT_RIGHT;

    // Only the caption's rectangle moves; the triangle is placed from dis->rcItem and stays put.
    if (dis->itemState == ODS_SELECTED)
    {
        rect.left += 1;
        rect.right += 2;
        rect.top += 2;
        rect.bottom += 2;
    }
    const int space = dc.GetTextExtent(" ").cx;
    const bool sorted = static_cast<int>(dis->itemID) == m_sortColumn;
    rect.left += 2 * space;
    // With a blank of 4 pixels and an item from 0 to 100, the caption gets 8 to 92, or 8 to 68
    // when sorted.
    rect.right -= sorted ? 8 * space : 2 * space;
    if (rect.Width() > 0)
    {
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
        dc.DrawText(text, &rect, flags);
    }
    if (sorted)
        DrawSortTriangle(dc, CRect(dis->rcItem), space);
    dc.RestoreDC(saved);
    // Without this the destructor of dc would delete a device context that belongs to the caller.
    dc.Detach();
}

void CSortHeaderCtrl::SetSortColumn(int column, BOOL ascending)
{
    m_sortColumn = column < 0 ? -1 : column;
    m_ascending = ascending ? TRUE : FALSE;
    if (m_hWnd)
        Invalidate();
}

// Here w is the width of a blank, and heights count from 0, not from item.top. For right 100,
// bottom 20 and w 4, the ascending triangle has its tip at (84, 7) and its base at height 12 from
// 88 to 78.
void CSortHeaderCtrl::DrawSortTriangle(CDC& dc, const CRect& item, int w) const
{
    const int r = item.right;
    const int b = item.bottom;
    HPEN light = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    HPEN shadow = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    // A pen must not be selected when it is deleted, so the previous one is kept and put back
    // first.
    const HGDIOBJ old = ::SelectObject(dc.m_hDC, light);
    if (m_ascending)
    {
        ::MoveToEx(dc.m_hDC, r - 4 * w, 2 * w - 1, nullptr);
        ::LineTo(dc.m_hDC, r - 3 * w, b - 2 * w);
        ::LineTo(dc.m_hDC, r - 5 * w - 2, b - 2 * w);
        ::SelectObject(dc.m_hDC, shadow);
        ::MoveToEx(dc.m_hDC, r - 5 * w - 1, b - 2 * w - 1, nullptr);
        ::LineTo(dc.m_hDC, r - 4 * w, 2 * w - 2);
    }
    else
    {
        ::MoveToEx(dc.m_hDC, r - 3 * w, 2 * w - 1, nullptr);
        ::LineTo(dc.m_hDC, r - 4 * w - 1, b - 2 * w + 1);
        ::SelectObject(dc.m_hDC, shadow);
        ::MoveToEx(dc.m_hDC, r - 4 * w - 1, b - 2 * w, nullptr);
        ::LineTo(dc.m_hDC, r - 5 * w - 1, 2 * w - 1);
        ::LineTo(dc.m_hDC, r - 3 * w, 2 * w - 1);
    }
    ::SelectObject(dc.m_hDC, old);
    ::DeleteObject(light);
    ::DeleteObject(shadow);
}
