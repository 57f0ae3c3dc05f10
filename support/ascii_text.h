// ASCII case folding for protocol texts (schemes, hosts, content types):
// bytes above 0x7F (GB2312 halves) are never changed.
#pragma once

#include <cstring>
#include <string>

inline char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

inline bool HasPrefixNoCase(const std::string& text, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    if (text.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (AsciiLower(text[i]) != AsciiLower(prefix[i]))
            return false;
    return true;
}
