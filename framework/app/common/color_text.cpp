/*
 * Turns a skin colour text into a COLORREF by reading one number, stepping past the next blank and
 * reading again.
 */
#include "framework/app/common/color_text.h"

#include <cstring>
#include <string>
#include <vector>

#include "framework/app/common/decimal_text.h"
#include "records/text_fields.h"

namespace
{
// Moves to the text behind the first blank, trimmed; stays when there is none.
char* NextPart(char* text)
{
    char* blank = std::strchr(text, ' ');
    return blank ? TrimSpaces(blank + 1) : text;
}
}

uint32_t ParseColor(const char* text, uint32_t defaultColour)
{
    if (!text || !*text)
        return defaultColour;
    // TrimSpaces may write to the text, so the parts are read from a copy.
    std::vector<char> copy(text, text + std::strlen(text) + 1);
    char* part = copy.data();
    const uint32_t red = static_cast<uint32_t>(ParseDecimal(part)) & 0xFF;
    part = NextPart(part);
    const uint32_t green = static_cast<uint32_t>(ParseDecimal(part)) & 0xFF;
    part = NextPart(part);
    const uint32_t blue = static_cast<uint32_t>(ParseDecimal(part)) & 0xFF;
    // "10 20 30" gives 10 + 20 * 256 + 30 * 65536 = 1971210. "10 20" has no third part, so blue is
    // 20 again; a part of 300 becomes 44.
    return red | (green << 8) | (blue << 16);
}
