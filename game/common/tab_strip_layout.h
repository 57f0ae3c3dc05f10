#pragma once
// The geometry of the skinned tab strip apart from its window: tab widths
// from the measured texts, overlapping trapezoids, the stub of the tab
// before the first fully shown one, the scroll buttons and the scroll
// position they move, and what lies under a point.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t TAB_STYLE_FIXED_WIDTH = 0x0001;
constexpr uint32_t TAB_STYLE_FOUR_BUTTONS = 0x0002;
constexpr uint32_t TAB_STYLE_AUTO_HIDE_BUTTONS = 0x0004;
constexpr uint32_t TAB_STYLE_TOOLTIPS = 0x0008;
constexpr uint32_t TAB_STYLE_MULTI_HIGHLIGHT = 0x0010;
constexpr uint32_t TAB_STYLE_EDIT_LABELS = 0x0020;
constexpr uint32_t TAB_STYLE_DRAG_MOVE = 0x0040;
constexpr uint32_t TAB_STYLE_DRAG_COPY = 0x0080;
constexpr uint32_t TAB_STYLE_CLOSE_BUTTON = 0x0100;
constexpr uint32_t TAB_STYLE_BUTTONS_RIGHT = 0x0200;
constexpr uint32_t TAB_STYLE_TOP = 0x0400;
constexpr uint32_t TAB_STYLE_VERTICAL = 0x0800;

// Hit-test results besides an item index.
constexpr int TAB_HIT_FIRST = -1;
constexpr int TAB_HIT_PREV = -2;
constexpr int TAB_HIT_NEXT = -3;
constexpr int TAB_HIT_LAST = -4;
constexpr int TAB_HIT_CLOSE = -5;
constexpr int TAB_HIT_NONE = -6;

// Tab shapes.
enum TabShape
{
    TAB_SHAPE_HIDDEN = 0,
    TAB_SHAPE_STUB_SELECTED = 1,
    TAB_SHAPE_STUB = 2,
    TAB_SHAPE_FULL = 3,       // the selected or the last tab
    TAB_SHAPE_OVERLAPPED = 4, // its right neighbour covers its right slope
};

// Layout commands.
enum TabLayoutCommand
{
    TAB_LAYOUT_PREV = 0,
    TAB_LAYOUT_NEXT = 1,
    TAB_LAYOUT_SHOW = 2,
    TAB_LAYOUT_FIT = 3,
    TAB_LAYOUT_FIRST = 4,
    TAB_LAYOUT_LAST = 5,
    TAB_LAYOUT_PLACE = 7,
};

// Button states.
enum TabButtonState
{
    TAB_BUTTON_ABSENT = 0,
    TAB_BUTTON_NORMAL = 1,
    TAB_BUTTON_HOT = 2,
    TAB_BUTTON_PRESSED = 3,
};

struct TabRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct TabPoint
{
    int x = 0;
    int y = 0;
};

struct TabGeometry
{
    TabRect outer;
    TabRect text;
    TabShape shape = TAB_SHAPE_HIDDEN;
};

// Buttons by hit-test result: index 0 first, 1 prev, 2 next, 3 last, 4 close.
constexpr int TAB_BUTTON_COUNT = 5;
inline int TabButtonSlot(int hit)
{
    return -hit - 1;
}

struct TabStrip
{
    uint32_t style = 0;
    int width = 0;  // client size
    int height = 0;
    // Bold-font text widths, one per tab; the caller measures them.
    std::vector<int> textWidths;
    int selected = -1;
    int scroll = 0; // index of the first fully shown tab
    std::vector<TabGeometry> tabs;
    std::array<int, TAB_BUTTON_COUNT> buttons{}; // TabButtonState
    std::array<TabRect, TAB_BUTTON_COUNT> buttonRects{};
};

// The unscrolled rectangles of every tab; the right edge of the last (0 without tabs).
int ComputeItemWidths(TabStrip* strip);
// Places the tabs after the button area from the scroll position on.
void PositionItems(TabStrip* strip);
// Which buttons exist, the scroll position the command leaves, the tabs placed.
void RecalcLayout(TabStrip* strip, int command, int index = -1);
// The width of the button area (0 without buttons).
int ButtonAreaWidth(const TabStrip& strip);

// The six points of a tab's shape (all zero for a hidden tab).
std::array<TabPoint, 6> TabShapePoints(const TabGeometry& tab, bool top);
// An item index, a button (TAB_HIT_*) or TAB_HIT_NONE. Buttons first, then
// the selected tab, then the others from the right, as they are painted.
int HitTestStrip(const TabStrip& strip, int x, int y);
bool PointInPolygon(const std::array<TabPoint, 6>& points, int x, int y);

// The name of a copy: a bracketed counter of 2..9 or 10..99 at the end is
// replaced, otherwise " (n)" is appended; the first n from 2 that no name has.
std::string CopyItemName(const std::string& text, const std::vector<std::string>& names);
