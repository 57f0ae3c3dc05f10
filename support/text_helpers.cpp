/*
 * Copies C strings with an optional limit and appends bytes to a string as hexadecimal digits.
 */
#include "support/text_helpers.h"

#include <cstring>

void CopyString(char* destination, const char* source, int length)
{
    if (!destination || !source)
        return;
    if (length == -1)
        std::strcpy(destination, source);
    else if (length > 0)
        std::strncpy(destination, source, static_cast<size_t>(length));
}

void BytesToHex(const unsigned char* bytes, int count, char* text)
{
    if (!bytes || !text || count <= 0)
        return;
    static const char kDigits[] = "0123456789abcdef";
    // Writing starts at the present terminator, so text must already be a terminated string: ab
    // and the byte 0x1F give ab1f.
    char* out = text + std::strlen(text);
    for (int i = 0; i < count; ++i)
    {
        *out++ = kDigits[bytes[i] >> 4];
        *out++ = kDigits[bytes[i] & 0xF];
    }
    *out = '\0';
}
