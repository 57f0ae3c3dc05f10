/*
 * Keeps its bytes in one heap block, with the content always starting at the front. Everything
 * that adds bytes goes through Reserve, which may move the block, so pointers from GetData hold
 * only until the next growth. Taking bytes off the front shifts the rest down.
 */
#include "support/byte_buffer.h"

#include <cstring>
#include <limits>
#include <new>

CByteBuffer::~CByteBuffer()
{
    delete[] m_start;
}

void CByteBuffer::Clear()
{
    // Guarantees a block after the first Clear, so GetData is not null even for an empty buffer.
    Reserve(GROWTH_STEP);
    m_end = m_start;
}

std::size_t CByteBuffer::GetSize() const
{
    return static_cast<std::size_t>(m_end - m_start);
}

unsigned char* CByteBuffer::GetData(std::size_t offset)
{
    // The offset is not compared with the size; staying within the buffer is up to the caller.
    return m_start ? m_start + offset : nullptr;
}

const unsigned char* CByteBuffer::GetData(std::size_t offset) const
{
    return m_start ? m_start + offset : nullptr;
}

void CByteBuffer::Reserve(std::size_t n)
{
    if (n <= m_capacity)
        return;
    // Keeps the rounding below from wrapping to a small capacity.
    if (n > std::numeric_limits<std::size_t>::max() - GROWTH_STEP)
        throw std::bad_alloc();
    // Rounds up to a whole step: 1025 becomes 2048.
    const std::size_t capacity = (n + GROWTH_STEP - 1) / GROWTH_STEP * GROWTH_STEP;
    // Allocated before the old block is released, so a failed allocation leaves the buffer as it
    // was.
    unsigned char* block = new unsigned char[capacity];
    const std::size_t held = GetSize();
    if (held)
        std::memcpy(block, m_start, held);
    delete[] m_start;
    m_start = block;
    m_end = block + held;
    m_capacity = capacity;
}

void CByteBuffer::AdjustCapacity(std::size_t n)
{
    if (GetSize() < n)
        Reserve(n);
}

static std::size_t GrownSize(std::size_t held, std::size_t n)
{
    if (n > std::numeric_limits<std::size_t>::max() - held)
        throw std::bad_alloc();
    return held + n;
}

std::size_t CByteBuffer::Append(const void* data, std::size_t n)
{
    if (n == 0)
        return 0;
    Reserve(GrownSize(GetSize(), n));
    // The source must lie outside this buffer, because Reserve may just have freed the old block.
    std::memcpy(m_end, data, n);
    m_end += n;
    return n;
}

std::size_t CByteBuffer::Prepend(const void* data, std::size_t n)
{
    if (n == 0)
        return 0;
    const std::size_t held = GetSize();
    Reserve(GrownSize(held, n));
    // The held bytes move up first to free the front. Source and target can overlap, which memmove
    // allows.
    std::memmove(m_start + n, m_start, held);
    std::memcpy(m_start, data, n);
    m_end += n;
    return n;
}

std::size_t CByteBuffer::RemoveFront(std::size_t n)
{
    const std::size_t held = GetSize();
    // Asking for more than is held takes everything; the return value tells how much that was.
    if (n > held)
        n = held;
    if (n == 0)
        return 0;
    std::memmove(m_start, m_start + n, held - n);
    m_end -= n;
    return n;
}

std::size_t CByteBuffer::TakeFront(void* out, std::size_t n)
{
    const std::size_t held = GetSize();
    if (n > held)
        n = held;
    if (n)
        std::memcpy(out, m_start, n);
    return RemoveFront(n);
}
