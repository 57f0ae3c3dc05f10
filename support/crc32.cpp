/*
 * Computes the reflected CRC-32 of a buffer, in one go or piece by piece. Long runs are taken
 * sixteen bytes at a time through tables built on first use, and the remainder goes byte by byte
 * through the first of them. Crc32Update works on the raw register, while Crc32Compute and
 * Crc32Extend take and return finished values with the inversion applied.
 */
#include "support/crc32.h"


static const std::uint32_t CRC32_POLYNOMIAL = 0x04C11DB7;
static const int CRC32_SLICES = 16;

// Reverses the low n bits and drops the rest: the value 1 with n = 3 gives 4.
std::uint32_t ReflectBits(std::uint32_t value, int n)
{
    std::uint32_t result = 0;
    for (int i = 0; i < n; ++i)
    {
        result = (result << 1) | (value & 1);
        value >>= 1;
    }
    return result;
}

void Crc32BuildTable(std::uint32_t table[CRC32_TABLE_SIZE])
{
    for (std::uint32_t i = 0; i < CRC32_TABLE_SIZE; ++i)
    {
        // The division runs top bit first, so the index is reflected on the way in and the result
        // on the way out. Index 0x80 becomes 0x01000000, reaches the polynomial after eight steps,
        // and is stored as 0xEDB88320.
        std::uint32_t value = ReflectBits(i, 8) << 24;
        for (int bit = 0; bit < 8; ++bit)
            value = (value << 1) ^ ((value & 0x80000000u) ? CRC32_POLYNOMIAL : 0);
        table[i] = ReflectBits(value, 32);
    }
}

// Neither inverts nor checks for null; the caller sets the starting state and finishes the value.
void Crc32Update(const std::uint32_t* table, const void* data, std::size_t length, std::uint32_t* state)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    std::uint32_t crc = *state;
    while (length--)
        crc = (crc >> 8) ^ table[(crc ^ *p++) & 0xFF];
    *state = crc;
}

// Slice-by-16: slice k advances a byte through k further zero bytes, so
// sixteen input bytes cost sixteen independent lookups.
struct Crc32Tables
{
    std::uint32_t slice[CRC32_SLICES][CRC32_TABLE_SIZE];

    Crc32Tables()
    {
        // Slice 0 has to be complete first, since every later slice is derived through it.
        Crc32BuildTable(slice[0]);
        for (int i = 0; i < CRC32_TABLE_SIZE; ++i)
            for (int k = 1; k < CRC32_SLICES; ++k)
                slice[k][i] = (slice[k - 1][i] >> 8) ^ slice[0][slice[k - 1][i] & 0xFF];
    }
};

static const Crc32Tables& GetCrc32Tables()
{
    static const Crc32Tables tables;   // built once, thread-safe since C++11
    return tables;
}

static std::uint32_t LoadLE32(const unsigned char* p)
{
    // Built from single bytes, so neither alignment nor the processor's byte order matters.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint32_t Crc32Compute(const void* data, std::size_t length)
{
    return Crc32Extend(0, data, length);
}

// Passing the result for one piece as crc for the next gives the CRC of both joined; 0 starts a
// new one. Empty or null data returns crc unchanged.
std::uint32_t Crc32Extend(std::uint32_t crc, const void* data, std::size_t length)
{
    if (!data || length == 0)
        return crc;
    const auto& t = GetCrc32Tables().slice;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    // Undoes the final inversion of the previous piece; for crc = 0 it yields the all-ones
    // starting register.
    crc = ~crc;
    while (length >= 16)
    {
        // The old register affects only the first four bytes, so the other words are used as
        // loaded.
        const std::uint32_t w0 = LoadLE32(p) ^ crc;
        const std::uint32_t w1 = LoadLE32(p + 4);
        const std::uint32_t w2 = LoadLE32(p + 8);
        const std::uint32_t w3 = LoadLE32(p + 12);
        // The first byte has fifteen more after it in the group and so uses slice 15; the last has
        // none and uses slice 0.
        crc = t[15][w0 & 0xFF] ^ t[14][(w0 >> 8) & 0xFF] ^ t[13][(w0 >> 16) & 0xFF] ^ t[12][w0 >> 24] ^
              t[11][w1 & 0xFF] ^ t[10][(w1 >> 8) & 0xFF] ^ t[9][(w1 >> 16) & 0xFF] ^ t[8][w1 >> 24] ^
              t[7][w2 & 0xFF] ^ t[6][(w2 >> 8) & 0xFF] ^ t[5][(w2 >> 16) & 0xFF] ^ t[4][w2 >> 24] ^
              t[3][w3 & 0xFF] ^ t[2][(w3 >> 8) & 0xFF] ^ t[1][(w3 >> 16) & 0xFF] ^ t[0][w3 >> 24];
        p += 16;
        length -= 16;
    }
    // Handles the 0 to 15 bytes left: 35 bytes make two groups and a rest of 3.
    Crc32Update(t[0], p, length, &crc);
    return ~crc;
}
