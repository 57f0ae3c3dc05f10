// The card room's shared look: felt, wood frames with a gold line, and
// the small figures that stand for players.
#pragma once

#include "tools/art/paint.h"

namespace room
{
constexpr uint32_t kFelt = Rgb(26, 104, 56);
constexpr uint32_t kFeltDark = Rgb(12, 64, 34);
constexpr uint32_t kWood = Rgb(92, 56, 28);
constexpr uint32_t kWoodDark = Rgb(52, 30, 14);
constexpr uint32_t kGold = Rgb(222, 184, 92);
constexpr uint32_t kCream = Rgb(250, 244, 226);
}

// Wood frame, gold line and an inner fill from top to bottom colour.
void DrawFramedPane(CRgbaImage& img, double x, double y, double w, double h, double r, uint32_t top,
                    uint32_t bottom);
// A head-and-shoulders figure, its height h, centred on (cx, cy).
void DrawFigure(CRgbaImage& img, double cx, double cy, double h, uint32_t colour);
