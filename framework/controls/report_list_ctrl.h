#pragma once
// The framework's report-view list: columns rebuilt from a column
// description ("caption|width|format|" repeated), columns found by caption
// and rows by item data. A column marked fixed refuses the user's resizing.
#include "framework/controls/sort_header_ctrl.h"
#include "platform/mfc/list_ctrl.h"

class CReportListCtrl : public CListCtrl
{
public:
    // Stores a copy; the columns change at RebuildColumns.
    void SetColumnSpec(const char* columns) { m_columnSpec = columns ? columns : ""; }
    void RebuildColumns();
    // The shown columns' widths, from the description, made to fit into
    // that many pixels, each keeping what its caption and cells need when
    // there is room for that.
    void FitColumns(int available);
    // Looks at the stored description, not at the columns shown.
    int FindColumn(const char* caption) const;
    // Rows in display order; -1 when no row carries the value.
    int FindItemByData(DWORD value) const;
    // Clears the selected state of every row; answers the number of rows.
    int ClearSelection();
    void AddExtendedStyle(DWORD style) { SetExtendedStyle(GetExtendedStyle() | style); }
    // Columns 0 to 255; others are never fixed.
    void SetColumnFixed(int column, BOOL fixed);
    BOOL IsColumnFixed(int column) const;

    static const int kMaxFixedColumns = 256;

    CSortHeaderCtrl m_header;

protected:
    void PreSubclassWindow() override;
    BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;

private:
    CString m_columnSpec;
    int m_fixed[kMaxFixedColumns] = {};
};
