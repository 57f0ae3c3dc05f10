/*
 * Computes the AES lookup tables from arithmetic in GF(2^8) instead of storing them as constants.
 * The S-box and its inverse come first, since the round tables are derived from them. One static
 * set is filled on first request and then shared, read-only, by every caller.
 */
#include "support/aes_tables.h"

#include <mutex>

namespace {

// Multiplies in GF(2^8) by shifting and adding, where adding is XOR. A bit shifted out of the top
// is folded back with 0x1b: Mul(0x80, 2) gives 0x1b.
uint8_t Mul(uint8_t a, uint8_t b)
{
    uint8_t product = 0;
    while (b)
    {
        if (b & 1)
            product ^= a;
        a = static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
        b >>= 1;
    }
    return product;
}

uint32_t Word(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return (uint32_t(b0) << 24) | (uint32_t(b1) << 16) | (uint32_t(b2) << 8) | b3;
}

uint32_t RotateRight8(uint32_t w)
{
    return (w >> 8) | (w << 24);
}

void Fill(AesTables& t)
{
    // The S-box is the multiplicative inverse in GF(2^8) followed by the affine map.
    for (int x = 0; x < 256; ++x)
    {
        uint8_t inverse = 0;
        // Zero has no inverse; the x test skips the search and leaves 0, so sbox[0] becomes 0x63.
        for (int y = 1; x && y < 256; ++y)
        {
            if (Mul(uint8_t(x), uint8_t(y)) == 1)
            {
                inverse = uint8_t(y);
                break;
            }
        }
        // XORs the inverse with its left rotations by 1 to 4 bits. For x = 1 that is 0x1f, and
        // 0x1f ^ 0x63 = 0x7c.
        uint8_t s = inverse;
        for (int shift = 1; shift < 5; ++shift)
            s ^= uint8_t((inverse << shift) | (inverse >> (8 - shift)));
        s ^= 0x63;
        t.sbox[x] = s;
        t.invSbox[s] = uint8_t(x);
    }
    uint8_t r = 1;
    for (int i = 0; i < 10; ++i)
    {
        t.rcon[i] = uint32_t(r) << 24;
        r = Mul(r, 2);
    }
    for (int x = 0; x < 256; ++x)
    {
        const uint8_t s = t.sbox[x];
        const uint8_t si = t.invSbox[x];
        t.te[0][x] = Word(Mul(s, 2), s, s, Mul(s, 3));
        t.td[0][x] = Word(Mul(si, 14), Mul(si, 9), Mul(si, 13), Mul(si, 11));
        for (int k = 1; k < 4; ++k)
        {
            // The other byte positions use the same column rotated by one more byte each.
            t.te[k][x] = RotateRight8(t.te[k - 1][x]);
            t.td[k][x] = RotateRight8(t.td[k - 1][x]);
        }
    }
}

} // namespace

const AesTables& BuildAesTables()
{
    static AesTables tables;
    static std::once_flag built;
    // Threads that arrive during the fill wait here until it is complete.
    std::call_once(built, [] { Fill(tables); });
    return tables;
}
