// A sequence of notifications for one table: each is an id choice byte, a
// 16-bit body length and the body, so that a run also covers what an
// earlier notification left in the tables.
#pragma once

#include "fuzz/targets/fuzz_bytes.h"

struct FuzzNotification
{
    std::uint8_t choice = 0;
    std::vector<unsigned char> body;
};

inline bool NextNotification(CFuzzBytes& in, FuzzNotification* out)
{
    if (in.Left() == 0)
        return false;
    out->choice = in.Byte();
    const std::size_t length = in.Byte() | std::size_t(in.Byte()) << 8;
    out->body = in.Take(length);
    return true;
}
