/*
 * Accepts an address only after a scheme match, a host check and a scan of all its characters.
 */
#include "framework/app/common/web_address.h"

#include <cstring>
#include <initializer_list>

namespace
{
size_t SchemeLength(const char* url)
{
    for (const char* scheme : {"http://", "https://"})
    {
        const size_t n = std::strlen(scheme);
        size_t i = 0;
        // Setting bit 0x20 lowers letters and keeps ':' and '/'; a control character folded onto
        // one of these is refused by the later scan.
        while (i < n && url[i] && (url[i] | 0x20) == scheme[i])
            ++i;
        if (i == n)
            return n;
    }
    return 0;
}
}

bool IsWebAddress(const char* url)
{
    if (!url)
        return false;
    const size_t scheme = SchemeLength(url);
    if (scheme == 0)
        return false;
    const char* host = url + scheme;
    if (*host == '\0' || *host == '/')
        return false;
    for (const char* p = url; *p; ++p)
    {
        // As signed char, bytes above 0x7F would be negative and count as blanks.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c <= 0x20 || c == 0x7F || c == '"')
            return false;
    }
    return true;
}
