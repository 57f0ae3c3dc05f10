/*
 * Computes the colour runs of a gradient, limited to the pixel range wanted. CalcBands passes an
 * unrotated gradient straight to CalcStopBands, which cuts it into segments for CalcTwoColorBands;
 * a rotated one is built whole, turned, and only then cut to the range. Bands are appended to the
 * caller's list, which is never cleared here.
 */
#include "framework/controls/common/gradient_bands.h"

#include <algorithm>
#include <cstdlib>

namespace
{
int Red(uint32_t c) { return static_cast<int>(c & 0xFF); }
int Green(uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blue(uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }

uint32_t Rgb(int r, int g, int b)
{
    return static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 |
           static_cast<uint32_t>(b & 0xFF) << 16;
}

void Push(GradientBandList& list, uint32_t colour, int length)
{
    // Dropping lengths of 0 or less lets callers subtract clipped ends without checking that
    // anything remains.
    if (length > 0)
        list.push_back({colour, length});
}

// The bands of [from, to) of a band list.
void AppendSlice(GradientBandList& out, const GradientBandList& in, int from, int to)
{
    // pos is where the current band starts. Slice [3, 7) of bands 4 and 6 long yields lengths 1
    // and 3.
    int pos = 0;
    for (const GradientBand& band : in)
    {
        const int start = std::max(pos, from);
        const int end = std::min(pos + band.length, to);
        Push(out, band.colour, end - start);
        pos += band.length;
        if (pos >= to)
            break;
    }
}
}

void CalcTwoColorBands(GradientBandList& list, uint32_t c1, uint32_t c2, int length, int from, int to, int limit)
{
    if (to == GRADIENT_TO_END)
        to = length;
    if (length <= 0 || from >= to)
        return;
    const int dr = Red(c2) - Red(c1);
    const int dg = Green(c2) - Green(c1);
    const int db = Blue(c2) - Blue(c1);
    // One band per unit of the component that changes most, unless the limit or the pixel count is
    // lower. Equal colours or a limit of 0 would give no steps, so at least 1 is kept for the
    // divisions below.
    int steps = std::max({std::abs(dr), std::abs(dg), std::abs(db)});
    if (limit >= 0 && steps > limit)
        steps = limit;
    steps = std::min(steps, length);
    steps = std::max(steps, 1);
    const float stepR = static_cast<float>(dr) / steps;
    const float stepG = static_cast<float>(dg) / steps;
    const float stepB = static_cast<float>(db) / steps;
    const float width = static_cast<float>(length) / steps;
    for (int u = 0; u < steps; u++)
    {
        const int start = static_cast<int>(u * width);
        // The last band ends exactly at length, whatever the rounding of width. From red 0 to red
        // 100 over 10 pixels with limit 2, the bands are red 0 and red 50, 5 pixels each; the end
        // colour itself is not reached.
        const int end = u + 1 == steps ? length : static_cast<int>((u + 1) * width);
        if (end <= from)
            continue;
        const uint32_t colour = Rgb(Red(c1) + static_cast<int>(u * stepR), Green(c1) + static_cast<int>(u * stepG),
                                    Blue(c1) + static_cast<int>(u * stepB));
        Push(list, colour, std::min(end, to) - std::max(start, from));
        if (end >= to)
            break;
    }
}

void CalcStopBands(GradientBandList& list, const std::vector<uint32_t>& stops, const std::vector<double>& weights,
                   int total, int from, int to, int limit)
{
    if (to == GRADIENT_TO_END)
        to = total;
    if (stops.empty() || from >= to)
        return;
    if (stops.size() == 1)
    {
        Push(list, stops[0], to - from);
        return;
    }
    const int segments = static_cast<int>(stops.size()) - 1;
    // The limit is shared evenly: 10 over 3 segments allows 3 each. A share of 0 still yields one
    // band per segment.
    const int segmentLimit = limit < 0 ? GRADIENT_NO_LIMIT : limit / segments;
    double sum = 0;
    int start = 0;
    for (int i = 0; i < segments; i++)
    {
        sum += i < static_cast<int>(weights.size()) ? weights[static_cast<size_t>(i)] : 0.0;
        // Weights add up to the segment's end: 25 and 75 over 200 pixels end at 50 and 200. The
        // last segment runs to total whatever the sum, and a missing weight counts as 0.
        const int end = i + 1 == segments ? total : static_cast<int>(sum * total * 0.01);
        // The range is passed relative to the segment's start, since CalcTwoColorBands counts from
        // 0.
        if (end >= from)
            CalcTwoColorBands(list, stops[static_cast<size_t>(i)], stops[static_cast<size_t>(i) + 1], end - start,
                              std::max(start, from) - start, std::min(to, end) - start, segmentLimit);
        if (end >= to)
            break;
        start = end;
    }
}

void CalcBands(GradientBandList& list, const std::vector<uint32_t>& stops, const std::vector<double>& weights,
               int cycle, int total, int from, int to, int limit)
{
    // total is tested first so that the remainder is never taken by 0.
    if (total <= 0 || cycle % total == 0 || stops.size() < 2)
    {
        CalcStopBands(list, stops, weights, total, from, to, limit);
        return;
    }
    if (to == GRADIENT_TO_END)
        to = total;
    GradientBandList full;
    CalcStopBands(full, stops, weights, total, 0, total, limit);
    // Adding total brings a negative cycle into range: with total 100, -30 becomes 70. A cycle of
    // 30 puts pixels 70 to 99 first, then 0 to 69.
    const int shift = (cycle % total + total) % total;
    GradientBandList rotated;
    AppendSlice(rotated, full, total - shift, total);
    AppendSlice(rotated, full, 0, total - shift);
    AppendSlice(list, rotated, from, to);
}
