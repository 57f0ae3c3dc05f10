#include "rules/random_source.h"

#include "support/hex_id.h"

#include <chrono>
#include <random>

namespace {

uint64_t SplitMix64(uint64_t& x)
{
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

uint64_t SystemSeed()
{
    std::random_device device;
    uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    // random_device may be deterministic on some runtimes: mix in the clock.
    seed ^= static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return seed;
}

} // namespace

CRandomSource::CRandomSource(uint64_t seed)
{
    for (uint64_t& word : m_state)
        word = SplitMix64(seed);
}

// xoshiro256**
uint32_t CRandomSource::Next32()
{
    uint64_t* s = m_state;
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return static_cast<uint32_t>(result >> 32);
}

// Multiply-shift with rejection (Lemire): no modulo bias, and the division
// only on the rare draws near a boundary.
int CRandomSource::RandomInt(int n)
{
    if (n < 1)
        return 0;
    const uint32_t range = static_cast<uint32_t>(n);
    uint64_t m = static_cast<uint64_t>(Next32()) * range;
    if (static_cast<uint32_t>(m) < range)
    {
        const uint32_t threshold = (0u - range) % range;
        while (static_cast<uint32_t>(m) < threshold)
            m = static_cast<uint64_t>(Next32()) * range;
    }
    return static_cast<int>(m >> 32);
}

CRandomSource& CRandomSource::ThreadDefault()
{
    thread_local CRandomSource source(SystemSeed());
    return source;
}

namespace {

// The byte source handed to the shared hex-id step: the table's own
// generator, so that a seeded table makes the same ids.
thread_local CRandomSource* t_idSource = nullptr;

int IdSourceBytes(unsigned char* out, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<unsigned char>(t_idSource->Next32() >> 24);
    return 1;
}

} // namespace

int MakeRandomHexId(char* id, CRandomSource& random)
{
    t_idSource = &random;
    const int made = MakeHexId(id, IdSourceBytes);
    t_idSource = nullptr;
    return made;
}
