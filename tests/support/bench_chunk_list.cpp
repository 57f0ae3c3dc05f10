// Splitting a 64 KB message into chunks and joining it back, beside two
// plain copies of the same bytes (the least any split and join can cost).
#include <cstring>
#include <vector>

#include "bench_ratio.h"
#include "support/byte_buffer.h"
#include "support/chunk_list.h"

static const std::size_t MESSAGE_SIZE = 64 * 1024;

static void OursSplitJoin(benchmark::State& state)
{
    // At 4000 bytes a chunk, these 65536 bytes make 16 full chunks and a last one of 1536, so the
    // short tail is part of the work.
    std::vector<unsigned char> message(MESSAGE_SIZE, 0x5A);
    CByteBuffer in, list, joined;
    for (auto _ : state)
    {
        // Append adds to what is there, so without the Clear the message would grow by 64 KB on
        // each pass.
        in.Clear();
        in.Append(message.data(), message.size());
        SplitChunks(in, list, 4000);
        JoinChunks(list, joined, 4000);
        benchmark::DoNotOptimize(joined.GetData());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * MESSAGE_SIZE);
}

static void CopySplitJoin(benchmark::State& state)
{
    std::vector<unsigned char> message(MESSAGE_SIZE, 0x5A);
    std::vector<unsigned char> in(MESSAGE_SIZE), list(MESSAGE_SIZE + 100), joined(MESSAGE_SIZE);
    for (auto _ : state)
    {
        // Stands for the Append in OursSplitJoin; the next two copies stand for the split and the
        // join.
        std::memcpy(in.data(), message.data(), MESSAGE_SIZE);
        std::memcpy(list.data(), in.data(), MESSAGE_SIZE);
        std::memcpy(joined.data(), list.data(), MESSAGE_SIZE);
        benchmark::DoNotOptimize(joined.data());
        // Makes the compiler treat the copied bytes as read, so the copies stay in the loop.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * MESSAGE_SIZE);
}

BENCHMARK(OursSplitJoin);
BENCHMARK(CopySplitJoin);

int main(int argc, char** argv)
{
    return RunWithRatios(argc, argv, "Copy");
}
