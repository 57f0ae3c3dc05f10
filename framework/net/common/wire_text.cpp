/*
 * Moves texts into and out of fixed-size record fields, with GbkCutLength giving PutWireText a
 * length that ends on a whole character.
 */
#include "framework/net/common/wire_text.h"

#include <cstring>

std::size_t GbkCutLength(const char* text, std::size_t maxBytes)
{
    std::size_t n = 0;
    while (n < maxBytes && text[n] != '\0')
    {
        const unsigned char c = static_cast<unsigned char>(text[n]);
        const bool lead = c >= 0x81 && c <= 0xFE && text[n + 1] != '\0';
        const std::size_t width = lead ? 2 : 1;
        // A pair that would cross the limit is left out whole: with maxBytes 3, two double-byte
        // characters give n = 2.
        if (n + width > maxBytes)
            break;
        n += width;
    }
    return n;
}

void PutWireText(unsigned char* field, std::size_t fieldSize, const char* text)
{
    if (fieldSize == 0 || text == nullptr)
        return;
    const std::size_t n = GbkCutLength(text, fieldSize - 1);
    std::memcpy(field, text, n);
    field[n] = 0;
}

std::string GetWireText(const unsigned char* field, std::size_t fieldSize)
{
    std::size_t n = 0;
    while (n < fieldSize && field[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(field), n);
}
