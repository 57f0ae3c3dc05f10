// The round trip of a fixed-size record: what the reader accepts, the
// writer writes, and the reader takes that back to the same bytes.
#pragma once

#include <cstring>

#include "fuzz/targets/fuzz_bytes.h"

template <typename Record, typename Read, typename Write>
void CheckRecordRoundTrip(const std::vector<unsigned char>& body, std::size_t recordSize, Read read, Write write)
{
    Record record;
    std::string error;
    if (!read(body.empty() ? nullptr : body.data(), body.size(), &record, &error))
        return;
    std::vector<unsigned char> first(recordSize);
    write(first.data(), record);
    Record again;
    FUZZ_CHECK(read(first.data(), first.size(), &again, &error));
    std::vector<unsigned char> second(recordSize);
    write(second.data(), again);
    FUZZ_CHECK(first == second);
}

// The same for records of any length, whose writer returns the bytes.
template <typename Record, typename Read, typename Write>
void CheckListRoundTrip(const std::vector<unsigned char>& body, Read read, Write write)
{
    Record record;
    std::string error;
    if (!read(body.empty() ? nullptr : body.data(), body.size(), &record, &error))
        return;
    const std::vector<unsigned char> first = write(record);
    Record again;
    FUZZ_CHECK(read(first.data(), first.size(), &again, &error));
    FUZZ_CHECK(write(again) == first);
}
