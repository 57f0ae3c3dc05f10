#pragma once
// The band computation of the gradient painter: a gradient over a length is
// a list of bands, each one colour over a run of pixels.
#include <cstdint>
#include <vector>

struct GradientBand
{
    uint32_t colour;  // COLORREF 0x00BBGGRR
    int length;       // pixels
};
using GradientBandList = std::vector<GradientBand>;

constexpr int GRADIENT_NO_LIMIT = -1;  // band limit: as many bands as the colours need
constexpr int GRADIENT_TO_END = -1;    // "to": the whole length

// Appends the bands of [from, to) of one segment from c1 to c2 over length.
void CalcTwoColorBands(GradientBandList& list, uint32_t c1, uint32_t c2, int length, int from, int to, int limit);

// Appends the bands of [from, to) over all stops; weights (percent of the
// total, one per segment) place the segment ends.
void CalcStopBands(GradientBandList& list, const std::vector<uint32_t>& stops, const std::vector<double>& weights,
                   int total, int from, int to, int limit);

// As CalcStopBands, with the whole sequence rotated forward by cycle pixels
// first (its last cycle pixels move to the front).
void CalcBands(GradientBandList& list, const std::vector<uint32_t>& stops, const std::vector<double>& weights,
               int cycle, int total, int from, int to, int limit);
