#pragma once
// The report list's header: owner-drawn items show their caption with
// margins of two blanks, and the sorted column a triangle pointing up
// (ascending) or down.
#include "platform/mfc/header_ctrl.h"

class CSortHeaderCtrl : public CHeaderCtrl
{
public:
    // column -1: no sorted column, no triangle.
    void SetSortColumn(int column, BOOL ascending);
    int GetSortColumn() const { return m_sortColumn; }
    BOOL IsAscending() const { return m_ascending; }

    void DrawItem(DRAWITEMSTRUCT* dis) override;

private:
    void DrawSortTriangle(CDC& dc, const CRect& item, int space) const;

    int m_sortColumn = -1;
    BOOL m_ascending = TRUE;
};
