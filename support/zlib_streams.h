#pragma once

#include <cstddef>
#include <limits>
#include <vector>

// The sequential-stream shape the zlib wrappers read from and write to:
// each call moves up to count bytes and says how many moved.
class CSequentialStream
{
public:
    virtual ~CSequentialStream() = default;
    virtual bool Read(void* out, std::size_t count, std::size_t* done) = 0;
    virtual bool Write(const void* data, std::size_t count, std::size_t* done) = 0;
};

// Reads a memory block from its start; writing is refused.
class CMemReadStream : public CSequentialStream
{
public:
    CMemReadStream(const unsigned char* data, std::size_t length) : m_data(data), m_length(length) {}

    bool Read(void* out, std::size_t count, std::size_t* done) override;
    bool Write(const void* data, std::size_t count, std::size_t* done) override;

private:
    const unsigned char* m_data;
    std::size_t m_length;
    std::size_t m_position = 0;
};

// Appends to a growable byte array; reading is refused. A write that would
// take the array beyond its limit is refused whole, which is what stops an
// inflate from growing without bound.
class CByteArrayWriteStream : public CSequentialStream
{
public:
    explicit CByteArrayWriteStream(std::vector<unsigned char>& array,
                                   std::size_t limit = std::numeric_limits<std::size_t>::max())
        : m_array(array), m_limit(limit)
    {
    }

    bool Read(void* out, std::size_t count, std::size_t* done) override;
    bool Write(const void* data, std::size_t count, std::size_t* done) override;

private:
    std::vector<unsigned char>& m_array;
    std::size_t m_limit;
};
