/*
 * Builds the shared pane by painting three rounded layers, each over the last, and a player figure
 * from a head and a half-ellipse body.
 */
#include "tools/art/pane.h"

#include <algorithm>

void DrawFramedPane(CRgbaImage& img, double x, double y, double w, double h, double r, uint32_t top, uint32_t bottom)
{
    const double frame = std::min(w, h) > 60 ? 4 : 2;
    GlossRoundRect(img, x, y, w, h, r, Rgb(128, 84, 44), room::kWoodDark);
    // The gold layer is one pixel larger on each side than the inner fill, so only a one-pixel
    // line of it stays visible.
    FillRoundRect(img, x + frame - 1, y + frame - 1, w - 2 * frame + 2, h - 2 * frame + 2, std::max(1.0, r - frame + 1),
                  room::kGold);
    GlossRoundRect(img, x + frame, y + frame, w - 2 * frame, h - 2 * frame, std::max(1.0, r - frame), top, bottom);
}

void DrawFigure(CRgbaImage& img, double cx, double cy, double h, uint32_t colour)
{
    FillEllipse(img, cx, cy - h * 0.22, h * 0.22, h * 0.24, colour);
    FillShape(img, cx - h * 0.4, cy + h * 0.05, cx + h * 0.4, cy + h * 0.5, colour, [=](double px, double py) {
        double dx = (px - cx) / (h * 0.4), dy = (py - (cy + h * 0.5)) / (h * 0.45);
        return py <= cy + h * 0.5 && dx * dx + dy * dy <= 1;
    });
}
