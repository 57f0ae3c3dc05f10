/*
 * Paints skin icons and pictures in code and picks the drawing by file name. DrawSkinIcon and
 * DrawSkinPicture search separate tables, Icons() and Pictures(), and call the stored function
 * with the requested width and height. That function starts a new CRgbaImage, paints it from back
 * to front and returns it by value, so later calls cover earlier ones and the drawings share no
 * changing state. Some measures are fractions of the size and others fixed pixels, so those
 * pictures suit only sizes near the intended one.
 */
#include "tools/art/skin_art.h"

#include "tools/art/marks.h"
#include "tools/art/pane.h"

#include <functional>
#include <map>

namespace
{
using namespace room;

// The dark shape goes down first and the fill is inset by one pixel on each side, which leaves a
// one-pixel border. Width and height must exceed 2 for the fill to have any area.
void CardShape(CRgbaImage& img, double x, double y, double w, double h, uint32_t fill)
{
    FillRoundRect(img, x, y, w, h, 2, Rgb(40, 40, 40));
    FillRoundRect(img, x + 1, y + 1, w - 2, h - 2, 1.5, fill);
}

CRgbaImage CardsIcon(int w, int h, int count)
{
    CRgbaImage img(w, h);
    const double cw = w * 0.42, ch = h * 0.62;
    for (int i = 0; i < count; i++)
    {
        // Each card moves right and up from the one before and partly covers it. At 100 by 100 the
        // left edges are 12, 29 and 46, so the third card ends at 88. A fourth would end at 105,
        // outside the image.
        double x = w * 0.12 + i * w * 0.17, y = h * 0.26 - i * h * 0.06;
        CardShape(img, x, y, cw, ch, kCream);
        // The suit index alternates 2, 1, 2, and the colour is asked for with the same expression,
        // so both must change together.
        DrawSuit(img, 2 - i % 2, x + cw / 2, y + ch / 2, ch * 0.45, SuitColour(2 - i % 2));
    }
    return img;
}

CRgbaImage CountIcon(int w, int h)
{
    // bars growing downwards: the hand ordered by how many of a value it holds
    CRgbaImage img(w, h);
    for (int i = 0; i < 3; i++)
    {
        // At 100 by 100 the bars are 32, 59 and 86 wide and start at y 12, 39 and 66. The longest
        // ends at x 98, and gaps of 7 separate the 20-high bars.
        const double x = w * 0.12, y = h * (0.12 + i * 0.27), bw = w * (0.32 + i * 0.27), bh = h * 0.2;
        FillRoundRect(img, x, y, bw, bh, 2, Rgb(60, 36, 10));
        FillRoundRect(img, x + 1, y + 1, bw - 2, bh - 2, 1.5, i == 2 ? kGold : kCream);
    }
    return img;
}

// The larger dark arrow must come first: the smaller gold one on the same centre then leaves a
// dark rim around it.
CRgbaImage ArrowIcon(int w, int h, bool left)
{
    CRgbaImage img(w, h);
    DrawArrow(img, w / 2.0, h / 2.0, w * 0.86, left, Rgb(60, 36, 10));
    DrawArrow(img, w / 2.0, h / 2.0, w * 0.7, left, kGold);
    return img;
}

CRgbaImage BombIcon(int w, int h)
{
    CRgbaImage img(w, h);
    FillEllipse(img, w * 0.44, h * 0.58, w * 0.34, h * 0.34, Rgb(24, 24, 30));
    FillEllipse(img, w * 0.36, h * 0.5, w * 0.09, h * 0.09, Rgb(140, 140, 160));
    // This line runs from the upper right of the dark body to the star drawn next. Its thickness
    // stays at 2 pixels while its ends scale with the icon.
    DrawLine(img, w * 0.62, h * 0.3, w * 0.78, h * 0.14, 2, Rgb(150, 110, 60));
    DrawStar(img, w * 0.82, h * 0.12, w * 0.13, Rgb(255, 150, 20));
    return img;
}

CRgbaImage AtomIcon(int w, int h)
{
    CRgbaImage img(w, h);
    const double cx = w / 2.0, cy = h / 2.0;
    StrokeEllipse(img, cx, cy, w * 0.46, h * 0.18, 1.6, Rgb(70, 170, 255));
    // the tilted orbits as rotated copies of the flat one
    CRgbaImage orbit(w, h);
    // Swapping the two radii turns the flat ellipse upright. At 32 by 32 the first reaches about
    // 14.7 across and 5.8 down, this one the reverse. The vertical radius comes from the width, so
    // the shape relies on a roughly square icon.
    StrokeEllipse(orbit, cx, cy, h * 0.18, w * 0.46, 1.6, Rgb(70, 170, 255));
    img.Draw(orbit, 0, 0);
    FillEllipse(img, cx, cy, w * 0.14, h * 0.14, Rgb(236, 60, 60));
    // The dot sits close to the flat orbit: (0.36/0.46)² + (0.1/0.18)² is about 0.92, where 1
    // would be exactly on the curve.
    FillEllipse(img, cx + w * 0.36, cy - h * 0.1, 2, 2, kGold);
    return img;
}

CRgbaImage SkinIcon(int w, int h)
{
    CRgbaImage img(w, h);
    DrawFramedPane(img, 0, 0, w, h, 6, Rgb(40, 140, 76), kFeltDark);
    CardShape(img, w * 0.3, h * 0.2, w * 0.4, h * 0.58, kCream);
    DrawSuit(img, 3, w / 2.0, h / 2.0, h * 0.3, SuitColour(3));
    return img;
}

// Frames 0 to 3 each light one of the four dots; another value still gives a valid picture, with
// no dot lit.
CRgbaImage WaitFrame(int w, int h, int frame)
{
    CRgbaImage img(w, h);
    FillRoundRect(img, 0, 0, w, h, h / 2.0, Argb(170, 0, 0, 0));
    StrokeRoundRect(img, 0, 0, w, h, h / 2.0, 1.5, Argb(220, 222, 184, 92));
    // an hourglass, then dots that light up in turn
    FillPolygon(img, {{20, 6}, {34, 6}, {27, h / 2.0}}, kGold);
    // Both triangles share the point (27, h / 2), which forms the waist. Only the vertical
    // measures follow the image height; the x positions are fixed.
    FillPolygon(img, {{20, h - 6.0}, {34, h - 6.0}, {27, h / 2.0}}, kGold);
    for (int i = 0; i < 4; i++)
    {
        bool lit = i == frame;
        // Dot centres are 110, 136, 162 and 188. The last one has radius 7 when lit, so the image
        // must be at least 195 wide to show it whole.
        FillEllipse(img, 110 + i * 26, h / 2.0, lit ? 7 : 5, lit ? 7 : 5,
                    lit ? Rgb(255, 224, 110) : Argb(200, 150, 150, 140));
    }
    return img;
}

CRgbaImage DayCardBase(int w, int h)
{
    CRgbaImage img(w, h);
    DrawFramedPane(img, 0, 0, w, h, 10, Rgb(255, 248, 228), Rgb(236, 214, 170));
    return img;
}

CRgbaImage DayRibbon(int w, int h, int day)
{
    CRgbaImage img(w, h);
    // The middle point of each short side lies 8 pixels inwards, which cuts the swallowtail ends.
    FillPolygon(img, {{0, 2}, {double(w), 2}, {w - 8.0, h / 2.0}, {double(w), h - 2.0}, {0, h - 2.0}, {8, h / 2.0}},
                Rgb(196, 30, 36));
    // One character is made from the number, so day must be 0 to 9; 10 would give a colon. The
    // table below passes 1 to 5.
    std::string s(1, char('0' + day));
    // Block text is 7 units high, so at scale 2.8 it measures 19.6 and subtracting 9.8 centres it
    // vertically.
    DrawOutlinedBlockText(img, s, (w - BlockTextWidth(s, 2.8)) / 2, h / 2.0 - 9.8, 2.8, kCream, Rgb(90, 10, 10));
    DrawStar(img, 16, h / 2.0, 5, kGold);
    DrawStar(img, w - 16.0, h / 2.0, 5, kGold);
    return img;
}

// Both states have identical geometry and differ only in colour, so one can replace the other
// without anything shifting.
CRgbaImage SilverBox(int w, int h, bool enabled)
{
    CRgbaImage img(w, h);
    GlossRoundRect(img, 0, 2, w, h - 4, (h - 4) / 2.0, enabled ? Rgb(120, 60, 20) : Rgb(120, 120, 120),
                   enabled ? Rgb(70, 30, 8) : Rgb(80, 80, 80));
    FillEllipse(img, w - 12.0, h / 2.0, 9, 9, enabled ? Rgb(230, 230, 240) : Rgb(170, 170, 170));
    StrokeEllipse(img, w - 12.0, h / 2.0, 6, 6, 1.2, enabled ? Rgb(150, 150, 170) : Rgb(120, 120, 120));
    return img;
}

CRgbaImage SilverDigits(int w, int h, bool enabled)
{
    CRgbaImage img(w, h);
    for (int d = 0; d < 10; d++)
    {
        std::string s(1, char('0' + d));
        // Each digit is centred in its own 18-pixel cell, so digit 7 has the cell from 126 to 144.
        // The strip needs a width of 180 whatever w says. The final 3.2 stretches the glyphs
        // vertically, and 7 * 3.2 is the height used for centring.
        DrawOutlinedBlockText(img, s, d * 18 + (18 - BlockTextWidth(s, 2.4)) / 2, (h - 7 * 3.2) / 2, 2.4,
                              enabled ? Rgb(255, 230, 110) : Rgb(200, 200, 200),
                              enabled ? Rgb(80, 30, 0) : Rgb(70, 70, 70), 3.2);
    }
    return img;
}

CRgbaImage ReceivedStamp(int w, int h)
{
    CRgbaImage img(w, h);
    StrokeEllipse(img, w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2, 3, Argb(210, 220, 30, 30));
    // The inner ring is inset by 7 pixels, so the image must be more than 14 wide and high for its
    // radii to stay positive.
    StrokeEllipse(img, w / 2.0, h / 2.0, w / 2.0 - 7, h / 2.0 - 7, 1.2, Argb(210, 220, 30, 30));
    DrawTick(img, w / 2.0 - 14, h / 2.0 - 13, 28, 5, Argb(230, 220, 30, 30));
    return img;
}

CRgbaImage MemberBadge(int w, int h)
{
    CRgbaImage img(w, h);
    // Seven points trace a crown: left tip, valley, taller middle tip, valley, right tip, then the
    // two base corners.
    FillPolygon(img, {{1, h * 0.3}, {w * 0.3, h * 0.55}, {w * 0.5, h * 0.12}, {w * 0.7, h * 0.55}, {w - 1.0, h * 0.3},
                      {w * 0.84, h * 0.85}, {w * 0.16, h * 0.85}},
                Rgb(240, 190, 40));
    // FillRect takes whole pixels, and the extra 1 makes up for truncation. At width 20 the band
    // covers x 3 to 17, against a base running from 3.2 to 16.8.
    FillRect(img, int(w * 0.16), int(h * 0.85), int(w * 0.68) + 1, 2, Rgb(170, 110, 10));
    FillEllipse(img, w / 2.0, h * 0.62, 2.2, 2.2, Rgb(220, 30, 40));
    return img;
}

CRgbaImage DoubledIcon(int w, int h)
{
    CRgbaImage img(w, h);
    FillEllipse(img, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1, Rgb(240, 120, 20));
    StrokeEllipse(img, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1, 1.5, Rgb(255, 220, 120));
    // Seven rows at scale 2 make 14 pixels, hence the 7 subtracted from the middle.
    DrawOutlinedBlockText(img, "X2", (w - BlockTextWidth("X2", 2)) / 2, h / 2.0 - 7, 2, kCream, Rgb(120, 40, 0));
    return img;
}

CRgbaImage WaivedIcon(int w, int h)
{
    CRgbaImage img(w, h);
    // Six points, mirrored about the vertical centre line, form the shield.
    FillPolygon(img, {{w / 2.0, 1}, {w - 3.0, h * 0.2}, {w - 5.0, h * 0.62}, {w / 2.0, h - 1.0}, {5, h * 0.62},
                      {3, h * 0.2}},
                Rgb(40, 110, 210));
    DrawTick(img, w * 0.28, h * 0.3, w * 0.44, 3.5, kCream);
    return img;
}

CRgbaImage RollBar(int w, int h)
{
    CRgbaImage img(w, h);
    FillRoundRect(img, 0, 0, w, h, 6, Argb(190, 10, 30, 20));
    StrokeRoundRect(img, 0, 0, w, h, 6, 1.5, Argb(230, 222, 184, 92));
    return img;
}

// The member popup, its pointer towards the seat it belongs to.
CRgbaImage MemberPane(int w, int h, int seat)
{
    CRgbaImage img(w, h);
    // This margin stays free around the pane so that the pointer can stick out of it and still end
    // inside the image.
    const double m = 10;
    DrawFramedPane(img, m, m, w - 2 * m, h - 2 * m, 14, Rgb(40, 76, 110), Rgb(16, 36, 60));
    const double cx = w / 2.0, cy = h / 2.0;
    std::vector<PointF> notch;
    // Seat 0 points left, 1 up and 2 right; other values, including 3, point down. The tip touches
    // the image edge, while the base lies 4 pixels inside the pane so no gap shows. For seat 2 at
    // width 200 the tip is at 200, the pane edge at 190 and the base at 186.
    switch (seat)
    {
    case 0: notch = {{0, cy + 30}, {m + 4, cy + 20}, {m + 4, cy + 40}}; break;
    case 1: notch = {{cx + 80, 0}, {cx + 70, m + 4}, {cx + 90, m + 4}}; break;
    case 2: notch = {{double(w), cy + 40}, {w - m - 4, cy + 30}, {w - m - 4, cy + 50}}; break;
    default: notch = {{cx + 66, double(h)}, {cx + 56, h - m - 4}, {cx + 76, h - m - 4}}; break;
    }
    // Drawn after the pane so that the pointer covers the frame where they overlap.
    FillPolygon(img, notch, kGold);
    FillPolygon(img, {{22, 22}, {30, 30}, {22, 38}, {14, 30}}, kGold);
    return img;
}

CRgbaImage InnerWebTop(int w, int h)
{
    CRgbaImage img(w, h);
    // The gradient ends in the same colour that the table of pictures gives the solid bottom, left
    // and right borders, so changing one means changing the others.
    VerticalGradient(img, 0, 0, w, h, Rgb(236, 196, 96), Rgb(160, 110, 36));
    FillRect(img, 0, h - 1, w, 1, kWoodDark);
    CRgbaImage badge = MemberBadge(20, 20);
    // The badge keeps its 20-pixel size and is centred vertically, which needs a height of at
    // least 20.
    img.Draw(badge, 8, (h - 20) / 2);
    return img;
}

CRgbaImage Solid(int w, int h, uint32_t c)
{
    return CRgbaImage(w, h, c);
}

// Built on the first call and kept for the life of the program. Lambdas supply the extra argument
// where a drawing takes more than a size. Names match exactly, including case.
const std::map<std::string, std::function<CRgbaImage(int, int)>>& Icons()
{
    static const std::map<std::string, std::function<CRgbaImage(int, int)>> icons = {
        {"arrow_left.ico", [](int w, int h) { return ArrowIcon(w, h, true); }},
        {"arrow_right.ico", [](int w, int h) { return ArrowIcon(w, h, false); }},
        {"count.ico", CountIcon},
        {"Count1.ico", [](int w, int h) { return CardsIcon(w, h, 1); }},
        {"Count2.ico", [](int w, int h) { return CardsIcon(w, h, 2); }},
        {"Count3.ico", [](int w, int h) { return CardsIcon(w, h, 3); }},
        {"bomb.ico", BombIcon},
        {"yz.ico", AtomIcon},
        {"skin.ico", SkinIcon},
    };
    return icons;
}

const std::map<std::string, std::function<CRgbaImage(int, int)>>& Pictures()
{
    // Names outside ASCII are written as byte escapes, and the caller must pass the same bytes.
    // The literals are split before the digits because a hex escape takes in every hex digit that
    // follows: without the split, "20" would become part of the escape.
    static const std::map<std::string, std::function<CRgbaImage(int, int)>> pictures = {
        {"waitsolo0.png", [](int w, int h) { return WaitFrame(w, h, 0); }},
        {"waitsolo1.png", [](int w, int h) { return WaitFrame(w, h, 1); }},
        {"waitsolo2.png", [](int w, int h) { return WaitFrame(w, h, 2); }},
        {"waitsolo3.png", [](int w, int h) { return WaitFrame(w, h, 3); }},
        {"Sign_DiKuang.png", DayCardBase},
        {"Sign_Day1.png", [](int w, int h) { return DayRibbon(w, h, 1); }},
        {"Sign_Day2.png", [](int w, int h) { return DayRibbon(w, h, 2); }},
        {"Sign_Day3.png", [](int w, int h) { return DayRibbon(w, h, 3); }},
        {"Sign_Day4.png", [](int w, int h) { return DayRibbon(w, h, 4); }},
        {"Sign_Day5.png", [](int w, int h) { return DayRibbon(w, h, 5); }},
        {"Sign_scoreenable.png", [](int w, int h) { return SilverBox(w, h, true); }},
        {"Sign_scoredisable.png", [](int w, int h) { return SilverBox(w, h, false); }},
        {"Sign_digitenable.png", [](int w, int h) { return SilverDigits(w, h, true); }},
        {"Sign_digitdisable.png", [](int w, int h) { return SilverDigits(w, h, false); }},
        {"Sign_havecheckin.png", ReceivedStamp},
        {"\xE4\xBC\x9A\xE5\x91\x98" "20.png", MemberBadge},             // member badge
        {"\xE5\x8A\xA0\xE5\x80\x8D" "32.png", DoubledIcon},             // doubled
        {"\xE5\x87\x8F\xE5\x85\x8D" "32.png", WaivedIcon},              // waived
        {"rollbar.png", RollBar},
        {"\xE4\xBC\x9A\xE5\x91\x98\xE5\xBA\x95\xE6\xA1\x86" "0.png", [](int w, int h) { return MemberPane(w, h, 0); }},
        {"\xE4\xBC\x9A\xE5\x91\x98\xE5\xBA\x95\xE6\xA1\x86" "1.png", [](int w, int h) { return MemberPane(w, h, 1); }},
        {"\xE4\xBC\x9A\xE5\x91\x98\xE5\xBA\x95\xE6\xA1\x86" "2.png", [](int w, int h) { return MemberPane(w, h, 2); }},
        {"\xE4\xBC\x9A\xE5\x91\x98\xE5\xBA\x95\xE6\xA1\x86" "3.png", [](int w, int h) { return MemberPane(w, h, 3); }},
        {"InnerWeb_Top1.bmp", InnerWebTop},
        {"InnerWeb_Bottom1.bmp", [](int w, int h) { return Solid(w, h, Rgb(160, 110, 36)); }},
        {"InnerWeb_Left1.bmp", [](int w, int h) { return Solid(w, h, Rgb(160, 110, 36)); }},
        {"InnerWeb_Right1.bmp", [](int w, int h) { return Solid(w, h, Rgb(160, 110, 36)); }},
    };
    return pictures;
}
}

bool DrawSkinIcon(const std::string& name, int width, int height, CRgbaImage& out)
{
    auto it = Icons().find(name);
    if (it == Icons().end())
        return false;
    // The output is replaced only after a match, so a caller's image survives an unknown name.
    out = it->second(width, height);
    return true;
}

// Searches only the pictures; an icon's name gives false here, even though both functions work
// alike.
bool DrawSkinPicture(const std::string& name, int width, int height, CRgbaImage& out)
{
    auto it = Pictures().find(name);
    if (it == Pictures().end())
        return false;
    out = it->second(width, height);
    return true;
}
