#pragma once
// A record that crosses a process boundary, kept as its bytes: integers are
// read and written little-endian at their offsets, texts sit in fixed fields.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/bounded_text.h"
#include "support/le_int32.h"

template <size_t SIZE>
struct RecordBytes
{
    static constexpr size_t kSize = SIZE;
    unsigned char m_bytes[SIZE] = {};

    int32_t Int(size_t offset) const { return GetInt32LE(m_bytes + offset); }
    void SetInt(size_t offset, int32_t value) { PutInt32LE(m_bytes + offset, value); }
    // Terminated within its field once the record went through Terminate or SetText.
    const char* Text(size_t offset) const { return reinterpret_cast<const char*>(m_bytes + offset); }
    void SetText(size_t offset, size_t size, const char* text)
    {
        CopyTextField(reinterpret_cast<char*>(m_bytes + offset), size, text);
    }
    // Outside data: the last byte of each text field becomes a terminator.
    void TerminateText(size_t offset, size_t size) { m_bytes[offset + size - 1] = 0; }
    void Load(const unsigned char* data) { std::memcpy(m_bytes, data, SIZE); }
    void Clear() { std::memset(m_bytes, 0, SIZE); }
};
