#pragma once
// Collects a fixed number of reply bytes for a proxy exchange.
#include <cstddef>
#include <vector>

class CProxyReply
{
public:
    void Expect(size_t size)
    {
        m_bytes.clear();
        m_expected = size;
    }
    void Grow(size_t size)
    {
        m_expected = size;
    }
    size_t Wanted() const
    {
        return m_expected - m_bytes.size();
    }
    // Answers true once all the expected bytes are in.
    bool Add(const unsigned char* data, size_t size)
    {
        m_bytes.insert(m_bytes.end(), data, data + (size < Wanted() ? size : Wanted()));
        return m_bytes.size() == m_expected;
    }
    size_t Size() const
    {
        return m_bytes.size();
    }
    unsigned char operator[](size_t i) const
    {
        return m_bytes[i];
    }

private:
    std::vector<unsigned char> m_bytes;
    size_t m_expected = 0;
};
