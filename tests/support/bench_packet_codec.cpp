// A whole message through the codec and back (serialised message in, the
// same bytes out), beside OpenSSL's AES-128-ECB enciphering and deciphering
// the same bytes: the cipher is the floor of what the codec can cost.
#include <openssl/evp.h>

#include <vector>

#include "bench_ratio.h"
#include "support/byte_buffer.h"
#include "support/codec_flags.h"
#include "support/packet_codec.h"

static const unsigned char BENCH_KEY[16] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                            0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};

static std::vector<unsigned char> Message(std::size_t n)
{
    std::vector<unsigned char> bytes(n);
    // In each 64 bytes the first 40 run through the letters a to m and the other 24 are the low
    // byte of i * 31 (i = 40 gives 1240, stored as 216). The mix gives zlib something to shrink
    // without being one long repeat.
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<unsigned char>(i % 64 < 40 ? 'a' + i % 13 : i * 31);
    return bytes;
}

static void RunCodec(benchmark::State& state, int cipherFlags, int compressionFlags)
{
    const auto message = Message(static_cast<std::size_t>(state.range(0)));
    CByteBuffer buffer;
    for (auto _ : state)
    {
        // Transform works in place, so the buffer has to be filled with the plain message again
        // before each pass.
        buffer.Clear();
        buffer.Append(message.data(), message.size());
        // Both codecs are built inside the loop, so their set-up is timed, as the two Init calls
        // are on the OpenSSL side.
        CPacketCodec encoder(BENCH_KEY, 128, cipherFlags, compressionFlags);
        encoder.Transform(buffer, CODEC_ENCODE);
        CPacketCodec decoder(BENCH_KEY, 128, cipherFlags, compressionFlags);
        if (!decoder.Transform(buffer, CODEC_DECODE) || buffer.GetSize() != message.size())
            state.SkipWithError("round trip failed");
        benchmark::DoNotOptimize(buffer.GetData());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// The client's setting: cipher on, compression off.
static void OursCodecAes(benchmark::State& state)
{
    RunCodec(state, CODEC_AES, 0);
}

// The name does not start with "Ours", so this case is timed and printed but gets no ratio line.
static void CodecAesZlib(benchmark::State& state)
{
    RunCodec(state, CODEC_AES, CODEC_ZLIB);
}

static void OpenSslCodecAes(benchmark::State& state)
{
    const auto message = Message(static_cast<std::size_t>(state.range(0)));
    std::vector<unsigned char> sealed(message.size() + 64), opened(message.size() + 64);
    // A multiple of 16, and 64 more than the message at both sizes used: 4096 gives 4144 / 16 * 16
    // + 16 = 4160. It never exceeds the size of sealed and opened.
    const int length = static_cast<int>((message.size() + 48) / 16 * 16 + 16);
    std::vector<unsigned char> plain(static_cast<std::size_t>(length));
    std::copy(message.begin(), message.end(), plain.begin());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    for (auto _ : state)
    {
        int n = 0, m = 0;
        EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, BENCH_KEY, nullptr);
        // With padding off, whole blocks come out of Update at once and no Final call is needed.
        // With it on, the decrypting Update would hold back the last block.
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        EVP_EncryptUpdate(ctx, sealed.data(), &n, plain.data(), length);
        EVP_DecryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, BENCH_KEY, nullptr);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        EVP_DecryptUpdate(ctx, opened.data(), &m, sealed.data(), n);
        benchmark::DoNotOptimize(opened.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    // Counts message bytes, not the longer enciphered length, so the rate compares with the
    // codec's.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

BENCHMARK(OursCodecAes)->Arg(4096)->Arg(65536);
BENCHMARK(OpenSslCodecAes)->Arg(4096)->Arg(65536);
BENCHMARK(CodecAesZlib)->Arg(4096)->Arg(65536);

int main(int argc, char** argv)
{
    return RunWithRatios(argc, argv, "OpenSsl");
}
