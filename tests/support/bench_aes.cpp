// The cipher layer beside OpenSSL's EVP AES-128-ECB, in one run: first with
// the AES instructions, then (in a second process, since OpenSSL reads its
// processor mask at start) with them masked off for both.
#include "support/aes_cipher.h"
#include "support/aes_layer.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The environment variable that tells the second process that it is the run without AES
// instructions. Only its presence counts, not its value.
const char* const TABLES_PASS = "VORN_AES_BENCH_TABLES";
const unsigned char KEY[16] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                               0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};

// A fixed byte pattern, 7, 38, 69 and so on modulo 256, so both ciphers work on identical input in
// every run.
std::vector<unsigned char> Plain(size_t n)
{
    std::vector<unsigned char> bytes(n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<unsigned char>(i * 31 + 7);
    return bytes;
}

// One message's cipher layer, key expansion included, as the codec pays it.
void OursEncrypt(benchmark::State& state)
{
    const auto plain = Plain(size_t(state.range(0)));
    std::vector<unsigned char> out(plain.size() + 16);
    CAesLayer layer;
    for (auto _ : state)
    {
        int n = 0;
        layer.Transform(KEY, 128, plain.data(), int(plain.size()), out.data(), &n,
                        CODEC_AES | CODEC_ENCODE);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void OpenSslEncrypt(benchmark::State& state)
{
    const auto plain = Plain(size_t(state.range(0)));
    std::vector<unsigned char> out(plain.size() + 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    for (auto _ : state)
    {
        int n = 0;
        // The key is set inside the loop so that its expansion is timed here too, as it is in
        // OursEncrypt.
        EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, KEY, nullptr);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        // No final call is needed: padding is off and the sizes are multiples of the 16-byte
        // block, so the update writes everything.
        EVP_EncryptUpdate(ctx, out.data(), &n, plain.data(), int(plain.size()));
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

// A whole message there and back: encipher, then decipher what came out.
void OursRoundTrip(benchmark::State& state)
{
    const auto plain = Plain(size_t(state.range(0)));
    std::vector<unsigned char> sealed(plain.size() + 16);
    // Holds the enciphered message, which may be up to 16 bytes longer than the plain one, plus
    // one more block.
    std::vector<unsigned char> opened(plain.size() + 32);
    CAesLayer layer;
    for (auto _ : state)
    {
        int n = 0;
        int m = 0;
        layer.Transform(KEY, 128, plain.data(), int(plain.size()), sealed.data(), &n,
                        CODEC_AES | CODEC_ENCODE);
        // Deciphers exactly the n bytes that the first call reported, not the size of the buffer.
        layer.Transform(KEY, 128, sealed.data(), n, opened.data(), &m,
                        CODEC_AES | CODEC_DECODE);
        benchmark::DoNotOptimize(opened.data());
    }
    // Doubled because each byte goes through the cipher twice, once in each direction.
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0) * 2);
}

void OpenSslRoundTrip(benchmark::State& state)
{
    const auto plain = Plain(size_t(state.range(0)));
    std::vector<unsigned char> sealed(plain.size() + 16);
    std::vector<unsigned char> opened(plain.size() + 32);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    for (auto _ : state)
    {
        int n = 0;
        int m = 0;
        EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, KEY, nullptr);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        EVP_EncryptUpdate(ctx, sealed.data(), &n, plain.data(), int(plain.size()));
        EVP_DecryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, KEY, nullptr);
        // With padding on, the decrypting update would hold back the last block for a final call
        // that is not made here.
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        EVP_DecryptUpdate(ctx, opened.data(), &m, sealed.data(), n);
        benchmark::DoNotOptimize(opened.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0) * 2);
}

// Prints each case as usual and keeps its time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    // Prints through the base class first, then stores the time by name; a later run of the same
    // name replaces the earlier one.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void PrintRatios(const char* path) const
    {
        for (const auto& [name, time] : m_times)
        {
            if (name.rfind("Ours", 0) != 0)
                continue;
            // Cuts off the four letters of Ours, so Ours/Encrypt/4096 is paired with
            // OpenSSL/Encrypt/4096. The names registered in main have to keep this pattern.
            const auto reference = m_times.find("OpenSSL" + name.substr(4));
            // The partner can be absent, for example when a filter left it out, and a time of zero
            // would make the division meaningless.
            if (reference == m_times.end() || time <= 0)
                continue;
            // The times are divided the other way round to give a speed: 10 for OpenSSL against 5
            // for ours prints 2.00x.
            std::printf("ratio %-24s %s: %.2fx OpenSSL's speed\n", name.c_str(), path,
                        reference->second / time);
        }
    }

private:
    std::map<std::string, double> m_times;
};

int RunTablesPass(char** argv)
{
    // OpenSSL takes its mask from the environment when it loads: a fresh process.
    const pid_t child = fork();
    if (child == 0)
    {
        // Has to be set before execv, so that the new program image finds it when OpenSSL loads.
        // The leading ~ clears the given capability bits.
        setenv("OPENSSL_ia32cap", "~0x200000000000000", 1);
        setenv(TABLES_PASS, "1", 1);
        execv("/proc/self/exe", argv);
        // Reached only if execv failed. _exit ends the child without running the exit handlers or
        // flushing the output buffers it shares in copy with the parent.
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return 1;
    // Passes on the second run's exit code; a child killed by a signal counts as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const bool tablesPass = std::getenv(TABLES_PASS) != nullptr;
    // Must come before the benchmarks run and before the label below asks which path is available.
    AllowAesHardware(!tablesPass);
    const char* path = tablesPass ? "tables, no AES instructions"
                                  : (AesHardwareAvailable() ? "AES instructions" : "tables");
    for (int size : {4096, 65536})
    {
        benchmark::RegisterBenchmark("Ours/Encrypt", OursEncrypt)->Arg(size);
        benchmark::RegisterBenchmark("OpenSSL/Encrypt", OpenSslEncrypt)->Arg(size);
        benchmark::RegisterBenchmark("Ours/EncryptDecrypt", OursRoundTrip)->Arg(size);
        benchmark::RegisterBenchmark("OpenSSL/EncryptDecrypt", OpenSslRoundTrip)->Arg(size);
    }
    // Copied before Initialize, which takes the flags it knows out of argv; the second process
    // then gets the same flags. The null pointer added next is the end mark that execv requires.
    std::vector<char*> args(argv, argv + argc);
    args.push_back(nullptr);
    benchmark::Initialize(&argc, argv);
    std::printf("--- %s\n", path);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(path);
    benchmark::Shutdown();
    // Without this, output still buffered here, as when writing to a pipe, would appear after that
    // of the second process.
    std::fflush(stdout);
    // The second process has TABLES_PASS set and so does not start a third. Without AES
    // instructions the first run has already measured the tables.
    if (!tablesPass && AesHardwareAvailable())
        return RunTablesPass(args.data());
    return 0;
}
