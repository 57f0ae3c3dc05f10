/*
 * Paints the skin's bitmaps and finds the painter for a name. DrawSkinBitmap looks the name up in
 * the Painters table and calls the stored function with the wanted width and height. The table
 * holds plain painters as they are, and wraps shared ones such as DigitStrip, SplitterBar,
 * CaptionEnd and ButtonStrip in lambdas that fix the colours, side or shape. Each painter returns
 * a new image built in layers, so the order of its calls decides what covers what. Many inner
 * positions are fixed pixels, so a changed size can move a frame away from its contents.
 */
#include "tools/art/skin_art.h"

#include "tools/art/marks.h"
#include "tools/art/pane.h"

#include <cmath>
#include <functional>
#include <map>

namespace
{
using namespace room;

CRgbaImage TableCloth(int w, int h)
{
    CRgbaImage img(w, h);
    const double cx = w / 2.0, cy = h / 2.0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            double dx = (x - cx) / cx, dy = (y - cy) / cy;
            // The corners lie at distance 1.41, which over 1.3 is capped at 1, the full dark
            // colour. Squaring d keeps the middle light for longer: the midpoint of an edge has d
            // 0.77 but a mix of only 0.59.
            double d = std::min(1.0, std::sqrt(dx * dx + dy * dy) / 1.3);
            img.Set(x, y, Mix(Rgb(38, 128, 70), kFeltDark, d * d));
        }
    // Grain comes before the two rings, so it roughens the cloth and leaves the lines smooth.
    AddGrain(img, 2, 7);
    StrokeEllipse(img, cx, cy, w * 0.36, h * 0.3, 2, Argb(60, 230, 220, 160));
    StrokeEllipse(img, cx, cy, w * 0.36 - 6, h * 0.3 - 6, 1, Argb(40, 230, 220, 160));
    return img;
}

// The banner shown while the computer plays for the user.
CRgbaImage Banner(int w, int h, bool locked)
{
    CRgbaImage img(w, h);
    const uint32_t top = locked ? Rgb(178, 40, 36) : Rgb(40, 92, 150);
    const uint32_t bottom = locked ? Rgb(96, 16, 14) : Rgb(18, 44, 86);
    DrawFramedPane(img, 0, 0, w, h, h / 2.0, top, bottom);
    const double cy = h / 2.0;
    // two arrows chasing each other: play goes on by itself
    StrokeEllipse(img, 30, cy, 10, 10, 3, kGold);
    FillPolygon(img, {{36, cy - 14}, {46, cy - 8}, {36, cy - 2}}, kGold);
    // This head is the one above turned half round about (30, cy); moving one means moving the
    // other.
    FillPolygon(img, {{24, cy + 14}, {14, cy + 8}, {24, cy + 2}}, kGold);
    double tw = BlockTextWidth("AUTO", 3);
    DrawOutlinedBlockText(img, "AUTO", (w - tw) / 2, cy - 10.5, 3, kCream, Rgb(20, 20, 20));
    if (locked)
    {
        FillRoundRect(img, w - 46, cy - 4, 22, 16, 3, kGold);
        // The shackle is a full ring whose lower part merges into the body of the same gold; the
        // dark keyhole has to come after both.
        StrokeEllipse(img, w - 35, cy - 5, 7, 8, 2.5, kGold);
        FillEllipse(img, w - 35, cy + 3, 2.5, 2.5, Rgb(60, 20, 10));
    }
    else
        DrawTick(img, w - 48, cy - 10, 20, 3.5, kGold);
    return img;
}

CRgbaImage DigitStrip(int w, int h, int cell, double scale, double yScale, uint32_t colour, uint32_t outline)
{
    CRgbaImage img(w, h);
    for (int d = 0; d < 10; d++)
    {
        std::string s(1, char('0' + d));
        double tw = BlockTextWidth(s, scale);
        // A digit narrower than its cell is centred, so digit d can be cut out at d * cell
        // whatever its own width.
        DrawOutlinedBlockText(img, s, d * cell + (cell - tw) / 2, (h - 7 * yScale) / 2, scale, colour, outline, yScale);
    }
    return img;
}

CRgbaImage ReadyMark(int w, int h)
{
    CRgbaImage img(w, h);
    DrawFramedPane(img, 0, 0, w, h, 10, Rgb(80, 190, 90), Rgb(22, 110, 40));
    FillEllipse(img, 22, h / 2.0, 13, 13, kCream);
    DrawTick(img, 13, h / 2.0 - 9, 18, 4, Rgb(22, 130, 46));
    DrawOutlinedBlockText(img, "OK", 42, h / 2.0 - 8, 2.4, kCream, Rgb(10, 60, 20));
    return img;
}

CRgbaImage PlaceStrip(int w, int h)
{
    const uint32_t medal[4][2] = {{Rgb(255, 222, 90), Rgb(196, 140, 20)},
                                  {Rgb(236, 240, 246), Rgb(150, 156, 170)},
                                  {Rgb(232, 160, 100), Rgb(150, 84, 40)},
                                  {Rgb(170, 176, 170), Rgb(96, 104, 98)}};
    CRgbaImage img(w, h);
    // Integer division: with w 103 each cell is 25 wide and the last 3 columns stay unpainted.
    const int cell = w / 4;
    for (int p = 0; p < 4; p++)
    {
        double x = p * cell + 1;
        GlossRoundRect(img, x, 1, cell - 2, h - 2, (h - 2) / 2.0, medal[p][0], medal[p][1]);
        StrokeRoundRect(img, x, 1, cell - 2, h - 2, (h - 2) / 2.0, 1, Rgb(60, 40, 20));
        std::string s(1, char('1' + p));
        double tw = BlockTextWidth(s, 2.2);
        DrawOutlinedBlockText(img, s, x + (cell - 2 - tw) / 2, h / 2.0 - 7.7, 2.2, Rgb(255, 255, 255),
                              Rgb(70, 44, 10));
        if (p < 3) // the three winning places carry stars
        {
            DrawStar(img, x + 9, h / 2.0, 4.5, Rgb(255, 255, 255));
            // The medal ends at x + cell - 2, so this star is 9 pixels from its end, matching the
            // left one.
            DrawStar(img, x + cell - 11, h / 2.0, 4.5, Rgb(255, 255, 255));
        }
    }
    return img;
}

CRgbaImage Plate(int w, int h)
{
    CRgbaImage img(w, h);
    DrawFramedPane(img, 0, 0, w, h, std::min(w, h) / 2.0 - 2, Rgb(70, 46, 28), Rgb(34, 22, 12));
    return img;
}

CRgbaImage ScorePanel(int w, int h)
{
    CRgbaImage img(w, h);
    DrawFramedPane(img, 0, 0, w, h, 10, Rgb(20, 74, 42), Rgb(10, 44, 24));
    FillRoundRect(img, 66, 10, w - 74, 24, 4, Argb(255, 6, 28, 14));
    FillRoundRect(img, 66, 60, w - 74, 23, 4, Argb(255, 6, 28, 14));
    // This field starts at 83, where the one above ends, and the figures at 72 and 95 mark the
    // middles of the two rows.
    FillRoundRect(img, 66, 83, w - 74, 23, 4, Argb(255, 6, 28, 14));
    DrawLine(img, 10, 46, w - 10, 46, 1, kGold);
    DrawCoin(img, 34, 22, 10);
    DrawFigure(img, 26, 72, 18, Rgb(120, 220, 130));
    DrawFigure(img, 44, 72, 18, Rgb(120, 220, 130));
    DrawFigure(img, 26, 95, 18, Rgb(240, 130, 120));
    DrawFigure(img, 44, 95, 18, Rgb(240, 130, 120));
    return img;
}

CRgbaImage TabStrip(int w, int h)
{
    CRgbaImage img(w, h);
    VerticalGradient(img, 0, 0, w, h, Rgb(92, 168, 106), Rgb(48, 110, 64));
    FillRect(img, 0, 0, w, 1, Rgb(150, 210, 160));
    return img;
}

CRgbaImage TabLine(int w, int h)
{
    CRgbaImage img(w, h);
    FillRect(img, 0, 0, w, 1, kGold);
    FillRect(img, 0, 1, w, h - 1, Rgb(30, 60, 36));
    return img;
}

CRgbaImage SplitterBar(int w, int h, bool vertical)
{
    CRgbaImage img(w, h);
    const int across = vertical ? w : h;
    for (int i = 0; i < across; i++)
    {
        // t is 0 in the middle and rises towards both edges without reaching 1: for 5 pixels it
        // runs 0.8, 0.4, 0, 0.4, 0.8. This makes the bar look round.
        double t = std::abs(i - (across - 1) / 2.0) / (across / 2.0);
        uint32_t c = Mix(Rgb(140, 94, 52), kWoodDark, t);
        if (vertical)
            FillRect(img, i, 0, 1, h, c);
        else
            FillRect(img, 0, i, w, 1, c);
    }
    AddGrain(img, 3, vertical ? 11 : 12);
    return img;
}

CRgbaImage OperateTile(int w, int h)
{
    CRgbaImage img(w, h, Rgb(16, 74, 40));
    // Starting at -h lets the slanted lines reach the lower left corner too. Copies laid side by
    // side line up only when w is a multiple of 16.
    for (int d = -h; d < w; d += 16)
        DrawLine(img, d, 0, d + h, h, 1, Rgb(22, 86, 48));
    AddGrain(img, 3, 13);
    return img;
}

CRgbaImage Corner(int w, int h)
{
    CRgbaImage img(w, h);
    // Only the upper right triangle is filled; the rest stays transparent. The casts are needed
    // because braces refuse an int variable where a double is expected.
    FillPolygon(img, {{0, 0}, {double(w), 0}, {double(w), double(h)}}, kGold);
    return img;
}

CRgbaImage ResultBack(int w, int h)
{
    CRgbaImage img(w, h);
    DrawFramedPane(img, 0, 0, w, h, 16, Rgb(24, 92, 52), Rgb(10, 50, 28));
    GlossRoundRect(img, 12, 10, w - 24, 40, 10, Rgb(236, 196, 96), Rgb(170, 120, 40));
    DrawStar(img, w / 2.0, 30, 14, Rgb(255, 246, 200));
    DrawStar(img, w / 2.0 - 40, 30, 8, Rgb(255, 246, 200));
    DrawStar(img, w / 2.0 + 40, 30, 8, Rgb(255, 246, 200));
    DrawFigure(img, 85, 72, 20, kGold);
    DrawArrow(img, 232, 72, 18, false, kGold);
    DrawCoin(img, 370, 72, 9);
    for (int r = 0; r < 4; r++)
    {
        // Rows are 30 high at a step of 39, so they start at 94, 133, 172 and 211. The faint
        // dividers at 160 and 300 run from 3 pixels inside a row's top to 3 inside its bottom.
        FillRoundRect(img, 20, 94 + 39 * r, w - 40, 30, 6, Argb(70, 0, 0, 0));
        DrawLine(img, 160, 97 + 39 * r, 160, 121 + 39 * r, 1, Argb(90, 222, 184, 92));
        DrawLine(img, 300, 97 + 39 * r, 300, 121 + 39 * r, 1, Argb(90, 222, 184, 92));
    }
    return img;
}

CRgbaImage CheckInBack(int w, int h)
{
    CRgbaImage img(w, h);
    DrawFramedPane(img, 0, 0, w, h, 18, Rgb(150, 36, 34), Rgb(84, 16, 16));
    GlossRoundRect(img, 20, 14, w - 40, 80, 12, Rgb(190, 60, 48), Rgb(120, 28, 24));
    // a calendar page: this is the daily gift
    FillRoundRect(img, 40, 28, 50, 54, 6, kCream);
    FillRoundRect(img, 40, 28, 50, 16, 6, Rgb(210, 40, 40));
    DrawBlockText(img, "5", 57, 50, 2.8, Rgb(150, 30, 30));
    for (int i = 0; i < 5; i++)
        DrawCoin(img, 130 + i * 30, 55, 11);
    FillRoundRect(img, 18, 104, w - 36, 144, 10, Argb(80, 0, 0, 0));
    return img;
}

CRgbaImage CheckInFailed(int w, int h)
{
    CRgbaImage img(w, h);
    DrawFramedPane(img, 0, 0, w, h, 16, Rgb(70, 70, 80), Rgb(34, 34, 42));
    FillEllipse(img, 80, 86, 44, 44, Rgb(200, 36, 36));
    FillEllipse(img, 80, 86, 38, 38, Rgb(236, 70, 64));
    DrawCross(img, 80, 86, 36, 9, kCream);
    DrawCoin(img, 200, 70, 22);
    // Drawn last, the bar strikes through the coin, its middle being the coin's centre (200, 70).
    DrawLine(img, 176, 46, 224, 94, 5, Rgb(200, 36, 36));
    return img;
}

CRgbaImage WaitBack(int w, int h)
{
    CRgbaImage img(w, h);
    DrawFramedPane(img, 0, 0, w, h, 8, Rgb(232, 240, 226), Rgb(196, 214, 188));
    return img;
}

CRgbaImage CaptionTile(int w, int h)
{
    CRgbaImage img(w, h);
    VerticalGradient(img, 0, 0, w, h, Rgb(46, 128, 72), Rgb(14, 66, 36));
    FillRect(img, 0, 0, w, 1, Rgb(120, 190, 130));
    FillRect(img, 0, h - 2, w, 1, kGold);
    FillRect(img, 0, h - 1, w, 1, kWoodDark);
    return img;
}

CRgbaImage CaptionEnd(int w, int h, bool left)
{
    // Starting from the caption tile makes the end pieces join the middle without a step in the
    // gradient, as long as all have the same height.
    CRgbaImage img = CaptionTile(w, h);
    FillRect(img, left ? 0 : w - 2, 0, 2, h, kWoodDark);
    FillRect(img, left ? 2 : w - 3, 1, 1, h - 2, kGold);
    return img;
}

CRgbaImage DialogTile(int w, int h)
{
    CRgbaImage img(w, h, Rgb(226, 236, 220));
    AddGrain(img, 2, 17);
    return img;
}

// Four button states side by side: normal, hot, pressed, disabled.
CRgbaImage ButtonStrip(int w, int h, uint32_t top, uint32_t bottom, int shape)
{
    CRgbaImage img(w, h);
    const int cell = w / 4;
    // Hot is the base colours lightened. Pressed swaps them, its top made from bottom and its
    // bottom from top, so the shading turns over and the button looks sunk. Disabled ignores the
    // given colours.
    const uint32_t tops[4] = {top, Mix(top, Rgb(255, 255, 255), 0.25), Mix(bottom, Rgb(0, 0, 0), 0.15), Rgb(170, 170, 170)};
    const uint32_t bottoms[4] = {bottom, Mix(bottom, Rgb(255, 255, 255), 0.2), Mix(top, Rgb(0, 0, 0), 0.2),
                                 Rgb(110, 110, 110)};
    for (int s = 0; s < 4; s++)
    {
        const double x = s * cell, r = shape == 0 ? 6 : cell / 2.0;
        if (shape == 2) // a crown for the member buttons
        {
            // The crown is a flat seven-point polygon without rim or gloss, so only tops[s] tells
            // the states apart, and continue skips the plate drawing.
            FillPolygon(img, {{x + 1, h * 0.3}, {x + cell * 0.3, h * 0.55}, {x + cell * 0.5, h * 0.1},
                              {x + cell * 0.7, h * 0.55}, {x + cell - 1.0, h * 0.3}, {x + cell * 0.85, h * 0.9},
                              {x + cell * 0.15, h * 0.9}},
                        tops[s]);
            continue;
        }
        FillRoundRect(img, x, 0, cell, h, r, Rgb(40, 30, 16));
        GlossRoundRect(img, x + 1, 1, cell - 2, h - 2, r - 1, tops[s], bottoms[s]);
        // The white sheen over the upper 40 percent drops from alpha 60 to 20 when pressed.
        FillRoundRect(img, x + 3, 2, cell - 6, h * 0.4, r - 2, Argb(s == 2 ? 20 : 60, 255, 255, 255));
        // The comparison adds 1 when pressed, shifting the cross one pixel right and down.
        if (shape == 1)
            DrawCross(img, x + cell / 2.0 + (s == 2), h / 2.0 + (s == 2), cell * 0.36, 3.5, kCream);
    }
    return img;
}

const std::map<std::string, std::function<CRgbaImage(int, int)>>& Painters()
{
    // Built once, on the first call, and then shared. Keys are compared exactly, case included.
    static const std::map<std::string, std::function<CRgbaImage(int, int)>> painters = {
        {"TableCloth", TableCloth},
        {"TG", [](int w, int h) { return Banner(w, h, false); }},
        {"MaxDelay", [](int w, int h) { return Banner(w, h, true); }},
        {"gain", [](int w, int h) { return DigitStrip(w, h, 18, 3, 3.4, Rgb(255, 214, 64), Rgb(90, 40, 0)); }},
        {"ready", ReadyMark},
        {"sy", PlaceStrip},
        {"HengZhuang", Plate},
        {"ShuXian", Plate},
        {"Num1", [](int w, int h) { return DigitStrip(w, h, 13, 2.2, 2.5, Rgb(255, 230, 90), Rgb(40, 24, 0)); }},
        {"Num2", [](int w, int h) { return DigitStrip(w, h, 13, 2.2, 2.5, Rgb(150, 210, 255), Rgb(0, 20, 50)); }},
        {"GInfo1", ScorePanel},
        {"Table2BK", TabStrip},
        {"Line", TabLine},
        {"SplitterVerBK", [](int w, int h) { return SplitterBar(w, h, true); }},
        {"SplitterHorBK", [](int w, int h) { return SplitterBar(w, h, false); }},
        {"OperateBK", OperateTile},
        {"CornerRightTop", Corner},
        {"resultbk", ResultBack},
        {"Sign_ScrollDlg", CheckInBack},
        {"Sign_checkinfaildlg", CheckInFailed},
        {"CommDlgBK", WaitBack},
        {"Caption", CaptionTile},
        {"CaptionLeft", [](int w, int h) { return CaptionEnd(w, h, true); }},
        {"CaptionRight", [](int w, int h) { return CaptionEnd(w, h, false); }},
        {"DialogBK", DialogTile},
        {"Button", [](int w, int h) { return ButtonStrip(w, h, Rgb(70, 160, 90), Rgb(24, 96, 48), 0); }},
        {"PlayButton", [](int w, int h) { return ButtonStrip(w, h, Rgb(246, 196, 80), Rgb(196, 110, 20), 0); }},
        {"CloseButton", [](int w, int h) { return ButtonStrip(w, h, Rgb(236, 80, 70), Rgb(150, 24, 20), 1); }},
        {"MemberButton", [](int w, int h) { return ButtonStrip(w, h, Rgb(250, 204, 60), Rgb(200, 140, 20), 2); }},
    };
    return painters;
}
}

bool DrawSkinBitmap(const std::string& name, int width, int height, CRgbaImage& out)
{
    // Both Painters calls return the same map by reference, which the comparison with end()
    // depends on. An unknown name returns false and leaves out untouched.
    auto it = Painters().find(name);
    if (it == Painters().end())
        return false;
    out = it->second(width, height);
    return true;
}
