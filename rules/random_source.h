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

// Writes a new id of HEX_ID_LENGTH hexadecimal digits into an empty id from
// the source's bytes (1); an id that holds text is left as it is (0).
int MakeRandomHexId(char* id, CRandomSource& random);
