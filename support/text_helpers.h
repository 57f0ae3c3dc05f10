#pragma once
// Bounded text copy and bytes as hexadecimal text.

// length -1 copies the whole text with its terminator; otherwise at most
// length characters, the rest padded with zeros (a longer source leaves the
// destination without terminator). Nothing when either pointer is null.
void CopyString(char* destination, const char* source, int length);

// Appends two lower-case hexadecimal digits per byte to text, which must have
// room for 2 * count more characters. Nothing for a count of 0 or below.
void BytesToHex(const unsigned char* bytes, int count, char* text);
