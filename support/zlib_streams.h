#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// An interface id in the platform's layout.
struct InterfaceId
{
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
};

// The platform's sequential-stream interface, {0C733A30-2A1C-11CE-ADE5-00AA0044773D}.
const InterfaceId IID_SEQUENTIAL_STREAM = {0x0C733A30, 0x2A1C, 0x11CE,
                                           {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};
const std::int32_t STREAM_OK = 0;
const std::int32_t STREAM_NO_INTERFACE = -2147467262;   // 0x80004002

// The sequential-stream shape the zlib wrappers read from and write to:
// each call moves up to count bytes and says how many moved. The streams
// live on their user's stack, so references are not counted.
class CSequentialStream
{
public:
    virtual ~CSequentialStream() = default;
    // Only the sequential-stream interface is offered.
    virtual std::int32_t QueryInterface(const InterfaceId& id, void** object);
    virtual std::uint32_t AddRef();    // 1
    virtual std::uint32_t Release();   // 1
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
