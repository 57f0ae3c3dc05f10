// Writes a travelling record field by field: int32 little-endian at fixed
// offsets. A write that would pass the end of the buffer is dropped, so a
// fill can never run past the record it was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "support/le_int32.h"

class CRecordWriter
{
public:
    CRecordWriter(uint8_t* out, size_t size) : m_out(out), m_size(out ? size : 0) {}

    bool Fits(size_t offset, size_t bytes) const { return offset <= m_size && bytes <= m_size - offset; }

    void Put32(size_t offset, int32_t value)
    {
        if (!Fits(offset, 4))
            return;
        PutInt32LE(m_out + offset, value);
    }

    void PutInts(size_t offset, const int32_t* values, int n)
    {
        for (int i = 0; i < n; ++i)
            Put32(offset + 4 * static_cast<size_t>(i), values[i]);
    }

    // Text as bytes, cut to fit its slot, always ending in a zero byte.
    void PutText(size_t offset, const char* text, size_t slot)
    {
        if (slot == 0 || !Fits(offset, slot))
            return;
        size_t n = text ? std::strlen(text) : 0;
        if (n > slot - 1)
            n = slot - 1;
        if (n)
            std::memcpy(m_out + offset, text, n);
        std::memset(m_out + offset + n, 0, slot - n);
    }

    void Zero(size_t offset, size_t bytes)
    {
        if (Fits(offset, bytes))
            std::memset(m_out + offset, 0, bytes);
    }

    size_t Size() const { return m_size; }

private:
    uint8_t* m_out;
    size_t m_size;
};

inline int32_t Get32(const uint8_t* p)
{
    return GetInt32LE(p);
}
