/*
 * Splits a run of colour stops into bands of solid colour and paints them one after another along
 * one of four directions. SetColors stores the stops and their weights, Draw gets the bands for
 * the part to show, and BandRect turns each band into a rectangle. On a palette device Draw can
 * also build a palette on first use; it stays in m_palette until the colours change or the object
 * goes.
 */
#include "framework/controls/gradient_fill.h"

namespace
{
// Palette devices show at most this many colours of their own.
constexpr int PALETTE_BAND_LIMIT = 236;
}

CGradientFill::~CGradientFill()
{
    DropPalette();
}

void CGradientFill::DropPalette()
{
    if (m_palette)
        ::DeleteObject(m_palette);
    // BuildPalette returns early while a handle is set, so clearing it here is what lets a new
    // palette be made later.
    m_palette = nullptr;
}

void CGradientFill::BuildPalette()
{
    if (!m_usePalette || m_palette)
        return;
    GradientBandList bands;
    // The stops are spread over as many steps as the palette may have entries, so the entries
    // follow the whole gradient.
    CalcStopBands(bands, PALETTE_BAND_LIMIT, 0, PALETTE_BAND_LIMIT, PALETTE_BAND_LIMIT);
    const size_t count = bands.size() < size_t(PALETTE_BAND_LIMIT) ? bands.size() : size_t(PALETTE_BAND_LIMIT);
    if (count == 0)
        return;
    std::vector<unsigned char> block(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    LOGPALETTE* palette = reinterpret_cast<LOGPALETTE*>(block.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(count);
    for (size_t i = 0; i < count; i++)
    {
        const uint32_t colour = bands[i].colour;
        palette->palPalEntry[i] = {GetRValue(colour), GetGValue(colour), GetBValue(colour), 0};
    }
    m_palette = ::CreatePalette(palette);
}

void CGradientFill::SetColors(int count, const COLORREF* colours)
{
    // The old palette was made from the old stops; once it is dropped, the next BuildPalette makes
    // one from the new ones.
    DropPalette();
    m_stops.clear();
    m_weights.clear();
    for (int i = 0; i < count; i++)
        m_stops.push_back(colours[i]);
    // One weight for each gap between stops, adding up to 100: three colours give two weights of
    // 50, a single colour gives none.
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

// start and end are distances along the direction, so the reversed cases measure back from the far
// edge: with x2 = 100, a RIGHT_TO_LEFT band from 10 to 30 covers x 70 to 90.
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
    HPALETTE oldPalette = nullptr;
    if (palette && m_usePalette)
    {
        BuildPalette();
        if (m_palette)
        {
            // The PALETTERGB brushes below are matched against the selected palette, so it is
            // selected and realized before the first band.
            oldPalette = ::SelectPalette(dc->m_hDC, m_palette, FALSE);
            ::RealizePalette(dc->m_hDC);
        }
    }
    int position = offset;
    for (const GradientBand& band : bands)
    {
        const RECT r = BandRect(x1, y1, x2, y2, position, position + band.length);
        if (palette)
        {
            CBrush brush(m_palette && m_usePalette ? PALETTERGB(GetRValue(band.colour), GetGValue(band.colour),
                                                                GetBValue(band.colour))
                                                   : band.colour);
            dc->FillRect(r, &brush);
        }
        else
            dc->FillSolidRect(r, band.colour);
        position += band.length;
    }
    if (oldPalette)
        ::SelectPalette(dc->m_hDC, oldPalette, FALSE);
}
