/*
 * Draws the card pictures in code and hands each out by its resource id. DrawCardResource picks by
 * id range a face, a back or a mask. Faces and backs start from the same blank, get their marks,
 * are turned where the id wants a sideways picture, and go through Finish last. Masks are made
 * from the bare blank, and share with Finish the alpha limit that decides what counts as card.
 */
#include "tools/art/card_art.h"

#include "tools/art/marks.h"

#include <algorithm>
#include <functional>

namespace
{
// Indexed by face index modulo 13, so a suit runs from 3 up to 2 and the court cards are entries 8
// to 10.
const char* const kValueText[13] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};

CRgbaImage CardBlank(int w, int h)
{
    CRgbaImage img(w, h);
    // The shorter side decides, so a card and its sideways form get the same corners: 71x96 gives
    // radius 5, 50x68 gives 4.
    double r = std::min(w, h) > 55 ? 5 : 4;
    FillRoundRect(img, 0, 0, w, h, r, Rgb(70, 70, 76));
    GlossRoundRect(img, 1, 1, w - 2, h - 2, r - 1, Rgb(255, 255, 252), Rgb(236, 233, 222));
    return img;
}

// Value and suit in the top-left corner, seen again upside down bottom right.
void DrawIndex(CRgbaImage& card, const std::string& value, int suit, double scale)
{
    const uint32_t colour = SuitColour(suit);
    CRgbaImage corner(card.Width(), card.Height());
    DrawBlockText(corner, value, 3, 4, scale, colour);
    double suitSize = scale * 5;
    // The layout counts text as 7 * scale high. At scale 2 it ends at y 18, and the suit, 10 wide
    // and centred at (8, 25), starts 2 pixels below it.
    DrawSuit(corner, suit, 3 + 2.5 * scale, 4 + 7 * scale + suitSize / 2 + 2, suitSize, colour);
    card.Draw(corner, 0, 0);
    card.Draw(corner.RotatedClockwise().RotatedClockwise(), 0, 0);
}

void DrawCourt(CRgbaImage& card, const std::string& value, int suit, bool small)
{
    const int w = card.Width(), h = card.Height();
    const double inset = small ? 11 : 15;
    const uint32_t tint = suit == 0 || suit == 2 ? Rgb(252, 228, 200) : Rgb(214, 226, 246);
    FillRoundRect(card, inset, inset + 2, w - 2 * inset, h - 2 * inset - 4, 3, Rgb(180, 140, 60));
    FillRoundRect(card, inset + 1.5, inset + 3.5, w - 2 * inset - 3, h - 2 * inset - 7, 2, tint);
    double scale = small ? 2.6 : 3.6;
    double tw = BlockTextWidth(value, scale);
    // Value and suit are placed as one group around the middle. On a 71x96 card the text spans
    // about y 30.4 to 55.6 and the suit starts near 58.6.
    DrawBlockText(card, value, (w - tw) / 2, h / 2.0 - 7 * scale / 2 - (small ? 3 : 5), scale, SuitColour(suit));
    double s = small ? 8 : 11;
    DrawSuit(card, suit, w / 2.0, h / 2.0 + 7 * scale / 2 + s / 2 - (small ? 1 : 2), s, SuitColour(suit));
}

CRgbaImage DrawJoker(bool big, int w, int h)
{
    CRgbaImage card = CardBlank(w, h);
    const bool small = w < 60;
    const uint32_t ink = big ? Rgb(196, 18, 30) : Rgb(30, 30, 36);
    const double scale = small ? 1.2 : 1.6;
    const std::string word = "JOKER";
    for (size_t i = 0; i < word.size(); i++)
    {
        DrawBlockText(card, word.substr(i, 1), 3, 4 + i * 8.5 * scale, scale, ink);
        // Each letter gets a picture of the full card size, so that the half turn moves it to the
        // opposite corner and not just around itself.
        CRgbaImage mark(w, h);
        DrawBlockText(mark, word.substr(i, 1), 3, 4 + i * 8.5 * scale, scale, ink);
        card.Draw(mark.RotatedClockwise().RotatedClockwise(), 0, 0);
    }
    const double cx = w / 2.0 + 2, cy = h / 2.0, r = w * 0.3;
    if (big)
    {
        FillEllipse(card, cx, cy, r * 1.05, r * 1.05, Rgb(238, 190, 40));
        FillEllipse(card, cx, cy, r * 0.88, r * 0.88, Rgb(252, 236, 160));
        DrawStar(card, cx, cy, r * 0.95, Rgb(206, 24, 36));
        DrawStar(card, cx, cy - r * 0.05, r * 0.4, Rgb(255, 214, 60));
    }
    else
    {
        StrokeEllipse(card, cx, cy, r * 1.05, r * 1.05, 2, Rgb(90, 90, 100));
        DrawStar(card, cx, cy, r * 0.92, Rgb(36, 36, 44));
        DrawStar(card, cx, cy - r * 0.05, r * 0.38, Rgb(200, 200, 210));
    }
    return card;
}

CRgbaImage DrawBack(int w, int h, uint32_t base, uint32_t line)
{
    CRgbaImage card = CardBlank(w, h);
    const double m = std::min(w, h) > 55 ? 4 : 3;
    FillRoundRect(card, m, m, w - 2 * m, h - 2 * m, 3, base);
    CRgbaImage lattice(w, h);
    // Starts at -h because a diagonal moves h pixels sideways on its way down; starting at 0 would
    // leave the lower left without one set of lines. Line ends may lie outside the picture.
    for (int d = -h; d < w + h; d += 6)
    {
        DrawLine(lattice, d, 0, d + h, h, 1, line);
        DrawLine(lattice, d + h, 0, d, h, 1, line);
    }
    // Only the inside is copied from the lattice, which keeps its lines off the card's pale
    // border.
    for (int y = int(m) + 1; y < h - m - 1; y++)
        for (int x = int(m) + 1; x < w - m - 1; x++)
            card.Blend(x, y, lattice.Get(x, y));
    StrokeRoundRect(card, m + 2, m + 2, w - 2 * m - 4, h - 2 * m - 4, 2, 1, Rgb(236, 220, 170));
    const double r = std::min(w, h) * 0.2;
    FillEllipse(card, w / 2.0, h / 2.0, r, r, Rgb(236, 220, 170));
    FillEllipse(card, w / 2.0, h / 2.0, r - 1.5, r - 1.5, base);
    DrawStar(card, w / 2.0, h / 2.0, r * 0.8, Rgb(250, 214, 90));
    return card;
}

// Sideways pictures are upright ones turned, so that they fit the sideways mask.
CRgbaImage Upright(int w, int h, const std::function<CRgbaImage(int, int)>& draw)
{
    // A 68x50 request is drawn as 50x68 and then turned, so draw never sees a width above its
    // height.
    return w > h ? draw(h, w).RotatedClockwise() : draw(w, h);
}

CRgbaImage BlueBack(int w, int h)
{
    return Upright(w, h, [](int cw, int ch) { return DrawBack(cw, ch, Rgb(26, 58, 132), Rgb(70, 110, 190)); });
}

CRgbaImage RedBack(int w, int h)
{
    return Upright(w, h, [](int cw, int ch) { return DrawBack(cw, ch, Rgb(140, 28, 36), Rgb(196, 74, 80)); });
}

// The mask blit wants white where the table shows through, black on the card.
CRgbaImage MaskOf(const CRgbaImage& card)
{
    CRgbaImage mask(card.Width(), card.Height());
    for (int y = 0; y < card.Height(); y++)
        for (int x = 0; x < card.Width(); x++)
            mask.Set(x, y, AlphaOf(card.Get(x, y)) >= 128 ? Rgb(0, 0, 0) : Rgb(255, 255, 255));
    return mask;
}

// Black outside the card (so OR leaves the table alone), the id in its pixel.
CRgbaImage Finish(CRgbaImage card, int resourceId)
{
    for (int y = 0; y < card.Height(); y++)
        for (int x = 0; x < card.Width(); x++)
        {
            uint32_t c = card.Get(x, y);
            // Half-transparent edge pixels become either solid card or black. The limit must stay
            // equal to MaskOf's, or the edges of picture and mask no longer match.
            card.Set(x, y, AlphaOf(c) >= 128 ? (c | 0xFF000000u) : Rgb(0, 0, 0));
        }
    // Written after all drawing and turning, so the pixel stays at its fixed place with its exact
    // colour. The id is split into two bytes: 28653 gives 111 and 237.
    card.Set(kCardCodeX, kCardCodeY, Rgb(kCardCodeRed, resourceId >> 8, resourceId & 0xFF));
    return card;
}
}

CRgbaImage DrawCardFace(int faceIndex, int width, int height)
{
    // Indexes 0 to 51 are suit * 13 + value, 52 and 53 the jokers. Index 21 gives suit 1 and value
    // 9, the J.
    if (faceIndex >= 52)
        return DrawJoker(faceIndex == 53, width, height);
    const int suit = faceIndex / 13;
    const int value = faceIndex % 13 + 1;
    const bool small = width < 60;
    CRgbaImage card = CardBlank(width, height);
    DrawIndex(card, kValueText[value - 1], suit, 2);
    const double cx = width / 2.0 + 1, cy = height / 2.0;
    if (value >= 9 && value <= 11)
        DrawCourt(card, kValueText[value - 1], suit, small);
    else if (value == 12)
    {
        StrokeEllipse(card, cx, cy, width * 0.3, width * 0.3, 1.2, Rgb(190, 160, 90));
        DrawSuit(card, suit, cx, cy, height * 0.42, SuitColour(suit));
    }
    else
        DrawSuit(card, suit, cx, cy, height * 0.36, SuitColour(suit));
    return card;
}

// Faces have fixed sizes per id range, and width and height only shape masks and backs. Id 28621
// is face 21 at 71x96. An unknown id returns false and leaves out untouched.
bool DrawCardResource(int id, int width, int height, CRgbaImage& out)
{
    if (id >= 28600 && id < 28654)
        out = Finish(DrawCardFace(id - 28600, 71, 96), id);
    else if (id >= 28660 && id < 28714)
        out = Finish(DrawCardFace(id - 28660, 50, 68).RotatedClockwise(), id);
    else if (id == 28714 || id == 28715)
        out = Finish(DrawCardFace(id - 28714 + 52, 50, 68).RotatedCounterClockwise(), id);
    else if (id >= 28720 && id < 28774)
        out = Finish(DrawCardFace(id - 28720, 50, 68), id);
    else if (id >= 28597 && id <= 28599)
        out = MaskOf(Upright(width, height, CardBlank));
    else if (id == 28596 || (id >= 28785 && id <= 28787))
        out = Finish(RedBack(width, height), id);
    else if (id >= 28788 && id <= 28792)
        out = Finish(BlueBack(width, height), id);
    else
        return false;
    // A face whose fixed size differs from the requested one also returns false, but out has been
    // overwritten by then.
    return out.Width() == width && out.Height() == height;
}
