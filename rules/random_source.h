// The random source of a table: seeded once, from the system by default or
// from a fixed seed for tests and replays. The same seed gives the same
// numbers on every platform (no standard-library distributions involved).
#pragma once

#include <cstdint>

class CRandomSource
{
public:
    explicit CRandomSource(uint64_t seed);
    virtual ~CRandomSource() = default;

    virtual uint32_t Next32();
    // Uniform in 0..n-1; 0 when n < 1.
    int RandomInt(int n);

    // One generator per thread, seeded once from the system.
    static CRandomSource& ThreadDefault();

private:
    uint64_t m_state[4];
};
