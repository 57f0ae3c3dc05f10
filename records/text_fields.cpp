/*
 * Cuts and shifts text inside the caller's buffer without allocating, so the buffer must be
 * writable and outlive the field pointers.
 */
#include "records/text_fields.h"

#include <cstring>

char* TrimSpaces(char* text)
{
    if (!text)
        return text;
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = 0;
    size_t lead = 0;
    while (lead < n && text[lead] == ' ')
        ++lead;
    // The + 1 carries the terminator along; the ranges overlap, hence memmove.
    if (lead > 0)
        std::memmove(text, text + lead, n - lead + 1);
    return text;
}

int SplitFields(char* text, char** fields, int max, char** rest)
{
    if (!text)
        return 0;
    if (rest)
        *rest = nullptr;
    if (max < 1 || !fields)
    {
        if (rest)
            *rest = text;
        return 0;
    }
    int count = 0;
    char* p = text;
    for (;;)
    {
        fields[count++] = p;
        char* bar = std::strchr(p, '|');
        if (!bar)
            return count;
        *bar = 0;
        // The bar is already cut here: "a|b|c" with max 2 gives a, b and rest "c".
        if (count == max)
        {
            if (rest)
                *rest = bar + 1;
            return count;
        }
        p = bar + 1;
    }
}
