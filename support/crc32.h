#pragma once

#include <cstddef>
#include <cstdint>

// CRC-32 of ISO-HDLC (the CRC of zlib and PKZIP): reflected polynomial
// 0x04C11DB7, initial value and final exclusive-or 0xFFFFFFFF.

const int CRC32_TABLE_SIZE = 256;

std::uint32_t ReflectBits(std::uint32_t value, int n);
void Crc32BuildTable(std::uint32_t table[CRC32_TABLE_SIZE]);

// Byte by byte with the caller's table.
void Crc32Update(const std::uint32_t* table, const void* data, std::size_t length, std::uint32_t* state);

// The whole CRC of a buffer with the process's tables, which are built once;
// no data or length 0 gives 0.
std::uint32_t Crc32Compute(const void* data, std::size_t length);

// Continues a finished CRC over more bytes: Crc32Extend(Crc32Compute(a), b)
// is the CRC of a followed by b.
std::uint32_t Crc32Extend(std::uint32_t crc, const void* data, std::size_t length);
