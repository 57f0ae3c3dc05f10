#pragma once
// The frame's splitter: thin bars and borders, five drawing styles, bars
// covered with tiled skin bitmaps (one for upright bars, one for flat ones).
#include "platform/mfc/splitter_wnd.h"

class CSkinSplitterWnd : public CSplitterWnd
{
public:
    CSkinSplitterWnd();

    // 0: 3-D borders; 1: grey 3-D borders, bars in the colour; 2: bars tiled
    // with the bitmaps, no borders; 3: as 2, with the corner bitmap at each
    // bar's top-left; 4: borders and bars in the colour; other values draw
    // nothing.
    void SetDrawStyle(int style) { m_drawStyle = style; }
    // The skin's bitmaps: the splitter never frees them.
    void SetBarBitmaps(HBITMAP vertical, HBITMAP horizontal)
    {
        m_vertical = vertical;
        m_horizontal = horizontal;
    }
    // Also the skin's; null: none.
    void SetCornerBitmap(HBITMAP corner) { m_corner = corner; }

    void RecalcLayout() override;
    void OnDrawSplitter(CDC* dc, ESplitType type, const CRect& rect) override;

private:
    int m_drawStyle = 0;
    COLORREF m_colour;
    HBITMAP m_vertical = nullptr;
    HBITMAP m_horizontal = nullptr;
    HBITMAP m_corner = nullptr;
};
