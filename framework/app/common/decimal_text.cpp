/*
 * Reads a leading decimal number and clamps it to 32 bits instead of wrapping.
 */
#include "framework/app/common/decimal_text.h"

#include <limits>

int32_t ParseDecimal(const char* text)
{
    if (!text)
        return 0;
    while (*text == ' ' || *text == '\t')
        text++;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    int64_t value = 0;
    // One above the largest int32_t, so that -2147483648 can still be reached. Clamping after each
    // digit also keeps value from overflowing, however many digits follow.
    const int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    for (; *text >= '0' && *text <= '9'; text++)
    {
        value = value * 10 + (*text - '0');
        if (value > limit)
            value = limit;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max())
        value = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}
