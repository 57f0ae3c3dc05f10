/*
 * Converts blocks between plain and enciphered form with AES-128 under the hall key, and parses
 * that key from its text.
 */
#include "framework/app/common/hall_cipher.h"

#include <climits>
#include <cstring>

#include "framework/net/common/packet_key.h"
#include "support/aes_layer.h"

// ParseHallKey hands its buffer to the packet key parser, so the two lengths must agree.
static_assert(HALL_KEY_BYTES == PACKET_KEY_BYTES, "both keys are written as 32 hexadecimal digits");

bool ParseHallKey(const std::string& text, unsigned char* out)
{
    return ParsePacketKey(text, out);
}

size_t HallCipherSize(size_t plainSize)
{
    // Always adds at least one byte: 0 gives 16, 20 gives 32, and 16 gives 32.
    return plainSize - plainSize % 16 + 16;
}

bool DecipherHallData(const unsigned char* key, const unsigned char* block, size_t size,
                      std::vector<unsigned char>* out)
{
    // Only whole 16-byte blocks are deciphered. For size 40 that is 32 bytes, and the last 8 of
    // the result are zeros.
    const size_t whole = size - size % 16;
    if (whole > size_t(INT_MAX - 16))
        return false;
    std::vector<unsigned char> plain(whole + 16);
    int length = 0;
    CAesLayer aes;
    if (!aes.Transform(key, 128, block, static_cast<int>(whole), plain.data(), &length,
                       CODEC_AES | CODEC_DECODE))
        return false;
    // The partial block's bytes stay zero: they never decipher alone.
    std::memset(plain.data() + whole, 0, 16);
    plain.resize(size);
    // Swapped in at the end, so a failure leaves out unchanged.
    out->swap(plain);
    return true;
}

std::vector<unsigned char> EncipherHallData(const unsigned char* key, const unsigned char* plain, size_t size)
{
    std::vector<unsigned char> block(HallCipherSize(size));
    int length = 0;
    CAesLayer aes;
    if (size > size_t(INT_MAX - 16) ||
        !aes.Transform(key, 128, plain, static_cast<int>(size), block.data(), &length, CODEC_AES | CODEC_ENCODE))
        block.clear();
    // Empty means failure, since even empty input enciphers to 16 bytes.
    return block;
}
