#pragma once
#include <cstddef>

// Copies text into a field of size bytes, always terminated, cut before a
// double-byte character (code page 936) that would not fit whole.
void CopyTextField(char* field, size_t size, const char* text);
