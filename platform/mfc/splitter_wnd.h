#pragma once
// CSplitterWnd: a static splitter of rows and columns of pane windows
// (child ids from AFX_IDW_PANE_FIRST, 16 per row) with bars that the user
// drags. The subclass computes the layout in RecalcLayout: it sets the
// current sizes and the pane and bar rectangles and calls PlacePanes; this
// class paints, hit-tests and tracks from those rectangles.
#include <vector>

#include "platform/mfc/wnd.h"

#ifndef AFX_IDW_PANE_FIRST
#define AFX_IDW_PANE_FIRST 0xE900
#endif

class CSplitterWnd : public CWnd
{
public:
    struct CRowColInfo
    {
        int nIdealSize;
        int nMinSize;
        int nCurSize;
    };

    enum ESplitType
    {
        splitBox,
        splitBar,
        splitIntersection,
        splitBorder
    };

    bool CreateStatic(CWnd* parent, int rows, int cols, DWORD style = WS_CHILD | WS_VISIBLE,
                      UINT id = AFX_IDW_PANE_FIRST);
    // Creates view (through its own Create) as the pane at row, col.
    bool CreateView(int row, int col, CWnd* view, SIZE initial);
    int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
    CWnd* GetPane(int row, int col) const;
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_cols.size()); }
    void SetColumnInfo(int col, int ideal, int min);
    void GetColumnInfo(int col, int& current, int& min) const;
    void SetRowInfo(int row, int ideal, int min);
    void GetRowInfo(int row, int& current, int& min) const;

    virtual void RecalcLayout() = 0;
    // dc null: only marks rect for repainting.
    virtual void OnDrawSplitter(CDC* dc, ESplitType type, const CRect& rect);

protected:
    void OnPaint() override;
    // WM_PRINTCLIENT draws what OnPaint draws into the given DC.
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    BOOL OnSize(UINT type, int cx, int cy) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    BOOL OnEraseBkgnd(CDC* dc) override;

    int m_cxSplitter = 7;
    int m_cySplitter = 7;
    int m_cxSplitterGap = 7;
    int m_cySplitterGap = 7;
    int m_cxBorder = 2;
    int m_cyBorder = 2;
    int m_cxBorderShare = 1;
    int m_cyBorderShare = 1;

    // Moves every pane whose rectangle changed in one batch (framed panes
    // and nested splitters one border larger) and marks the bars for repainting.
    void PlacePanes();

    std::vector<CRowColInfo> m_rows;
    std::vector<CRowColInfo> m_cols;
    std::vector<CRect> m_paneRects; // row by row
    std::vector<CRect> m_columnBars;
    std::vector<CRect> m_rowBars;

private:
    void Paint(CDC* dc);
    static int HitBar(const std::vector<CRect>& bars, POINT p);
    // The bar being dragged: column bar (true) or row bar, its index, and
    // where in the bar it was taken.
    bool m_trackColumn = false;
    int m_track = -1;
    int m_grab = 0;
};
