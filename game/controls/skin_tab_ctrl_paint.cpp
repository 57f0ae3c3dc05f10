// Painting the tab strip: skin background and base line, the tabs with the
// selected one last, the buttons with their glyphs.
#include "game/controls/skin_tab_ctrl.h"

#include "game/views/colour_key_blits.h"

#include <algorithm>

namespace
{
// A COLORREF holds blue, green, red from the high byte down, so this one is red 0x40, green 0x87,
// blue 0x51.
constexpr COLORREF STRIP_FILL = 0x518740;
constexpr COLORREF TAB_FILL = 0x5AA63D;
constexpr COLORREF TAB_FILL_SELECTED = 0x589145;
constexpr int BACKGROUND_PART_WIDTH = 186;
constexpr int LINE_PART_WIDTH = 210;
constexpr int LINE_HEIGHT = 2;
constexpr int GLYPH_WIDTH = 8;
constexpr int GLYPH_HEIGHT = 7;
// Where the source is white the brush goes in, elsewhere the target stays.
constexpr DWORD ROP_PATTERN_WHERE_SOURCE = 0x00E20746;

// The left part of a skin bitmap stretched over the target rectangle.
void StretchPart(CDC* dc, CBitmap& bitmap, int partWidth, int partHeight, const RECT& target)
{
    // Without a bitmap the target keeps the fill painted before.
    BITMAP info = {};
    if (!bitmap.m_hObject || !bitmap.GetBitmap(&info))
        return;
    // The part is cut to the bitmap's real size, so a smaller skin picture is stretched more
    // instead of being read past its edge.
    StretchBltBitmap(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, &bitmap, 0,
                     0, std::min<int>(partWidth, info.bmWidth), std::min<int>(partHeight, info.bmHeight));
}

void Line(CDC* dc, const TabPoint& a, const TabPoint& b, int dx = 0)
{
    // LineTo leaves out its end point, which callers must allow for. dx shifts the whole line
    // sideways, for a shadow beside an edge.
    dc->MoveTo(a.x + dx, a.y);
    dc->LineTo(b.x + dx, b.y);
}

int GlyphOf(int hit)
{
    switch (hit)
    {
    case TAB_HIT_FIRST: return 0;
    case TAB_HIT_PREV: return 1;
    case TAB_HIT_NEXT: return 2;
    case TAB_HIT_LAST: return 3;
    // DrawButtons passes just one other button, close, which takes the fifth glyph.
    default: return 4;
    }
}
}  // namespace

void CCustomTabCtrl::OnPaint()
{
    // Constructed before the size check because it also validates the update region; without it an
    // empty window would be asked to paint again and again.
    CPaintDC paint(this);
    RECT client;
    GetClientRect(&client);
    if (client.right <= 0 || client.bottom <= 0)
        return;
    CDC memory;
    memory.CreateCompatibleDC(&paint);
    CBitmap picture;
    // Made compatible with the window's context: a fresh memory context holds a monochrome bitmap
    // and would give a picture without colours.
    picture.CreateCompatibleBitmap(&paint, client.right, client.bottom);
    HGDIOBJ oldBitmap = memory.SelectObject(&picture);
    Paint(&memory);
    paint.BitBlt(0, 0, client.right, client.bottom, &memory, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while selected, and picture is destroyed before memory.
    memory.SelectObject(oldBitmap);
}

// Draws back to front into the memory picture, using the last layout's sizes.
void CCustomTabCtrl::Paint(CDC* dc)
{
    const int w = m_strip.width;
    const int h = m_strip.height;
    dc->FillSolidRect(0, 0, w, h, STRIP_FILL);
    // Up to h rows are taken, so a bitmap at least that tall is stretched only in width.
    StretchPart(dc, m_background, BACKGROUND_PART_WIDTH, h, RECT{0, 0, w, h});
    StretchPart(dc, m_line, LINE_PART_WIDTH, LINE_HEIGHT, RECT{0, h - 2, w, h});
    // DrawItem changes text colour, background colour and mode without putting them back; the
    // restore at the end undoes that.
    const int saved = dc->SaveDC();
    for (int i = 0; i < GetItemCount(); ++i)
    {
        // The selected tab is held back and drawn after the others, because neighbours overlap and
        // a later one covers the slope of an earlier one.
        if (i != m_strip.selected && m_strip.tabs[size_t(i)].shape != TAB_SHAPE_HIDDEN)
            DrawItem(dc, i);
    }
    if (m_strip.selected >= 0 && m_strip.selected < GetItemCount() &&
        m_strip.tabs[size_t(m_strip.selected)].shape != TAB_SHAPE_HIDDEN)
        DrawItem(dc, m_strip.selected);
    DrawButtons(dc);
    DrawBaseLine(dc);
    dc->RestoreDC(saved);
}

void CCustomTabCtrl::DrawItem(CDC* dc, int index)
{
    const CCustomTabCtrlItem& item = *m_items[size_t(index)];
    const TabGeometry& g = m_strip.tabs[size_t(index)];
    const bool top = (m_strip.style & TAB_STYLE_TOP) != 0;
    // Selected and highlighted tabs look alike in fill and font; they differ in the shadow on the
    // right edge, which a selected tab lacks.
    const bool lit = item.selected || item.highlighted;
    const COLORREF fill = lit ? TAB_FILL_SELECTED : TAB_FILL;
    CBrush brush(fill);
    ::FillRgn(*dc, item.region, brush);

    CPen textPen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNTEXT));
    CPen shadowPen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    const int l = g.outer.left, t = g.outer.top, r = g.outer.right, b = g.outer.bottom;
    // Half the height is also the width of each slope: a tab 24 high rises over 12 pixels at
    // either side.
    const int h2 = (b - t) / 2;
    HGDIOBJ oldPen = dc->SelectObject(&textPen);
    // A stub is just one slanted edge with no room for text, so it ends here. The old pen goes
    // back first, since the local pens are destroyed on return.
    if (g.shape == TAB_SHAPE_STUB || g.shape == TAB_SHAPE_STUB_SELECTED)
    {
        const TabPoint from = top ? TabPoint{l, t} : TabPoint{l, b};
        const TabPoint to = top ? TabPoint{l + h2, b} : TabPoint{l + h2, t};
        Line(dc, from, to);
        if (!item.selected)
        {
            dc->SelectObject(&shadowPen);
            Line(dc, from, to, -1);
        }
        dc->SelectObject(oldPen);
        return;
    }
    // The four corners run from the base up one slope, along the narrow side and down the other.
    // The base itself is not drawn here; DrawBaseLine adds it.
    const TabPoint p0 = top ? TabPoint{l, b} : TabPoint{l, t};
    const TabPoint p1 = top ? TabPoint{l + h2, t} : TabPoint{l + h2, b};
    const TabPoint p2 = top ? TabPoint{r - h2, t} : TabPoint{r - h2, b};
    // One pixel further both ways, because LineTo stops short of its end and the corner would stay
    // open.
    const TabPoint p3 = top ? TabPoint{r + 1, b + 1} : TabPoint{r + 1, t + 1};
    Line(dc, p0, p1);
    dc->SelectObject(&shadowPen);
    Line(dc, p1, p2);
    // The shadow lies one pixel inside the right edge.
    if (!item.selected)
        Line(dc, p2, p3, -1);
    dc->SelectObject(&textPen);
    Line(dc, p2, p3);
    dc->SelectObject(oldPen);

    HGDIOBJ oldFont = dc->SelectObject(item.selected || item.highlighted ? &m_boldFont : &m_font);
    dc->SetTextColor(::GetSysColor(lit ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
    dc->SetBkColor(fill);
    dc->SetBkMode(TRANSPARENT);
    // The text is kept between the two slopes.
    RECT box = {l + h2, t + 2, r - h2, b - 2};
    UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (GetExStyle() & WS_EX_LAYOUTRTL)
        format |= DT_RTLREADING;
    dc->DrawText(CString(item.text.c_str()), &box, format);
    dc->SelectObject(oldFont);
}

void CCustomTabCtrl::DrawButtons(CDC* dc)
{
    const int area = ButtonAreaWidth(m_strip);
    if (area == 0)
        return;
    const int h = m_strip.height;
    const bool top = (m_strip.style & TAB_STYLE_TOP) != 0;
    CPen textPen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNTEXT));
    HGDIOBJ oldPen = dc->SelectObject(&textPen);
    // An empty brush makes Rectangle draw the frame only and keeps the background inside.
    HGDIOBJ oldBrush = dc->SelectStockObject(NULL_BRUSH);
    // Rectangle leaves out its bottom row, so the frame's edge meets the base line: for a top
    // strip 25 high both lie on row 23, otherwise both on row 1.
    dc->Rectangle(RECT{0, top ? 0 : 1, area, top ? h - 1 : h});
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);

    CDC glyphs;
    glyphs.CreateCompatibleDC(dc);
    HGDIOBJ oldGlyphs = glyphs.SelectObject(&m_glyphs);
    for (int hit : {TAB_HIT_CLOSE, TAB_HIT_FIRST, TAB_HIT_PREV, TAB_HIT_NEXT, TAB_HIT_LAST})
    {
        // For a button that is present, the state less one picks the glyph colour, so such states
        // must lie between 1 and 4.
        const int state = GetButtonState(hit);
        if (state == TAB_BUTTON_ABSENT)
            continue;
        const TabRect tr = GetButtonRect(hit);
        RECT r = {tr.left, tr.top, tr.right, tr.bottom};
        ::DrawFrameControl(*dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (state == TAB_BUTTON_PRESSED ? DFCS_PUSHED : 0));
        const int width = r.right - r.left;
        // An odd remainder is rounded up: a button 15 wide gives 3 + 1 = 4, one 16 wide gives 4 +
        // 0 = 4.
        const int x = r.left + (width - GLYPH_WIDTH) / 2 + (width % 2);
        const int y = r.top + (r.bottom - r.top - GLYPH_HEIGHT) / 2;
        // Ink bits are 0: mapped to white, they take the brush of the state's colour.
        CBrush ink(m_glyphColours[state - 1]);
        HGDIOBJ oldInk = dc->SelectObject(&ink);
        const COLORREF oldText = dc->SetTextColor(RGB(255, 255, 255));
        const COLORREF oldBk = dc->SetBkColor(RGB(0, 0, 0));
        // The glyphs lie 8 pixels apart in one bitmap, so next, number 2, is read from x = 16.
        dc->BitBlt(x, y, GLYPH_WIDTH, GLYPH_HEIGHT, &glyphs, GlyphOf(hit) * GLYPH_WIDTH, 0, ROP_PATTERN_WHERE_SOURCE);
        dc->SetTextColor(oldText);
        dc->SetBkColor(oldBk);
        dc->SelectObject(oldInk);
    }
    // m_glyphs outlives this context and can be selected into only one at a time, so it is
    // released for the next paint.
    glyphs.SelectObject(oldGlyphs);
}

void CCustomTabCtrl::DrawBaseLine(CDC* dc)
{
    // The end of the line comes from the last tab, and back() needs one.
    if (m_strip.tabs.empty())
        return;
    const int h = m_strip.height;
    const int y = (m_strip.style & TAB_STYLE_TOP) ? h - 2 : 1;
    const int start = ButtonAreaWidth(m_strip);
    const int end = m_strip.tabs.back().outer.right;
    CPen textPen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNTEXT));
    HGDIOBJ oldPen = dc->SelectObject(&textPen);
    const int sel = m_strip.selected;
    if (sel >= 0 && sel < GetItemCount() && m_strip.tabs[size_t(sel)].shape != TAB_SHAPE_HIDDEN)
    {
        // The gap under the selected tab joins it to the page. With start 40, the tab from 100 to
        // 180 and end 300, pixels 40 to 99 and 180 to 299 are drawn.
        const TabRect& o = m_strip.tabs[size_t(sel)].outer;
        dc->MoveTo(start, y);
        dc->LineTo(o.left, y);
        dc->MoveTo(o.right, y);
        dc->LineTo(end, y);
    }
    else
    {
        // With no selected tab in view the line runs unbroken.
        dc->MoveTo(start, y);
        dc->LineTo(end, y);
    }
    dc->SelectObject(oldPen);
}
