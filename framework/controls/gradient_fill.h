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
    virtual ~CGradientFill() = default;
    CGradientFill(const CGradientFill&) = delete;
    CGradientFill& operator=(const CGradientFill&) = delete;

    // Paints [offset, offset + span) of the rectangle along the direction
    // (span -1: the whole length); cycle rotates the gradient.
    virtual void Draw(CDC* dc, int x1, int y1, int x2, int y2, int offset, int span, int cycle);
    virtual void CalcBands(GradientBandList& list, int cycle, int total, int from, int to, int limit);
    virtual void CalcStopBands(GradientBandList& list, int total, int from, int to, int limit);
    virtual void CalcTwoColorBands(GradientBandList& list, COLORREF c1, COLORREF c2, int length, int from, int to,
                                   int limit);

    // The stops in order, with equal weights.
    void SetColors(int count, const COLORREF* colours);
    void SetDirection(int direction) { m_direction = direction; }

private:
    RECT BandRect(int x1, int y1, int x2, int y2, int start, int end) const;

    std::vector<uint32_t> m_stops;
    std::vector<double> m_weights;
    int m_direction = LEFT_TO_RIGHT;
    float m_scale = 1.0f;
};
