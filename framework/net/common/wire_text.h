#pragma once

#include <cstddef>
#include <string>

// Texts in fixed-size record fields: zero-terminated GB2312, never longer than
// the field allows.

// The length of text cut to at most maxBytes bytes without splitting a
// double-byte character (a lead byte 0x81..0xFE takes the next byte along).
std::size_t GbkCutLength(const char* text, std::size_t maxBytes);

// Writes text into a zeroed field of fieldSize bytes: at most fieldSize - 1
// bytes of it, cut on a character boundary, and its zero.
void PutWireText(unsigned char* field, std::size_t fieldSize, const char* text);

// Reads a field up to its first zero or its end.
std::string GetWireText(const unsigned char* field, std::size_t fieldSize);
