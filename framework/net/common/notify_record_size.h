#pragma once
// How long the record of each framework notification is, as the handlers and
// the panes read it. The dispatcher zero-fills a shorter body to this size,
// since the bytes a body lacks count as zeros; a record with a count grows
// with it, and a count out of range gives only the head (the reader then
// refuses the count).
#include <cstddef>

// 0 for an id without a record of its own.
std::size_t NotifyRecordSize(int id, const unsigned char* body, std::size_t size);

// The 32-bit word at offset, 0 where the body ends before it.
int NotifyWordOrZero(const unsigned char* body, std::size_t size, std::size_t offset);

// head + count records of recordSize when 0 <= count <= maxCount, else head.
std::size_t CountedRecordSize(std::size_t head, int count, int maxCount, std::size_t recordSize);
