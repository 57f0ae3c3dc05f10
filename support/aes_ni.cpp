/*
 * Runs AES over consecutive blocks with the processor's round instructions, using round keys that
 * the caller has already expanded. Both directions load the keys into vector registers, take eight
 * blocks at a time while enough remain, and finish the rest singly. On other processor families
 * the support check answers false and the two block functions are empty, so callers have to ask
 * first.
 */
#include "support/aes_ni.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

// On i686 Windows a thread may enter with a 4-byte aligned stack; realign it
// for the 16-byte spills of the vector code.
#if defined(__i386__)
#define AES_NI_FUNCTION __attribute__((target("aes,sse2"), force_align_arg_pointer))
#else
// The attribute enables the instructions for the marked functions alone, so the rest of the
// program still runs on processors without them.
#define AES_NI_FUNCTION __attribute__((target("aes,sse2")))
#endif

namespace {

// Eight blocks in flight hide the latency of the round instruction.
constexpr size_t LANES = 8;

// Unaligned loads, because the keys arrive as a plain byte array with no 16-byte alignment
// promised. Reads rounds + 1 keys.
AES_NI_FUNCTION void LoadKeys(const unsigned char* roundKeys, int rounds, __m128i* keys)
{
    for (int r = 0; r <= rounds; ++r)
        keys[r] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(roundKeys + 16 * r));
}

} // namespace

bool AesNiSupported()
{
    // Fills in the compiler's processor data, which the checks below read; repeating it does no
    // harm.
    __builtin_cpu_init();
    return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse2");
}

AES_NI_FUNCTION void AesNiEncrypt(const unsigned char* roundKeys, int rounds,
                                  const unsigned char* in, unsigned char* out, size_t blocks)
{
    // Room for 14 rounds plus the initial key, so rounds must not exceed 14.
    __m128i keys[15];
    LoadKeys(roundKeys, rounds, keys);
    const __m128i* src = reinterpret_cast<const __m128i*>(in);
    __m128i* dst = reinterpret_cast<__m128i*>(out);
    size_t i = 0;
    // With 20 blocks this loop runs twice and leaves 4 for the loop below.
    for (; i + LANES <= blocks; i += LANES)
    {
        // All eight blocks are loaded before any is stored, so encrypting a buffer in place works
        // here as well.
        __m128i b[LANES];
#pragma GCC unroll 8
        for (size_t j = 0; j < LANES; ++j)
            b[j] = _mm_xor_si128(_mm_loadu_si128(src + i + j), keys[0]);
        // Each round is applied to all eight blocks before the next begins. The blocks don't
        // depend on each other, so their instructions can overlap in the pipeline.
        for (int r = 1; r < rounds; ++r)
        {
#pragma GCC unroll 8
            for (size_t j = 0; j < LANES; ++j)
                b[j] = _mm_aesenc_si128(b[j], keys[r]);
        }
#pragma GCC unroll 8
        for (size_t j = 0; j < LANES; ++j)
            _mm_storeu_si128(dst + i + j, _mm_aesenclast_si128(b[j], keys[rounds]));
    }
    for (; i < blocks; ++i)
    {
        __m128i b = _mm_xor_si128(_mm_loadu_si128(src + i), keys[0]);
        for (int r = 1; r < rounds; ++r)
            b = _mm_aesenc_si128(b, keys[r]);
        _mm_storeu_si128(dst + i, _mm_aesenclast_si128(b, keys[rounds]));
    }
}

// The keys are used in rising order, so they must already be reversed. The decrypt instruction
// also expects the inner ones to have passed through InvMixColumns; encryption keys would give
// wrong output without any error.
AES_NI_FUNCTION void AesNiDecrypt(const unsigned char* roundKeys, int rounds,
                                  const unsigned char* in, unsigned char* out, size_t blocks)
{
    __m128i keys[15];
    LoadKeys(roundKeys, rounds, keys);
    const __m128i* src = reinterpret_cast<const __m128i*>(in);
    __m128i* dst = reinterpret_cast<__m128i*>(out);
    size_t i = 0;
    for (; i + LANES <= blocks; i += LANES)
    {
        __m128i b[LANES];
#pragma GCC unroll 8
        for (size_t j = 0; j < LANES; ++j)
            b[j] = _mm_xor_si128(_mm_loadu_si128(src + i + j), keys[0]);
        for (int r = 1; r < rounds; ++r)
        {
#pragma GCC unroll 8
            for (size_t j = 0; j < LANES; ++j)
                b[j] = _mm_aesdec_si128(b[j], keys[r]);
        }
#pragma GCC unroll 8
        for (size_t j = 0; j < LANES; ++j)
            _mm_storeu_si128(dst + i + j, _mm_aesdeclast_si128(b[j], keys[rounds]));
    }
    for (; i < blocks; ++i)
    {
        __m128i b = _mm_xor_si128(_mm_loadu_si128(src + i), keys[0]);
        for (int r = 1; r < rounds; ++r)
            b = _mm_aesdec_si128(b, keys[r]);
        _mm_storeu_si128(dst + i, _mm_aesdeclast_si128(b, keys[rounds]));
    }
}

#else

bool AesNiSupported()
{
    return false;
}

// Does nothing and leaves the output unwritten; it exists so that callers link on every processor.
void AesNiEncrypt(const unsigned char*, int, const unsigned char*, unsigned char*, size_t)
{
}

void AesNiDecrypt(const unsigned char*, int, const unsigned char*, unsigned char*, size_t)
{
}

#endif
