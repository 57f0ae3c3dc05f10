#include "framework/controls/report_list_ctrl.h"

#include "framework/controls/common/column_layout.h"

void CReportListCtrl::PreSubclassWindow()
{
    HWND header = GetHeaderHandle();
    if (header && !m_header.m_hWnd)
        m_header.SubclassWindow(header);
    CListCtrl::PreSubclassWindow();
}

void CReportListCtrl::RebuildColumns()
{
    const int shown = Header_GetItemCount(GetHeaderHandle());
    for (int i = 0; i < shown; i++)
        DeleteColumn(0);
    const std::vector<ColumnSpecEntry> columns = ParseColumnSpec(m_columnSpec.GetString());
    for (size_t i = 0; i < columns.size(); i++)
    {
        LVCOLUMNA column = {};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = columns[i].format;
        column.cx = columns[i].width;
        column.pszText = const_cast<char*>(columns[i].caption.c_str());
        column.iSubItem = static_cast<int>(i);
        InsertColumn(static_cast<int>(i), &column);
    }
}

void CReportListCtrl::FitColumns(int available)
{
    // What the caption and every cell of a column take, with the list's
    // own margins; column 0 also carries the row's picture.
    const int kMargin = 16;
    const int shown = Header_GetItemCount(GetHeaderHandle());
    const int rows = GetItemCount();
    int picture = 0;
    int pictureHeight = 0;
    HIMAGELIST images = ListView_GetImageList(m_hWnd, LVSIL_SMALL);
    if (images)
        ImageList_GetIconSize(images, &picture, &pictureHeight);
    const std::vector<ColumnSpecEntry> columns = ParseColumnSpec(m_columnSpec.GetString());
    std::vector<int> needs;
    for (int i = 0; i < shown && i < static_cast<int>(columns.size()); i++)
    {
        int need = ListView_GetStringWidth(m_hWnd, columns[i].caption.c_str());
        for (int row = 0; row < rows; row++)
        {
            const int width = ListView_GetStringWidth(m_hWnd, GetItemText(row, i).GetString());
            need = width > need ? width : need;
        }
        needs.push_back(need + kMargin + (i == 0 ? picture : 0));
    }
    const std::vector<int> widths = FitColumnWidths(columns, needs, available);
    for (int i = 0; i < shown && i < static_cast<int>(widths.size()); i++)
        if (GetColumnWidth(i) != widths[i])
            SetColumnWidth(i, widths[i]);
}

int CReportListCtrl::FindColumn(const char* caption) const
{
    return FindColumnCaption(ParseColumnSpec(m_columnSpec.GetString()), caption);
}

int CReportListCtrl::FindItemByData(DWORD value) const
{
    const int count = GetItemCount();
    for (int i = 0; i < count; i++)
        if (static_cast<DWORD>(GetItemData(i)) == value)
            return i;
    return -1;
}

int CReportListCtrl::ClearSelection()
{
    const int count = GetItemCount();
    for (int i = 0; i < count; i++)
        SetItemState(i, 0, LVIS_SELECTED);
    return count;
}

void CReportListCtrl::SetColumnFixed(int column, BOOL fixed)
{
    if (column >= 0 && column < kMaxFixedColumns)
        m_fixed[column] = fixed ? 1 : 0;
}

BOOL CReportListCtrl::IsColumnFixed(int column) const
{
    return column >= 0 && column < kMaxFixedColumns && m_fixed[column] == 1;
}

BOOL CReportListCtrl::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lp);
    // A fixed column's border cannot be dragged: the begin-track is refused.
    if (header && (header->code == HDN_BEGINTRACKA || header->code == HDN_BEGINTRACKW) &&
        IsColumnFixed(reinterpret_cast<const NMHEADERA*>(lp)->iItem))
    {
        *result = 1;
        return TRUE;
    }
    return CListCtrl::OnNotify(wp, lp, result);
}
