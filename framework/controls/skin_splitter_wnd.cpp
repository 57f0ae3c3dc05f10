/*
 * Lays out and paints a splitter whose bars can carry skin bitmaps. RecalcLayout copies the column
 * and row sizes into plain tracks, has LayoutSplitter work out the geometry, writes the sizes back
 * and then places the panes. OnDrawSplitter picks the borders and the bar filling from the draw
 * style. The bitmaps are only borrowed while drawing.
 */
#include "framework/controls/skin_splitter_wnd.h"

#include "framework/app/fill_tiled.h"
#include "framework/controls/common/splitter_layout.h"

namespace
{
CRect ToRect(const CtlRect& r)
{
    return CRect(r.left, r.top, r.right, r.bottom);
}

std::vector<SplitterTrack> Tracks(const std::vector<CSplitterWnd::CRowColInfo>& infos)
{
    std::vector<SplitterTrack> out;
    for (const CSplitterWnd::CRowColInfo& i : infos)
        out.push_back({i.nIdealSize, i.nMinSize, i.nCurSize});
    return out;
}

void Tile(CDC* dc, const CRect& rect, HBITMAP bitmap)
{
    if (!bitmap)
        return;
    CBitmap borrowed;
    borrowed.Attach(bitmap);
    FillRectTiled(dc, rect, &borrowed, 0);
    // Without this the wrapper's destructor would delete the skin's bitmap, and the next paint
    // would use a dead handle.
    borrowed.Detach();
}

// At its own size, clipped to the bar.
void DrawCorner(CDC* dc, const CRect& bar, HBITMAP corner)
{
    BITMAP info = {};
    if (!corner || !::GetObjectA(corner, sizeof info, &info))
        return;
    HDC memory = ::CreateCompatibleDC(dc->m_hDC);
    const HGDIOBJ old = ::SelectObject(memory, corner);
    // The smaller size wins: a corner 16 wide on a bar 5 wide copies 5 columns.
    const int width = info.bmWidth < bar.Width() ? info.bmWidth : bar.Width();
    const int height = info.bmHeight < bar.Height() ? info.bmHeight : bar.Height();
    ::BitBlt(dc->m_hDC, bar.left, bar.top, width, height, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
}
}

CSkinSplitterWnd::CSkinSplitterWnd() : m_colour(::GetSysColor(COLOR_BTNSHADOW))
{
    m_cxSplitter = m_cySplitter = 5;
    m_cxSplitterGap = m_cySplitterGap = 5;
    m_cxBorder = m_cyBorder = 1;
    m_cxBorderShare = m_cyBorderShare = 0;
}

void CSkinSplitterWnd::RecalcLayout()
{
    if (!IsWindow())
        return;
    std::vector<SplitterTrack> columns = Tracks(m_cols);
    std::vector<SplitterTrack> rows = Tracks(m_rows);
    CRect client;
    GetClientRect(&client);
    const SplitterGeometry g = LayoutSplitter(columns, rows, client.Width(), client.Height(), m_cxBorder,
                                              m_cyBorder, m_cxSplitterGap, m_cySplitterGap);
    // The layout ran on copies, so the resulting sizes go back by index; both vectors keep the
    // order of the base class's arrays.
    for (size_t i = 0; i < columns.size(); i++)
        m_cols[i].nCurSize = columns[i].current;
    for (size_t i = 0; i < rows.size(); i++)
        m_rows[i].nCurSize = rows[i].current;
    m_paneRects.clear();
    for (const CtlRect& r : g.panes)
        m_paneRects.push_back(ToRect(r));
    m_columnBars.clear();
    for (const CtlRect& r : g.columnBars)
        m_columnBars.push_back(ToRect(r));
    m_rowBars.clear();
    for (const CtlRect& r : g.rowBars)
        m_rowBars.push_back(ToRect(r));
    PlacePanes();
}

void CSkinSplitterWnd::OnDrawSplitter(CDC* dc, ESplitType type, const CRect& rect)
{
    if (m_drawStyle < 0 || m_drawStyle > 4)
        return;
    // A null dc asks for the area to be invalidated instead of painted, which the base class does.
    if (!dc)
    {
        CSplitterWnd::OnDrawSplitter(nullptr, type, rect);
        return;
    }
    // Borders never reach the base class's painting, so styles 2 and 3 leave them undrawn.
    if (type == splitBorder)
    {
        if (m_drawStyle == 0)
            dc->Draw3dRect(rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        else if (m_drawStyle == 1)
            dc->Draw3dRect(rect, ::GetSysColor(COLOR_GRAYTEXT), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        else if (m_drawStyle == 4)
            dc->Draw3dRect(rect, m_colour, m_colour);
        return;
    }
    CSplitterWnd::OnDrawSplitter(dc, type, rect);
    if (type != splitBar)
        return;
    if (m_drawStyle == 1 || m_drawStyle == 4)
        dc->FillSolidRect(rect, m_colour);
    else if (m_drawStyle == 2 || m_drawStyle == 3)
        Tile(dc, rect, rect.Height() >= rect.Width() ? m_vertical : m_horizontal);
    // Drawn after the tiles, which would otherwise cover it.
    if (m_drawStyle == 3)
        DrawCorner(dc, rect, m_corner);
}
