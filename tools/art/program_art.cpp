/*
 * Paints the icons, clock digits, score board, portraits and faces from the shared shape and mark
 * functions. DrawResourceBitmap and DrawResourceIcon pick a painter by id and return false for an
 * id they don't know; DrawPortrait and DrawFace work from a number and a size. Avatar serves both
 * the fixed portrait resources and the numbered ones, with only its colours and size changing.
 * Within each painter later shapes cover earlier ones, so the order of calls matters.
 */
#include "tools/art/program_art.h"

#include "tools/art/marks.h"
#include "tools/art/pane.h"

namespace
{
using namespace room;

CRgbaImage ClockDigits(int w, int h)
{
    CRgbaImage img(w, h);
    for (int d = 0; d < 10; d++)
    {
        std::string s(1, char('0' + d));
        // Each digit is centred in a 13-pixel cell, so the narrower '1' stays in step with the
        // rest. Seven cells at 2.9 make the glyph 20.3 pixels high.
        DrawOutlinedBlockText(img, s, d * 13 + (13 - BlockTextWidth(s, 2.2)) / 2, (h - 7 * 2.9) / 2, 2.2,
                              Rgb(255, 236, 120), Rgb(120, 20, 0), 2.9);
    }
    return img;
}

CRgbaImage ScoreBoard(int w, int h)
{
    CRgbaImage img(w, h);
    DrawFramedPane(img, 0, 0, w, h, 6, Rgb(252, 248, 232), Rgb(234, 226, 198));
    GlossRoundRect(img, 6, 6, w - 12, 30, 4, Rgb(92, 168, 106), Rgb(48, 110, 64));
    DrawFigure(img, 20, 21, 20, kCream);
    DrawArrow(img, 150, 21, 16, false, kCream);
    DrawStar(img, 225, 21, 9, Rgb(255, 230, 120));
    // The rules fall at y 72, 104, 136 and 168, one every 32 pixels below the header.
    for (int k = 0; k < 4; k++)
        DrawLine(img, 8, 44 + 32 * k + 28, w - 8, 44 + 32 * k + 28, 1, Rgb(200, 186, 150));
    return img;
}

CRgbaImage Avatar(int size, uint32_t skin, uint32_t hair, uint32_t shirt, uint32_t back)
{
    CRgbaImage img(size, size);
    const double s = size;
    FillRoundRect(img, 1, 1, s - 2, s - 2, s * 0.18, back);
    FillEllipse(img, s / 2, s * 1.02, s * 0.42, s * 0.36, shirt);
    FillEllipse(img, s / 2, s * 0.44, s * 0.22, s * 0.25, skin);
    // Hair goes on after the face and stops at 0.36 of the height, leaving the eyes at 0.46 clear.
    FillShape(img, s * 0.26, s * 0.14, s * 0.74, s * 0.4, hair, [=](double x, double y) {
        double dx = (x - s / 2) / (s * 0.24), dy = (y - s * 0.4) / (s * 0.26);
        return y < s * 0.36 && dx * dx + dy * dy <= 1;
    });
    FillEllipse(img, s * 0.42, s * 0.46, s * 0.03, s * 0.03, Rgb(30, 30, 30));
    FillEllipse(img, s * 0.58, s * 0.46, s * 0.03, s * 0.03, Rgb(30, 30, 30));
    return img;
}

CRgbaImage FaceButtonIcon(int size)
{
    return DrawFace(1, size);
}

CRgbaImage ProgramIcon(int size)
{
    CRgbaImage img(size, size);
    const double s = size;
    FillRoundRect(img, 0, 0, s, s, s * 0.2, Rgb(20, 90, 48));
    FillRoundRect(img, 1, 1, s - 2, s - 2, s * 0.18, Rgb(36, 130, 70));
    for (int i = 0; i < 3; i++)
    {
        // Each card steps right and up and covers part of the one before: x runs 0.14, 0.34, 0.54
        // and y 0.22, 0.18, 0.14 of the size.
        double x = s * (0.14 + 0.2 * i), y = s * (0.22 - 0.04 * i);
        FillRoundRect(img, x, y, s * 0.42, s * 0.58, s * 0.06, Rgb(40, 40, 40));
        FillRoundRect(img, x + 1, y + 1, s * 0.42 - 2, s * 0.58 - 2, s * 0.05, kCream);
        DrawSuit(img, i == 1 ? 2 : 3, x + s * 0.21, y + s * 0.29, s * 0.24, SuitColour(i == 1 ? 2 : 3));
    }
    return img;
}
}

bool DrawResourceBitmap(int id, int width, int height, CRgbaImage& out)
{
    switch (id)
    {
    case 160: out = ClockDigits(width, height); return true;
    case 162: out = Avatar(width, Rgb(250, 214, 180), Rgb(70, 50, 30), Rgb(90, 120, 170), Rgb(200, 222, 240)); return true;
    case 272: out = ScoreBoard(width, height); return true;
    default: return false;
    }
}

bool DrawResourceIcon(int id, int width, int height, std::vector<CRgbaImage>& out)
{
    // Cleared first, so an unknown id leaves the list empty; DrawResourceBitmap leaves its out as
    // it was.
    out.clear();
    switch (id)
    {
    case 128:
        out = {ProgramIcon(width), ProgramIcon(16)};
        return true;
    case 151:
        out = {Avatar(width, Rgb(250, 214, 180), Rgb(70, 50, 30), Rgb(90, 120, 170), Rgb(200, 222, 240)),
               Avatar(16, Rgb(250, 214, 180), Rgb(70, 50, 30), Rgb(90, 120, 170), Rgb(200, 222, 240))};
        return true;
    case 152:
        out = {FaceButtonIcon(width)};
        return true;
    default:
        return false;
    }
}

CRgbaImage DrawPortrait(int id, int size)
{
    const uint32_t skins[4] = {Rgb(250, 214, 180), Rgb(236, 190, 150), Rgb(200, 150, 110), Rgb(255, 226, 200)};
    const uint32_t hairs[4] = {Rgb(30, 24, 20), Rgb(110, 70, 30), Rgb(200, 160, 60), Rgb(90, 90, 96)};
    const uint32_t shirts[8] = {Rgb(200, 40, 40),  Rgb(40, 120, 200), Rgb(40, 160, 80), Rgb(230, 160, 30),
                                Rgb(140, 60, 170), Rgb(30, 150, 150), Rgb(90, 90, 100), Rgb(220, 90, 150)};
    const uint32_t backs[4] = {Rgb(220, 234, 246), Rgb(240, 230, 210), Rgb(226, 244, 226), Rgb(246, 226, 230)};
    // The dividers make the features change at different rates: id 5 takes skin 1, hair 1, shirt 5
    // and back 2. Everything depends on id modulo 16, so ids 16 apart look the same, and id must
    // not be negative, as it would index before the arrays.
    return Avatar(size, skins[id % 4], hairs[(id / 4) % 4], shirts[id % 8], backs[(id / 2) % 4]);
}

CRgbaImage DrawFace(int number, int size)
{
    CRgbaImage img(size, size);
    const double s = size, c = s / 2;
    FillEllipse(img, c, c, c - 1, c - 1, Rgb(190, 130, 20));
    FillEllipse(img, c, c, c - 2, c - 2, Rgb(255, 214, 70));
    // Numbers start at 1 and the six moods repeat: 4 gives mood 3, and 10 gives the same face with
    // a cap.
    const int mood = (number - 1) % 6;
    const uint32_t ink = Rgb(80, 40, 10);
    if (mood == 3) // winking
        DrawLine(img, s * 0.28, s * 0.4, s * 0.42, s * 0.4, 1.4, ink);
    else
        FillEllipse(img, s * 0.35, s * 0.4, s * 0.07, s * 0.09, ink);
    FillEllipse(img, s * 0.65, s * 0.4, s * 0.07, s * 0.09, ink);
    switch (mood)
    {
    // y grows downwards, so a middle point at 0.74 below corners at 0.64 makes a smile; case 2
    // swaps the two for a frown.
    case 0: case 3: DrawLine(img, s * 0.3, s * 0.64, s * 0.5, s * 0.74, 1.4, ink);
                    DrawLine(img, s * 0.5, s * 0.74, s * 0.7, s * 0.64, 1.4, ink); break;
    case 1: FillEllipse(img, c, s * 0.68, s * 0.18, s * 0.12, Rgb(170, 40, 30)); break;
    case 2: DrawLine(img, s * 0.3, s * 0.74, s * 0.5, s * 0.64, 1.4, ink);
            DrawLine(img, s * 0.5, s * 0.64, s * 0.7, s * 0.74, 1.4, ink); break;
    case 4: FillEllipse(img, c, s * 0.7, s * 0.08, s * 0.08, ink); break;
    default: DrawLine(img, s * 0.32, s * 0.68, s * 0.68, s * 0.68, 1.4, ink);
             FillEllipse(img, s * 0.2, s * 0.58, s * 0.07, s * 0.05, Rgb(255, 140, 120));
             FillEllipse(img, s * 0.8, s * 0.58, s * 0.07, s * 0.05, Rgb(255, 140, 120)); break;
    }
    if (number > 6) // the second row wears a cap
        FillPolygon(img, {{s * 0.2, s * 0.22}, {s * 0.8, s * 0.22}, {c, 0}}, Rgb(40, 110, 210));
    return img;
}
