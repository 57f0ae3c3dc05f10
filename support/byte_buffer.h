#pragma once

#include <cstddef>

// Growable byte buffer in which every packet, chunk list and message is built
// and taken apart. Capacity grows in steps of 1024 bytes and never shrinks, so
// a long-lived receive buffer keeps its largest size.
class CByteBuffer
{
public:
    static const std::size_t GROWTH_STEP = 1024;

    CByteBuffer() = default;
    ~CByteBuffer();
    CByteBuffer(const CByteBuffer&) = delete;
    CByteBuffer& operator=(const CByteBuffer&) = delete;

    void Clear();
    std::size_t GetSize() const;
    std::size_t GetCapacity() const { return m_capacity; }
    unsigned char* GetData(std::size_t offset = 0);
    const unsigned char* GetData(std::size_t offset = 0) const;

    std::size_t Append(const void* data, std::size_t n);
    std::size_t Prepend(const void* data, std::size_t n);
    std::size_t RemoveFront(std::size_t n);
    std::size_t TakeFront(void* out, std::size_t n);
    void Reserve(std::size_t n);
    void AdjustCapacity(std::size_t n);

private:
    unsigned char* m_start = nullptr;
    unsigned char* m_end = nullptr;
    std::size_t m_capacity = 0;
};
