#pragma once
// Paints multi-stop colour gradients as bands of solid colour.
#include <vector>

#include "framework/controls/common/gradient_bands.h"
#include "platform/mfc/dc.h"

class CGradientFill
{
public:
    enum Direction
    {
        LEFT_TO_RIGHT = 0,
        RIGHT_TO_LEFT = 1,
        TOP_TO_BOTTOM = 2,
        BOTTOM_TO_TOP = 3,
    };

    CGradientFill() = default;
    virtual ~CGradientFill();
    CGradientFill(const CGradientFill&) = delete;
    CGradientFill& operator=(const CGradientFill&) = delete;

    // Paints [offset, offset + span) of the rectangle along the direction
    // (span -1: the whole length); cycle rotates the gradient.
    virtual void Draw(CDC* dc, int x1, int y1, int x2, int y2, int offset, int span, int cycle);
    virtual void CalcBands(GradientBandList& list, int cycle, int total, int from, int to, int limit);
    virtual void CalcStopBands(GradientBandList& list, int total, int from, int to, int limit);
    virtual void CalcTwoColorBands(GradientBandList& list, COLORREF c1, COLORREF c2, int length, int from, int to,
                                   int limit);

    // The stops in order, with equal weights; drops the palette.
    void SetColors(int count, const COLORREF* colours);
    void SetDirection(int direction) { m_direction = direction; }
    // On palette devices the bands are painted through a palette of their own.
    void SetUsePalette(bool use) { m_usePalette = use; }
    // With the palette flag and no palette yet: one entry per band of the
    // stops over 236 colours.
    void BuildPalette();
    HPALETTE GetPalette() const { return m_palette; }

private:
    void DropPalette();

    RECT BandRect(int x1, int y1, int x2, int y2, int start, int end) const;

    std::vector<uint32_t> m_stops;
    std::vector<double> m_weights;
    int m_direction = LEFT_TO_RIGHT;
    float m_scale = 1.0f;
    bool m_usePalette = false;
    HPALETTE m_palette = nullptr;
};
