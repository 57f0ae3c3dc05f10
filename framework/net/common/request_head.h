#pragma once

#include <cstddef>
#include <cstdint>

// The four words that begin most request records.
struct RequestHead
{
    std::int32_t userId = 0;
    std::int32_t roomId = 0;
    std::int32_t tableNo = 0;
    std::int32_t chairNo = 0;
};

const std::size_t REQUEST_HEAD_SIZE = 16;
// The record of every request that names no other: the head and 16 zero bytes.
const std::size_t HEAD_RECORD_SIZE = 32;

void WriteRequestHead(unsigned char* out, const RequestHead& head);
RequestHead ReadRequestHead(const unsigned char* in);

// Fills HEAD_RECORD_SIZE bytes.
void WriteHeadRecord(unsigned char* out, const RequestHead& head);
