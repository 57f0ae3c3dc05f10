/*
 * Turns the settings text for the packet key into its bytes, two hexadecimal digits for each, and
 * hands them over only once all of them have been read.
 */
#include "framework/net/common/packet_key.h"

namespace
{
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}  // namespace

bool ParsePacketKey(const std::string& text, unsigned char* out)
{
    // Only the ends are trimmed: a blank between digits counts toward the length, and HexValue
    // then refuses it.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    if (first == std::string::npos || last - first + 1 != 2 * PACKET_KEY_BYTES)
        return false;
    unsigned char key[PACKET_KEY_BYTES];
    for (std::size_t i = 0; i < PACKET_KEY_BYTES; ++i)
    {
        const int high = HexValue(text[first + 2 * i]);
        const int low = HexValue(text[first + 2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        // The first digit is the high half: "1f" gives 1 * 16 + 15 = 31.
        key[i] = static_cast<unsigned char>(high * 16 + low);
    }
    for (std::size_t i = 0; i < PACKET_KEY_BYTES; ++i)
        out[i] = key[i];
    return true;
}
