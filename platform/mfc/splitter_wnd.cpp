/*
 * Shows a grid of child panes parted by bars that can be dragged, while a subclass decides the
 * geometry. Creating a pane, resizing the window and dragging a bar all end in RecalcLayout, which
 * turns the ideal sizes into the shared pane and bar rectangles. Painting, hit testing and
 * tracking work from those rectangles, so they follow the last layout and not the ideal sizes.
 * CreateStatic has to run before CreateView, because it gives the row and column tables their
 * length.
 */
#include "platform/mfc/splitter_wnd.h"

bool CSplitterWnd::CreateStatic(CWnd* parent, int rows, int cols, DWORD style, UINT id)
{
    // Sixteen columns is the limit of the id scheme: offset row * 16 + col gives 16 for row 1,
    // column 0, and a column 16 in row 0 would get the same id.
    if (rows < 1 || cols < 1 || rows > 16 || cols > 16)
        return false;
    // The tables are filled before the window exists, because a WM_SIZE sent during creation
    // already runs RecalcLayout.
    m_rows.assign(static_cast<size_t>(rows), CRowColInfo{0, 0, 0});
    m_cols.assign(static_cast<size_t>(cols), CRowColInfo{0, 0, 0});
    CRect rect;
    if (parent)
        parent->GetClientRect(&rect);
    const char* cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr);
    return CreateEx(0, cls, nullptr, style | WS_CLIPCHILDREN, rect, parent, id);
}

bool CSplitterWnd::CreateView(int row, int col, CWnd* view, SIZE initial)
{
    // Before CreateStatic both counts are 0, so every cell is refused here.
    if (row < 0 || col < 0 || row >= GetRowCount() || col >= GetColumnCount() || !view)
        return false;
    // The last view created in a column or row decides its ideal size, and the size stays changed
    // even if creating the view fails.
    m_cols[static_cast<size_t>(col)].nIdealSize = initial.cx;
    m_rows[static_cast<size_t>(row)].nIdealSize = initial.cy;
    const CRect rect(0, 0, initial.cx, initial.cy);
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, this, static_cast<UINT>(IdFromRowCol(row, col))))
        return false;
    // This runs after each pane, so a layout must cope with cells that have no window yet.
    RecalcLayout();
    return true;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    return GetDlgItem(IdFromRowCol(row, col));
}

void CSplitterWnd::SetColumnInfo(int col, int ideal, int min)
{
    // The current size is carried over: new values take effect only at the next RecalcLayout,
    // which the caller has to start.
    if (col >= 0 && col < GetColumnCount())
        m_cols[static_cast<size_t>(col)] = {ideal, min, m_cols[static_cast<size_t>(col)].nCurSize};
}

void CSplitterWnd::GetColumnInfo(int col, int& current, int& min) const
{
    current = min = 0;
    if (col >= 0 && col < GetColumnCount())
    {
        current = m_cols[static_cast<size_t>(col)].nCurSize;
        min = m_cols[static_cast<size_t>(col)].nMinSize;
    }
}

void CSplitterWnd::SetRowInfo(int row, int ideal, int min)
{
    if (row >= 0 && row < GetRowCount())
        m_rows[static_cast<size_t>(row)] = {ideal, min, m_rows[static_cast<size_t>(row)].nCurSize};
}

void CSplitterWnd::GetRowInfo(int row, int& current, int& min) const
{
    current = min = 0;
    if (row >= 0 && row < GetRowCount())
    {
        current = m_rows[static_cast<size_t>(row)].nCurSize;
        min = m_rows[static_cast<size_t>(row)].nMinSize;
    }
}

int CSplitterWnd::HitBar(const std::vector<CRect>& bars, POINT p)
{
    // The first match wins. PtInRect leaves out the right and bottom edges, so a bar from 100 to
    // 107 takes x from 100 to 106.
    for (size_t i = 0; i < bars.size(); i++)
        if (bars[i].PtInRect(p))
            return static_cast<int>(i);
    return -1;
}

void CSplitterWnd::PlacePanes()
{
    HDWP batch = ::BeginDeferWindowPos(static_cast<int>(m_paneRects.size()));
    for (int r = 0; r < GetRowCount(); r++)
    {
        for (int c = 0; c < GetColumnCount(); c++)
        {
            // Rectangles are stored row by row: with 3 columns, row 1, column 2 is 1 * 3 + 2 = 5.
            const size_t index = static_cast<size_t>(r * GetColumnCount() + c);
            HWND pane = ::GetDlgItem(m_hWnd, IdFromRowCol(r, c));
            if (!pane || index >= m_paneRects.size())
                continue;
            CRect want = m_paneRects[index];
            // A framed pane or a nested splitter keeps its frame in the gap.
            if ((::GetWindowLongPtrA(pane, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) ||
                dynamic_cast<CSplitterWnd*>(FromHandlePermanent(pane)))
                want.InflateRect(m_cxBorder, m_cyBorder);
            CRect now;
            ::GetWindowRect(pane, &now);
            // Deferred positions of child windows are in the parent's client coordinates, so the
            // screen rectangle is converted before it is compared.
            ScreenToClient(&now);
            // DeferWindowPos may return another handle, or null on failure. After a null the
            // remaining panes are skipped and the batch is not ended.
            if (now != want && batch)
                batch = ::DeferWindowPos(batch, pane, nullptr, want.left, want.top, want.Width(), want.Height(),
                                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (batch)
        ::EndDeferWindowPos(batch);
    for (const CRect& bar : m_columnBars)
        OnDrawSplitter(nullptr, splitBar, bar);
    for (const CRect& bar : m_rowBars)
        OnDrawSplitter(nullptr, splitBar, bar);
}

void CSplitterWnd::OnDrawSplitter(CDC* dc, ESplitType type, const CRect& rect)
{
    if (!dc)
    {
        InvalidateRect(&rect);
        return;
    }
    switch (type)
    {
    case splitBorder:
        dc->Draw3dRect(rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        break;
    case splitBox:
        dc->FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
        dc->Draw3dRect(rect, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_WINDOWFRAME));
        break;
    default:
        dc->FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
        break;
    }
}

BOOL CSplitterWnd::OnEraseBkgnd(CDC*)
{
    return TRUE; // OnPaint covers everything the panes leave
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    Paint(&dc);
}

LRESULT CSplitterWnd::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg != WM_PRINTCLIENT)
        return CWnd::WindowProc(msg, wp, lp);
    CDC dc;
    dc.Attach(reinterpret_cast<HDC>(wp));
    Paint(&dc);
    // The DC belongs to the sender of the message and is only borrowed here.
    dc.Detach();
    return 0;
}

void CSplitterWnd::Paint(CDC* dc)
{
    // The order matters: crossings cover the bars, and the pane frames come last because they
    // reach m_cxBorder and m_cyBorder beyond their panes.
    for (const CRect& bar : m_columnBars)
        OnDrawSplitter(dc, splitBar, bar);
    for (const CRect& bar : m_rowBars)
        OnDrawSplitter(dc, splitBar, bar);
    for (const CRect& column : m_columnBars)
    {
        for (const CRect& row : m_rowBars)
        {
            CRect cross;
            if (cross.IntersectRect(column, row))
                OnDrawSplitter(dc, splitIntersection, cross);
        }
    }
    for (const CRect& pane : m_paneRects)
    {
        CRect frame = pane;
        frame.InflateRect(m_cxBorder, m_cyBorder);
        OnDrawSplitter(dc, splitBorder, frame);
    }
}

BOOL CSplitterWnd::OnSize(UINT type, int cx, int cy)
{
    const BOOL result = CWnd::OnSize(type, cx, cy);
    RecalcLayout();
    return result;
}

BOOL CSplitterWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // A child's WM_SETCURSOR is also offered to its parent, so wnd can be a pane, which keeps its
    // own cursor.
    if (wnd == this && hitTest == HTCLIENT)
    {
        POINT p;
        ::GetCursorPos(&p);
        ScreenToClient(&p);
        if (HitBar(m_columnBars, p) >= 0)
        {
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZEWE));
            return TRUE;
        }
        // Where bars cross, the column bar wins, as it does in OnLButtonDown, so the cursor
        // matches the drag that would start.
        if (HitBar(m_rowBars, p) >= 0)
        {
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZENS));
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(wnd, hitTest, message);
}

void CSplitterWnd::OnLButtonDown(UINT flags, CPoint point)
{
    int bar = HitBar(m_columnBars, point);
    if (bar >= 0)
    {
        m_trackColumn = true;
        m_grab = point.x - m_columnBars[static_cast<size_t>(bar)].left;
    }
    else if ((bar = HitBar(m_rowBars, point)) >= 0)
    {
        m_trackColumn = false;
        m_grab = point.y - m_rowBars[static_cast<size_t>(bar)].top;
    }
    else
    {
        CWnd::OnLButtonDown(flags, point);
        return;
    }
    // An index of 0 or more means that a drag is on. The capture keeps mouse moves coming once the
    // pointer leaves the narrow bar.
    m_track = bar;
    SetCapture();
}

void CSplitterWnd::OnMouseMove(UINT flags, CPoint point)
{
    if (m_track < 0)
    {
        CWnd::OnMouseMove(flags, point);
        return;
    }
    // The bar's leading edge follows the mouse; the track before it takes
    // the size up to there.
    const size_t i = static_cast<size_t>(m_track);
    // A column is measured from its pane in the first row, a row from its first pane: with 3
    // columns, row 1 starts at index 3.
    const size_t pane = m_trackColumn ? i : i * m_cols.size();
    if (pane >= m_paneRects.size())
        return;
    if (m_trackColumn)
    {
        // A bar at 100 taken at 103 gives a grab of 3. With the mouse at 153 and the pane at 0 the
        // size becomes 150.
        const int size = point.x - m_grab - m_paneRects[pane].left;
        m_cols[i].nIdealSize = size < 0 ? 0 : size;
    }
    else
    {
        const int size = point.y - m_grab - m_paneRects[pane].top;
        m_rows[i].nIdealSize = size < 0 ? 0 : size;
    }
    RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_track < 0)
    {
        CWnd::OnLButtonUp(flags, point);
        return;
    }
    // The final position is applied while m_track is still set, since OnMouseMove ignores the bar
    // once it is -1.
    OnMouseMove(flags, point);
    m_track = -1;
    ::ReleaseCapture();
}
