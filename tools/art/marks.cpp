/*
 * Draws block letters, suit signs and other small marks out of filled shapes and lines, so no font
 * or picture file is needed. Positions and sizes are in pixels and may be fractions. The text
 * functions share one glyph table and one rule for the advance, which keeps BlockTextWidth in step
 * with what DrawBlockText paints. The other functions are independent of each other, and nothing
 * is kept between calls except the constant table.
 */
#include "tools/art/marks.h"

#include <cmath>
#include <map>

namespace
{
// Each string lists the cells row by row, '#' being filled. The row length is not stored but comes
// from GlyphCols, so a new glyph must have a multiple of that many cells: '1' has 21 cells, 7 rows
// of 3.
const std::map<char, const char*>& Glyphs()
{
    static const std::map<char, const char*> glyphs = {
        {'0', ".###.#...##..###.#.###..##...#.###."}, {'1', ".#.##..#..#..#..#.###"},
        {'2', ".###.#...#....#...#...#...#...#####"}, {'3', "####.....#....#.###.....#....#####."},
        {'4', "...#...##..#.#.#..#.#####...#....#."}, {'5', "######....####.....#....##...#.###."},
        {'6', "..##..#...#....####.#...##...#.###."}, {'7', "#####....#...#...#...#....#....#..."},
        {'8', ".###.#...##...#.###.#...##...#.###."}, {'9', ".###.#...##...#.####....#...#..##.."},
        {'A', "..#...#.#.#...##...#######...##...#"}, {'J', "..###...#....#....#....#.#..#..##.."},
        {'Q', ".###.#...##...##...##.#.##..#..##.#"}, {'K', "#...##..#.#.#..##...#.#..#..#.#...#"},
        {'O', ".###.#...##...##...##...##...#.###."}, {'E', "######....#....####.#....#....#####"},
        {'R', "####.#...##...#####.#.#..#..#.#...#"}, {'X', "#...##...#.#.#...#...#.#.#...##...#"},
        {'U', "#...##...##...##...##...##...#.###."}, {'T', "#####..#....#....#....#....#....#.."},
        {'+', ".......#....#..#####..#....#......."}, {'-', "...............#####..............."},
    };
    return glyphs;
}

// Characters without a glyph also count as 5 wide.
int GlyphCols(char c)
{
    return c == '1' ? 3 : 5;
}
}

int BlockTextWidth(const std::string& text, double scale)
{
    int w = 0;
    for (char c : text)
        w += GlyphCols(c) + 1;
    // The gap after the last character is taken off: "10" at scale 2 is (4 + 6 - 1) * 2 = 18 wide.
    // Empty text needs its own case, as the formula would go negative.
    return text.empty() ? 0 : int((w - 1) * scale + 0.5);
}

void DrawBlockText(CRgbaImage& img, const std::string& text, double x, double y, double scale, uint32_t colour,
                   double yScale)
{
    // A yScale of zero or less means the same scale in both directions.
    const double sy = yScale > 0 ? yScale : scale;
    for (char c : text)
    {
        auto it = Glyphs().find(c);
        int cols = GlyphCols(c);
        // A character without a glyph, such as a blank, draws nothing but still moves on by six
        // cells.
        if (it != Glyphs().end())
        {
            // one shape per glyph, so that neighbouring cells join without seams
            const std::string rows = it->second;
            const int height = int(rows.size()) / cols;
            // The height is seven units of sy however many rows the glyph has.
            const double cellHeight = sy * 7.0 / height, left = x;
            FillShape(img, left, y, left + cols * scale, y + height * cellHeight, colour, [&](double px, double py) {
                // The cast rounds towards zero, so a point just left of the glyph would give
                // column 0; the tests against left and y keep it out. The bounds on k and r must
                // come before the lookup.
                int k = int((px - left) / scale), r = int((py - y) / cellHeight);
                return px >= left && py >= y && k < cols && r < height && rows[size_t(r * cols + k)] == '#';
            });
        }
        x += (cols + 1) * scale;
    }
}

void DrawOutlinedBlockText(CRgbaImage& img, const std::string& text, double x, double y, double scale,
                           uint32_t colour, uint32_t outline, double yScale)
{
    // Eight copies, each shifted by one pixel whatever the scale, form the outline. The text
    // itself must come last to cover their middle.
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            if (dx || dy)
                DrawBlockText(img, text, x + dx, y + dy, scale, outline, yScale);
    DrawBlockText(img, text, x, y, scale, colour, yScale);
}

// Suits 0 and 2, which DrawSuit shapes as a diamond and a heart, are red; any other value is dark.
uint32_t SuitColour(int suit)
{
    return suit == 0 || suit == 2 ? Rgb(200, 16, 32) : Rgb(20, 20, 28);
}

// Everything is measured from the centre in halves of the size. At size 20 the diamond reaches 10
// up and down and 7.2 to each side. The parts of the other suits overlap, so that no gap shows
// between them.
void DrawSuit(CRgbaImage& img, int suit, double cx, double cy, double size, uint32_t colour)
{
    const double s = size / 2;
    switch (suit)
    {
    case 0:
        FillPolygon(img, {{cx, cy - s}, {cx + s * 0.72, cy}, {cx, cy + s}, {cx - s * 0.72, cy}}, colour);
        break;
    // Three circles and a stem that widens downwards.
    case 1:
        FillEllipse(img, cx, cy - s * 0.45, s * 0.42, s * 0.42, colour);
        FillEllipse(img, cx - s * 0.5, cy + s * 0.12, s * 0.42, s * 0.42, colour);
        FillEllipse(img, cx + s * 0.5, cy + s * 0.12, s * 0.42, s * 0.42, colour);
        FillPolygon(img, {{cx - s * 0.12, cy}, {cx + s * 0.12, cy}, {cx + s * 0.35, cy + s}, {cx - s * 0.35, cy + s}},
                    colour);
        break;
    // Two round lobes above a triangle that points down.
    case 2:
        FillEllipse(img, cx - s * 0.45, cy - s * 0.38, s * 0.5, s * 0.5, colour);
        FillEllipse(img, cx + s * 0.45, cy - s * 0.38, s * 0.5, s * 0.5, colour);
        FillPolygon(img, {{cx - s * 0.93, cy - s * 0.2}, {cx + s * 0.93, cy - s * 0.2}, {cx, cy + s}}, colour);
        break;
    // Suit 3 and any unknown value: the heart's idea turned over, with a stem added.
    default:
        FillEllipse(img, cx - s * 0.45, cy + s * 0.2, s * 0.48, s * 0.48, colour);
        FillEllipse(img, cx + s * 0.45, cy + s * 0.2, s * 0.48, s * 0.48, colour);
        FillPolygon(img, {{cx - s * 0.92, cy + s * 0.1}, {cx + s * 0.92, cy + s * 0.1}, {cx, cy - s}}, colour);
        FillPolygon(img, {{cx - s * 0.1, cy + s * 0.3}, {cx + s * 0.1, cy + s * 0.3}, {cx + s * 0.35, cy + s},
                          {cx - s * 0.35, cy + s}},
                    colour);
        break;
    }
}

void DrawStar(CRgbaImage& img, double cx, double cy, double r, uint32_t colour)
{
    std::vector<PointF> pts;
    // Ten corners, 36 degrees apart, alternate between the full radius and 0.42 of it. As y grows
    // downwards, -90 degrees puts the first point at the top.
    for (int i = 0; i < 10; i++)
    {
        double a = -M_PI / 2 + i * M_PI / 5;
        double rr = i % 2 ? r * 0.42 : r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    FillPolygon(img, pts, colour);
}

// Here (x, y) is the top left of the box, not the centre. At size 100 the strokes run from (0, 55)
// to (38, 90) and on to (100, 10), sharing the corner.
void DrawTick(CRgbaImage& img, double x, double y, double size, double t, uint32_t colour)
{
    DrawLine(img, x, y + size * 0.55, x + size * 0.38, y + size * 0.9, t, colour);
    DrawLine(img, x + size * 0.38, y + size * 0.9, x + size, y + size * 0.1, t, colour);
}

void DrawCross(CRgbaImage& img, double cx, double cy, double size, double t, uint32_t colour)
{
    double h = size / 2;
    DrawLine(img, cx - h, cy - h, cx + h, cy + h, t, colour);
    DrawLine(img, cx - h, cy + h, cx + h, cy - h, t, colour);
}

void DrawArrow(CRgbaImage& img, double cx, double cy, double size, bool left, uint32_t colour)
{
    // d mirrors the outline about cx. At size 20 the tip lies 10 from the centre and the shaft is
    // 8 high.
    double h = size / 2, d = left ? -1 : 1;
    FillPolygon(img, {{cx + d * h, cy}, {cx, cy - h}, {cx, cy - h * 0.4}, {cx - d * h, cy - h * 0.4},
                      {cx - d * h, cy + h * 0.4}, {cx, cy + h * 0.4}, {cx, cy + h}},
                colour);
}

void DrawCoin(CRgbaImage& img, double cx, double cy, double r)
{
    // The order matters: the bright disc covers the dark one and leaves a rim. Its shift up and
    // left makes the rim 0.22 r wide on the right but 0.06 r on the left, like a shadow.
    FillEllipse(img, cx, cy, r, r, Rgb(150, 110, 20));
    FillEllipse(img, cx - r * 0.08, cy - r * 0.08, r * 0.86, r * 0.86, Rgb(250, 206, 70));
    // The ring is at least one pixel thick: a radius of 5 would otherwise give 0.6.
    StrokeEllipse(img, cx, cy, r * 0.62, r * 0.62, std::max(1.0, r * 0.12), Rgb(190, 140, 30));
}
