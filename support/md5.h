#pragma once

#include <cstddef>
#include <cstdint>

// MD5 of RFC 1321, in the library's calling convention: the context lives on
// the caller's stack and Md5Final leaves the digest in it.
struct Md5Context
{
    std::uint32_t bitCount[2];   // low word first
    std::uint32_t state[4];
    unsigned char buffer[64];
    unsigned char digest[16];
};

// initialState: four words to start from, or null for RFC 1321's.
void Md5Init(Md5Context* context, const std::uint32_t* initialState = nullptr);
void Md5Update(Md5Context* context, const void* data, std::size_t length);
void Md5Final(Md5Context* context);
void Md5Transform(std::uint32_t state[4], const unsigned char block[64]);
