// MD5 beside OpenSSL's, over a packet-sized and a large buffer.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

#include <vector>

#include "bench_ratio.h"
#include "support/md5.h"

static std::vector<unsigned char> Data(std::size_t n)
{
    std::vector<unsigned char> bytes(n);
    // The low byte of i * 131 + 17, so the input is the same on each run and for both functions.
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<unsigned char>(i * 131 + 17);
    return bytes;
}

static void OursMd5(benchmark::State& state)
{
    const auto data = Data(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
    {
        // A new context for each pass makes the timed work one whole digest, with set-up and
        // finish included, as in the single MD5 call below. Md5Final leaves its result in the
        // context, which is why digest is read from there.
        Md5Context context;
        Md5Init(&context);
        Md5Update(&context, data.data(), data.size());
        Md5Final(&context);
        benchmark::DoNotOptimize(context.digest);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

static void OpenSslMd5(benchmark::State& state)
{
    const auto data = Data(static_cast<std::size_t>(state.range(0)));
    unsigned char digest[MD5_DIGEST_LENGTH];
    for (auto _ : state)
    {
        MD5(data.data(), data.size(), digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

BENCHMARK(OursMd5)->Arg(4096)->Arg(1 << 20);
BENCHMARK(OpenSslMd5)->Arg(4096)->Arg(1 << 20);

int main(int argc, char** argv)
{
    // Pairs OursMd5/4096 with OpenSslMd5/4096, and the larger size likewise.
    return RunWithRatios(argc, argv, "OpenSsl");
}
