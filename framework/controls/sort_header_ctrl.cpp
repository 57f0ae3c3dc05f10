#include "framework/controls/sort_header_ctrl.h"

void CSortHeaderCtrl::DrawItem(DRAWITEMSTRUCT* dis)
{
    CDC dc;
    dc.Attach(dis->hDC);
    const int saved = dc.SaveDC();
    CRect rect(dis->rcItem);
    dc.IntersectClipRect(rect);
    dc.FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));

    char text[256] = {};
    HDITEMA item = {};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = text;
    item.cchTextMax = 255;
    GetItem(static_cast<int>(dis->itemID), &item);
    UINT flags = DT_END_ELLIPSIS | DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER;
    if ((item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER)
        flags |= DT_CENTER;
    else if ((item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT)
        flags |= DT_RIGHT;

    if (dis->itemState == ODS_SELECTED)
    {
        rect.left += 1;
        rect.right += 2;
        rect.top += 2;
        rect.bottom += 2;
    }
    const int space = dc.GetTextExtent(" ").cx;
    rect.left += 2 * space;
    rect.right -= 2 * space;
    if (rect.Width() > 0)
    {
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
        dc.DrawText(text, &rect, flags);
    }
    dc.RestoreDC(saved);
    dc.Detach();
}
