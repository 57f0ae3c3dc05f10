// What every fuzz target shares: the fuzzer's bytes taken apart (a few
// choices from the front, the rest as the input under test) and a check
// that stops the run with the reason when an invariant fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define FUZZ_CHECK(condition)                                                          \
    do                                                                                 \
    {                                                                                  \
        if (!(condition))                                                              \
        {                                                                              \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                              \
        }                                                                              \
    } while (0)

class CFuzzBytes
{
public:
    CFuzzBytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    // The next byte, 0 once the bytes are used up.
    std::uint8_t Byte()
    {
        return m_pos < m_size ? m_data[m_pos++] : 0;
    }
    // Four bytes little-endian, missing ones zero.
    std::int32_t Int()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= std::uint32_t(Byte()) << (8 * i);
        return static_cast<std::int32_t>(v);
    }
    bool Bool()
    {
        return (Byte() & 1) != 0;
    }
    // Up to n of the next bytes.
    std::vector<std::uint8_t> Take(std::size_t n)
    {
        const std::size_t k = n < Left() ? n : Left();
        std::vector<std::uint8_t> out(m_data + m_pos, m_data + m_pos + k);
        m_pos += k;
        return out;
    }
    std::size_t Left() const
    {
        return m_size - m_pos;
    }
    // Every byte not taken yet, as its own block (so ASan sees its true end).
    std::vector<std::uint8_t> Rest()
    {
        return Take(Left());
    }
    std::string RestText()
    {
        const std::vector<std::uint8_t> rest = Rest();
        return std::string(rest.begin(), rest.end());
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// A fixed test key: the real keys are deployment settings.
inline const unsigned char* FuzzKey()
{
    static const unsigned char key[16] = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE,
                                          0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    return key;
}
