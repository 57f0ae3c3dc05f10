/*
 * Steps through the text by whole characters, copies the bytes counted and zeroes the rest.
 */
#include "records/bounded_text.h"

#include <cstring>

void CopyTextField(char* field, size_t size, const char* text)
{
    if (!field || size == 0)
        return;
    size_t n = 0;
    if (text)
    {
        while (text[n] && n < size - 1)
        {
            const unsigned char c = static_cast<unsigned char>(text[n]);
            const bool lead = c >= 0x81 && c <= 0xFE && text[n + 1];
            // With size 4, "ab" and a double-byte character stop at n = 2, as 2 + 2 > 3.
            if (lead && n + 2 > size - 1)
                break;
            n += lead ? 2 : 1;
        }
        std::memcpy(field, text, n);
    }
    std::memset(field + n, 0, size - n);
}
