/*
 * Converts IPv4 addresses between dotted text and a network-order word. Parsing reads one to four
 * numbers, checks their ranges, combines them into a value with the first part highest, and lays
 * that out as bytes. Copying bytes in both directions makes the result independent of the host's
 * byte order.
 */
#include "support/ip_text.h"

#include <cstdio>
#include <cstring>

namespace
{
uint32_t FromBytes(const unsigned char bytes[4])
{
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

// One part of the address: answers false on no digits, a bad digit or a
// value beyond 32 bits.
bool ParsePart(const char*& p, uint32_t& value)
{
    unsigned base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
    {
        base = 16;
        p += 2;
    }
    else if (p[0] == '0')
    {
        // The leading zero is not skipped, so it counts as a digit and a plain "0" is valid. A
        // bare "0x" has no digits and fails.
        base = 8;
    }
    uint64_t v = 0;
    int digits = 0;
    for (;; ++p, ++digits)
    {
        unsigned d;
        const char c = *p;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            break;
        // An 8 or 9 in an octal part is an error, not the part's end.
        if (d >= base)
            return false;
        v = v * base + d;
        // Tested after each digit, so v stays small enough that the next multiplication cannot
        // overflow 64 bits.
        if (v > 0xFFFFFFFFu)
            return false;
    }
    value = static_cast<uint32_t>(v);
    return digits > 0;
}
}  // namespace

int IpToString(uint32_t address, char* text)
{
    if (!text)
        return 0;
    unsigned char b[4];
    std::memcpy(b, &address, 4);
    std::snprintf(text, 16, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
    return 1;
}

int ParseIpAddress(const char* text, uint32_t* address)
{
    if (!text || !address || std::strlen(text) > 31)
        return 0;
    uint32_t parts[4];
    int count = 0;
    const char* p = text;
    for (;;)
    {
        // The count is tested first, so a fifth part is refused before parts[4] could be written.
        if (count == 4 || !ParsePart(p, parts[count]))
            return 0;
        ++count;
        if (*p == '\0')
            break;
        if (*p != '.')
            return 0;
        ++p;
    }
    // The last part fills the bytes the earlier ones leave.
    for (int i = 0; i < count - 1; ++i)
    {
        if (parts[i] > 0xFF)
            return 0;
    }
    // With two parts the last may reach 0xFFFFFF, with four 0xFF. "10.1" becomes 10 << 24 | 1,
    // which is 10.0.0.1.
    const uint32_t lastLimit = 0xFFFFFFFFu >> (8 * (count - 1));
    if (parts[count - 1] > lastLimit)
        return 0;
    uint32_t host = parts[count - 1];
    for (int i = 0; i < count - 1; ++i)
        host |= parts[i] << (24 - 8 * i);
    if (host == 0xFFFFFFFFu)
        return 0;
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(host >> 24), static_cast<unsigned char>(host >> 16),
        static_cast<unsigned char>(host >> 8), static_cast<unsigned char>(host)};
    *address = FromBytes(bytes);
    return 1;
}
