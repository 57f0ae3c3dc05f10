// CRC-32 beside zlib's crc32, over a packet-sized and a large buffer.
#include <vector>
#include <zlib.h>

#include "bench_ratio.h"
#include "support/crc32.h"

static std::vector<unsigned char> Data(std::size_t n)
{
    std::vector<unsigned char> bytes(n);
    // A fixed pattern, the same on each run: 17, 148, then 279 - 256 = 23. As 131 is odd, 256
    // bytes in a row hold each byte value once.
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<unsigned char>(i * 131 + 17);
    return bytes;
}

static void OursCrc32(benchmark::State& state)
{
    const auto data = Data(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Crc32Compute(data.data(), data.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

static void ZlibCrc32(benchmark::State& state)
{
    const auto data = Data(static_cast<std::size_t>(state.range(0)));
    // zlib takes the running CRC as its first argument; 0 starts a new one.
    for (auto _ : state)
        benchmark::DoNotOptimize(crc32(0L, data.data(), static_cast<uInt>(data.size())));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

BENCHMARK(OursCrc32)->Arg(4096)->Arg(1 << 20);
// The sizes must match those above, since they are part of the names that RunWithRatios pairs.
BENCHMARK(ZlibCrc32)->Arg(4096)->Arg(1 << 20);

int main(int argc, char** argv)
{
    return RunWithRatios(argc, argv, "Zlib");
}
