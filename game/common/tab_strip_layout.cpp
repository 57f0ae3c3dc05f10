/*
 * Turns measured text widths, style flags and a scroll position into rectangles and shapes for
 * tabs and buttons, and finds what lies under a point. RecalcLayout drives the layout: it settles
 * which buttons exist, places them, applies the scroll command and finishes with PositionItems,
 * which shifts the rectangles from ComputeItemWidths by the scroll position and the button area.
 * HitTestStrip only reads what the last layout left in the TabStrip, so a change of texts, size,
 * style or selection needs a new layout first. CopyItemName stands apart and works on names alone.
 */
#include "game/common/tab_strip_layout.h"

#include <algorithm>
#include <cstdio>

namespace
{

int Count(const TabStrip& s)
{
    return static_cast<int>(s.textWidths.size());
}

// The hit code must be one of the five buttons, -1 to -5, which map to slots 0 to 4; TAB_HIT_NONE
// would index past the array.
bool Has(const TabStrip& s, int hit)
{
    return s.buttons[static_cast<size_t>(TabButtonSlot(hit))] != TAB_BUTTON_ABSENT;
}

int LastRight(const TabStrip& s)
{
    return s.tabs.empty() ? 0 : s.tabs.back().outer.right;
}

// A button that already exists keeps its state, so a new layout does not reset one that is hot or
// pressed.
void SetButton(TabStrip* s, int hit, bool exists)
{
    int& state = s->buttons[static_cast<size_t>(TabButtonSlot(hit))];
    if (!exists)
        state = TAB_BUTTON_ABSENT;
    else if (state == TAB_BUTTON_ABSENT)
        state = TAB_BUTTON_NORMAL;
}

// Needs the button states settled first. With height 23, a close button and four scroll buttons, c
// and x are 20: first spans 20..41, prev 41..61, next 61..82 and last 82..103. The right end, 103,
// is what ButtonAreaWidth returns, so the two formulas must change together.
void PlaceButtons(TabStrip* s)
{
    const int h = s->height;
    const int c = h - 3;
    const int x = Has(*s, TAB_HIT_CLOSE) ? h - 3 : 0;
    s->buttonRects = {};
    auto& r = s->buttonRects;
    auto at = [&](int hit) -> TabRect& { return r[static_cast<size_t>(TabButtonSlot(hit))]; };
    if (Has(*s, TAB_HIT_CLOSE))
        at(TAB_HIT_CLOSE) = {0, 0, h - 2, h};
    if (Has(*s, TAB_HIT_FIRST))
    {
        at(TAB_HIT_FIRST) = {x, 0, x + c + 1, h};
        at(TAB_HIT_PREV) = {x + c + 1, 0, x + 2 * c + 1, h};
        at(TAB_HIT_NEXT) = {x + 2 * c + 1, 0, x + 3 * c + 2, h};
        at(TAB_HIT_LAST) = {x + 3 * c + 2, 0, x + 4 * c + 3, h};
    }
    else if (Has(*s, TAB_HIT_PREV))
    {
        at(TAB_HIT_PREV) = {x, 0, x + c + 1, h};
        at(TAB_HIT_NEXT) = {x + c + 1, 0, x + 2 * c + 3, h};
    }
}

void ClampScroll(TabStrip* s)
{
    // The outer max comes last because a strip without tabs gives an upper limit of -1, which has
    // to end as 0.
    s->scroll = std::max(0, std::min(s->scroll, Count(*s) - 1));
}

// Scrolls back while every tab from there to the end still fits.
void FitBack(TabStrip* s)
{
    while (s->scroll > 0)
    {
        --s->scroll;
        PositionItems(s);
        if (LastRight(*s) > s->width)
        {
            // Only the scroll position is restored; the tabs still stand as for the lower one
            // until RecalcLayout places them again at its end.
            ++s->scroll;
            break;
        }
    }
}

// Accepts (2) to (9) and (10) to (99), so "a(1)" and "a(100)" do not count. The length test also
// refuses a text that is nothing but "(5)".
bool EndsInCounter(const std::string& t)
{
    const size_t n = t.size();
    if (n <= 3 || t[n - 1] != ')')
        return false;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (t[n - 3] == '(' && t[n - 2] >= '2' && t[n - 2] <= '9')
        return true;
    return n >= 4 && t[n - 4] == '(' && t[n - 3] >= '1' && t[n - 3] <= '9' && digit(t[n - 2]);
}

}  // namespace

// A tab is h + w + 4 wide and the next one starts h / 2 before its right edge, so their slopes
// overlap. With h = 20 and text widths 30 and 50, the first spans 0..54 and the second 44..118,
// and 118 is returned.
int ComputeItemWidths(TabStrip* s)
{
    const int h = s->height;
    const int count = Count(*s);
    int widest = 0;
    for (int w : s->textWidths)
        widest = std::max(widest, w);
    s->tabs.resize(static_cast<size_t>(count));
    const bool top = (s->style & TAB_STYLE_TOP) != 0;
    const int y0 = top ? 0 : 1;
    const int y1 = top ? h - 2 : h - 1;
    int pos = 0;
    for (int i = 0; i < count; ++i)
    {
        int w = std::max(0, s->textWidths[static_cast<size_t>(i)]);
        if (s->style & TAB_STYLE_FIXED_WIDTH)
            w = widest;
        TabGeometry& g = s->tabs[static_cast<size_t>(i)];
        g.outer = {pos, y0, pos + h + w + 4, y1};
        g.text = {pos + h / 2, y0, pos + h / 2 + w + 4, y1};
        pos += (h + w + 4) - h / 2;
    }
    return count ? s->tabs.back().outer.right : 0;
}

int ButtonAreaWidth(const TabStrip& s)
{
    int n = Has(s, TAB_HIT_CLOSE) ? 1 : 0;
    if (Has(s, TAB_HIT_PREV))
        n += 2;
    if (Has(s, TAB_HIT_FIRST))
        n += 2;
    return n ? (s.height - 3) * n + 3 : 0;
}

// ComputeItemWidths rebuilds the rectangles from zero first, so repeated calls do not add up their
// shifts. Each tab before the scroll position takes its advance off start, which brings the tab at
// the scroll position exactly to the right end of the button area.
void PositionItems(TabStrip* s)
{
    ComputeItemWidths(s);
    const int h = s->height;
    const int area = ButtonAreaWidth(*s);
    const int count = Count(*s);
    int start = area;
    for (int i = 0; i < count; ++i)
    {
        TabGeometry& g = s->tabs[static_cast<size_t>(i)];
        // Must read the width before the branches below overwrite this tab's rectangle.
        if (i < s->scroll)
            start -= g.outer.right - g.outer.left - h / 2;
        if (i < s->scroll - 1)
        {
            g = TabGeometry();
        }
        else if (i == s->scroll - 1)
        {
            // The tab just before the scroll position shrinks to a stub half the strip's height
            // wide, right after the buttons.
            g.outer = {area, 1, area + h / 2, h - 1};
            g.text = g.outer;
            g.shape = i == s->selected ? TAB_SHAPE_STUB_SELECTED : TAB_SHAPE_STUB;
        }
        else
        {
            g.outer.left += start;
            g.outer.right += start;
            g.text.left += start;
            g.text.right += start;
            g.shape = (i == s->selected || i == count - 1) ? TAB_SHAPE_FULL : TAB_SHAPE_OVERLAPPED;
        }
    }
}

// The buttons are settled before any tab is placed, because their area shifts the tabs. The tabs
// are then placed once so that the commands can read right edges, and again at the end for the
// final scroll position. A command without a case, such as TAB_LAYOUT_PLACE, keeps the clamped
// scroll position.
void RecalcLayout(TabStrip* s, int command, int index)
{
    const int count = Count(*s);
    SetButton(s, TAB_HIT_CLOSE, (s->style & TAB_STYLE_CLOSE_BUTTON) != 0);
    const int closeWidth = Has(*s, TAB_HIT_CLOSE) ? s->height - 3 : 0;
    const int total = ComputeItemWidths(s);
    // The total leaves out the scroll buttons, so this asks whether the tabs would fit without
    // them. A single tab counts as fitting however wide it is.
    const bool fits = count <= 1 || total <= s->width - closeWidth;
    if ((s->style & TAB_STYLE_AUTO_HIDE_BUTTONS) && fits)
    {
        for (int hit : {TAB_HIT_FIRST, TAB_HIT_PREV, TAB_HIT_NEXT, TAB_HIT_LAST})
            SetButton(s, hit, false);
        s->scroll = 0;
        PlaceButtons(s);
        PositionItems(s);
        return;
    }
    const bool four = (s->style & TAB_STYLE_FOUR_BUTTONS) != 0;
    SetButton(s, TAB_HIT_PREV, true);
    SetButton(s, TAB_HIT_NEXT, true);
    SetButton(s, TAB_HIT_FIRST, four);
    SetButton(s, TAB_HIT_LAST, four);
    PlaceButtons(s);
    ClampScroll(s);
    PositionItems(s);
    switch (command)
    {
    case TAB_LAYOUT_PREV:
        s->scroll = std::max(0, s->scroll - 1);
        break;
    case TAB_LAYOUT_NEXT:
        // Moves on only while the last tab is still cut off at the right.
        if (LastRight(*s) > s->width && s->scroll < count - 1)
            ++s->scroll;
        break;
    case TAB_LAYOUT_SHOW:
        if (index < 0 || index >= count)
            break;
        if (index < s->scroll)
        {
            s->scroll = index;
            break;
        }
        // Scrolls one tab at a time and places the tabs again, as each step changes the right edge
        // being tested. It stops at index at the latest, so a tab wider than the view is shown
        // from its left end.
        while (s->tabs[static_cast<size_t>(index)].outer.right > s->width && s->scroll < index)
        {
            ++s->scroll;
            PositionItems(s);
        }
        break;
    case TAB_LAYOUT_FIRST:
        s->scroll = 0;
        break;
    case TAB_LAYOUT_LAST:
        s->scroll = count - 1;
        ClampScroll(s);
        // Pulls earlier tabs back in, so the strip does not end with the last tab alone when more
        // would fit.
        FitBack(s);
        break;
    case TAB_LAYOUT_FIT:
        FitBack(s);
        break;
    default:
        break;
    }
    ClampScroll(s);
    PositionItems(s);
}

// A full tab with outer 0, 1, 54, 19 and the strip not on top gives (0,1), (4,9), (9,19), (45,19),
// (50,9), (54,1). Stubs have three corners and repeat the last one; the resulting zero-length
// edges do not affect PointInPolygon.
std::array<TabPoint, 6> TabShapePoints(const TabGeometry& g, bool top)
{
    std::array<TabPoint, 6> p{};
    const int l = g.outer.left, t = g.outer.top, r = g.outer.right, b = g.outer.bottom;
    const int h = b - t, h2 = h / 2, h4 = h / 4;
    // With the strip on top the tabs stand on the base line: top and bottom swap.
    const int near = top ? b + 1 : t;
    const int far = top ? t : b;
    switch (g.shape)
    {
    case TAB_SHAPE_STUB_SELECTED:
        p = {{{l, near}, {l, far}, {l + h2, near}, {l + h2, near}, {l + h2, near}, {l + h2, near}}};
        break;
    case TAB_SHAPE_STUB:
        p = {{{l, near}, {l + h4, h2}, {l, far}, {l, far}, {l, far}, {l, far}}};
        break;
    case TAB_SHAPE_FULL:
    case TAB_SHAPE_OVERLAPPED:
        p = {{{l, near}, {l + h4, h2}, {l + h2, far}, {r - h2, far}, {r - h4, h2}, {r, near}}};
        if (g.shape == TAB_SHAPE_OVERLAPPED)
            p[5] = {r - h2, near};
        break;
    default:
        break;
    }
    return p;
}

// Corners double to even numbers and pixel centres to odd ones, so a centre is never level with a
// corner and no crossing is counted twice. A nonzero result means inside for either direction of
// the outline, which matters because a strip on top flips the shape.
bool PointInPolygon(const std::array<TabPoint, 6>& p, int x, int y)
{
    // Winding number at the pixel's centre, in doubled coordinates.
    const long long px = 2LL * x + 1, py = 2LL * y + 1;
    int winding = 0;
    for (size_t i = 0; i < p.size(); ++i)
    {
        const TabPoint& a = p[i];
        const TabPoint& b = p[(i + 1) % p.size()];
        const long long ax = 2LL * a.x, ay = 2LL * a.y, bx = 2LL * b.x, by = 2LL * b.y;
        const long long side = (bx - ax) * (py - ay) - (px - ax) * (by - ay);
        if (ay <= py)
        {
            if (by > py && side > 0)
                ++winding;
        }
        else if (by <= py && side < 0)
        {
            --winding;
        }
    }
    return winding != 0;
}

int HitTestStrip(const TabStrip& s, int x, int y)
{
    for (int hit : {TAB_HIT_CLOSE, TAB_HIT_FIRST, TAB_HIT_PREV, TAB_HIT_NEXT, TAB_HIT_LAST})
    {
        if (Has(s, hit) && s.buttonRects[static_cast<size_t>(TabButtonSlot(hit))].Contains(x, y))
            return hit;
    }
    const bool top = (s.style & TAB_STYLE_TOP) != 0;
    auto inside = [&](int i) {
        const TabGeometry& g = s.tabs[static_cast<size_t>(i)];
        return g.shape != TAB_SHAPE_HIDDEN && PointInPolygon(TabShapePoints(g, top), x, y);
    };
    const int count = static_cast<int>(s.tabs.size());
    // The range check covers both no selection (-1) and an index beyond the tabs laid out.
    if (s.selected >= 0 && s.selected < count && inside(s.selected))
        return s.selected;
    for (int i = count - 1; i >= 0; --i)
    {
        if (i != s.selected && inside(i))
            return i;
    }
    return TAB_HIT_NONE;
}

// Counting restarts at 2 whatever counter is cut off: "Deck(5)" tries "Deck(2)" first, and "Deck"
// tries "Deck (2)".
std::string CopyItemName(const std::string& text, const std::vector<std::string>& names)
{
    std::string base = text;
    const char* suffix = " (%d)";
    if (EndsInCounter(text))
    {
        // A space before the bracket stays in base, which is why the suffix used here has none.
        base = text.substr(0, text.rfind('('));
        suffix = "(%d)";
    }
    // Ends: one of the first names.size() + 1 counters is free.
    for (int n = 2;; ++n)
    {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, suffix, n);
        std::string name = base + buffer;
        if (std::find(names.begin(), names.end(), name) == names.end())
            return name;
    }
}
