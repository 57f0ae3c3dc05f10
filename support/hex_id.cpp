/*
 * Turns bytes from the caller's random source into a fixed-length id.
 */
#include "support/hex_id.h"

#include <cstring>

#include "support/text_helpers.h"

int MakeHexId(char* id, RandomSource source)
{
    if (!id || id[0] != '\0' || !source)
        return 0;
    unsigned char bytes[32];
    if (!source(bytes, sizeof bytes))
        return 0;
    char hex[2 * sizeof bytes + 1] = "";
    BytesToHex(bytes, sizeof bytes, hex);
    // The 32 bytes give 64 digits; the first 30 are kept.
    std::memcpy(id, hex, HEX_ID_LENGTH);
    id[HEX_ID_LENGTH] = '\0';
    return 1;
}
