#pragma once

#include <cstddef>
#include <cstdint>

class CByteBuffer;

// The first bytes a client sends on a new connection (unless the server greets
// first): a 32-bit length and that many bytes, with no packet header.
// The framework's greeting is this text with its terminating zero.
const char GREETING_TEXT[] = "Hello! Pellowmirant.";
const int GREETING_LENGTH = sizeof(GREETING_TEXT);   // 21, the zero included

void AppendGreeting(CByteBuffer& out, const void* data, int length);

// For the receiving side: the greeting's size in all (length word included),
// 0 while incomplete, -1 when its length word is negative or above maxLength.
long ParseGreeting(const unsigned char* data, std::size_t available, int maxLength);
