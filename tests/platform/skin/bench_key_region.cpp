// Regions are built whenever a shaped window is shown or its skin changes:
// the check-in window's 580 x 320 picture should take well under a millisecond.
#include "platform/skin/common/key_region.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
std::vector<uint32_t> RoundedPicture(int w, int h, int radius)
{
    std::vector<uint32_t> px(size_t(w) * h, 0x206040);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            int cx = x < radius ? radius : (x >= w - radius ? w - radius - 1 : x);
            int cy = y < radius ? radius : (y >= h - radius ? h - radius - 1 : y);
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius)
                px[size_t(y) * w + x] = 0xFF00FF;
        }
    return px;
}

void BM_CheckInWindowRegion(benchmark::State& state)
{
    std::vector<uint32_t> px = RoundedPicture(580, 320, 18);
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildKeyRegion(px.data(), 580, 320, 580, 0xFF00FF));
}
BENCHMARK(BM_CheckInWindowRegion);
}

BENCHMARK_MAIN();
