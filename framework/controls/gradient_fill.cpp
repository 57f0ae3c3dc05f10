#include "framework/controls/gradient_fill.h"

namespace
{
// Palette devices show at most this many colours of their own.
constexpr int PALETTE_BAND_LIMIT = 236;
}

void CGradientFill::SetColors(int count, const COLORREF* colours)
{
    m_stops.clear();
    m_weights.clear();
    for (int i = 0; i < count; i++)
        m_stops.push_back(colours[i]);
    for (int i = 0; i + 1 < count; i++)
        m_weights.push_back(100.0 / (count - 1));
}

void CGradientFill::CalcBands(GradientBandList& list, int cycle, int total, int from, int to, int limit)
{
    ::CalcBands(list, m_stops, m_weights, cycle, total, from, to, limit);
}

void CGradientFill::CalcStopBands(GradientBandList& list, int total, int from, int to, int limit)
{
    ::CalcStopBands(list, m_stops, m_weights, total, from, to, limit);
}

void CGradientFill::CalcTwoColorBands(GradientBandList& list, COLORREF c1, COLORREF c2, int length, int from, int to,
                                      int limit)
{
    ::CalcTwoColorBands(list, c1, c2, length, from, to, limit);
}

RECT CGradientFill::BandRect(int x1, int y1, int x2, int y2, int start, int end) const
{
    switch (m_direction)
    {
    case RIGHT_TO_LEFT:
        return {x2 - end, y1, x2 - start, y2};
    case TOP_TO_BOTTOM:
        return {x1, y1 + start, x2, y1 + end};
    case BOTTOM_TO_TOP:
        return {x1, y2 - end, x2, y2 - start};
    default:
        return {x1 + start, y1, x1 + end, y2};
    }
}

void CGradientFill::Draw(CDC* dc, int x1, int y1, int x2, int y2, int offset, int span, int cycle)
{
    if (m_stops.empty())
        return;
    const bool vertical = m_direction == TOP_TO_BOTTOM || m_direction == BOTTOM_TO_TOP;
    const int length = vertical ? y2 - y1 : x2 - x1;
    if (span == GRADIENT_TO_END)
        span = length;
    const bool palette = (dc->GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0;
    // Too few colours for a gradient: the first colour alone.
    if (!palette && dc->GetDeviceCaps(BITSPIXEL) * dc->GetDeviceCaps(PLANES) < 8)
    {
        dc->FillSolidRect(BandRect(x1, y1, x2, y2, offset, span), m_stops[0]);
        return;
    }
    GradientBandList bands;
    CalcBands(bands, cycle, static_cast<int>(length * m_scale), offset, span,
              palette ? PALETTE_BAND_LIMIT : GRADIENT_NO_LIMIT);
    int position = offset;
    for (const GradientBand& band : bands)
    {
        const RECT r = BandRect(x1, y1, x2, y2, position, position + band.length);
        if (palette)
        {
            CBrush brush(band.colour);
            dc->FillRect(r, &brush);
        }
        else
            dc->FillSolidRect(r, band.colour);
        position += band.length;
    }
}
