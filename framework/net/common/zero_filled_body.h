#pragma once
// A notification body read as a record of at least a given size: the bytes a
// shorter body lacks count as zeros, so the record is used, never refused for
// its length, and nothing is read past the body.
#include <cstddef>
#include <vector>

class CZeroFilledBody
{
public:
    CZeroFilledBody(const unsigned char* body, std::size_t size, std::size_t recordSize);
    CZeroFilledBody(const CZeroFilledBody&) = delete;
    CZeroFilledBody& operator=(const CZeroFilledBody&) = delete;

    const unsigned char* Data() const { return m_data; }
    // The record's size, or the body's when that is longer.
    std::size_t Size() const { return m_size; }

private:
    std::vector<unsigned char> m_copy;
    const unsigned char* m_data = nullptr;
    std::size_t m_size = 0;
};
