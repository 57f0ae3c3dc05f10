/*
 * Copies test bytes between CByteBuffer and vectors, writes and reads little-endian 32-bit words,
 * and generates repeatable filler.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/byte_buffer.h"
#include "support/le_int32.h"

// Small helpers for building and reading wire bytes in tests.

inline std::vector<unsigned char> Bytes(const CByteBuffer& buffer)
{
    const unsigned char* p = buffer.GetData();
    return std::vector<unsigned char>(p, p + buffer.GetSize());
}

inline void Fill(CByteBuffer& buffer, const std::vector<unsigned char>& bytes)
{
    buffer.Clear();
    buffer.Append(bytes.data(), bytes.size());
}

inline void AppendWord(std::vector<unsigned char>& out, std::int32_t value)
{
    unsigned char word[4];
    PutInt32LE(word, value);
    out.insert(out.end(), word, word + 4);
}

// The offset isn't checked: four bytes must remain from it on.
inline std::int32_t WordAt(const std::vector<unsigned char>& bytes, std::size_t offset)
{
    return GetInt32LE(bytes.data() + offset);
}

// The same seed gives the same bytes on every run. Each byte comes from bits 16 to 23 of the
// state, as the low bits of such a generator repeat quickly.
inline std::vector<unsigned char> Pattern(std::size_t n, unsigned seed = 1)
{
    std::vector<unsigned char> bytes(n);
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& b : bytes)
    {
        x = x * 1103515245u + 12345u;
        b = static_cast<unsigned char>(x >> 16);
    }
    return bytes;
}
