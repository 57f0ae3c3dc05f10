/*
 * Puts a memory block and a growing byte array behind one stream interface for the zlib loops.
 * Reading moves a position through the block; once it is used up, Read still answers true but with
 * a count of 0, and that ends the loops.
 */
#include "support/zlib_streams.h"

#include <cstring>

static bool SameId(const InterfaceId& a, const InterfaceId& b)
{
    return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 &&
           std::memcmp(a.data4, b.data4, sizeof(a.data4)) == 0;
}

std::int32_t CSequentialStream::QueryInterface(const InterfaceId& id, void** object)
{
    if (!object)
        return STREAM_NO_INTERFACE;
    *object = SameId(id, IID_SEQUENTIAL_STREAM) ? this : nullptr;
    return *object ? STREAM_OK : STREAM_NO_INTERFACE;
}

std::uint32_t CSequentialStream::AddRef()
{
    return 1;
}

std::uint32_t CSequentialStream::Release()
{
    return 1;
}

bool CMemReadStream::Read(void* out, std::size_t count, std::size_t* done)
{
    // The position never passes the length, so this cannot wrap below zero.
    const std::size_t left = m_length - m_position;
    const std::size_t n = count < left ? count : left;
    if (n)
        std::memcpy(out, m_data + m_position, n);
    m_position += n;
    *done = n;
    return true;
}

bool CMemReadStream::Write(const void*, std::size_t, std::size_t* done)
{
    *done = 0;
    return false;
}

bool CByteArrayWriteStream::Read(void*, std::size_t, std::size_t* done)
{
    *done = 0;
    return false;
}

bool CByteArrayWriteStream::Write(const void* data, std::size_t count, std::size_t* done)
{
    *done = 0;
    // Subtracting avoids the overflow that size plus count could cause. With a limit of 10 and 8
    // bytes held, 2 more fit and 3 are refused. The array must not start out larger than the
    // limit.
    if (count > m_limit - m_array.size())
        return false;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    m_array.insert(m_array.end(), bytes, bytes + count);
    *done = count;
    return true;
}
