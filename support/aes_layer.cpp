/*
 * Runs a whole buffer through AES in one call, with a cipher keyed afresh each time, so nothing is
 * kept between calls. Flags, lengths and key are checked first, then the output length is
 * reported, and data is written only when an output buffer is given.
 */
#include "support/aes_layer.h"

#include "support/aes_cipher.h"

#include <climits>
#include <cstring>

int CAesLayer::Transform(const unsigned char* key, int keyBits, const unsigned char* input,
                         int inputLength, unsigned char* output, int* outputLength, int flags)
{
    if (!(flags & CODEC_AES) || !outputLength)
        return 0;
    // Encoding wins if both direction flags are set.
    const bool encode = (flags & CODEC_ENCODE) != 0;
    if (!encode && !(flags & CODEC_DECODE))
        return 0;
    // The upper bound keeps whole + 16 within an int.
    if (inputLength < 0 || inputLength > INT_MAX - 16 || (inputLength > 0 && !input))
        return 0;
    CAesCipher cipher;
    // The key is checked even for a length query; a refused one leaves *outputLength untouched.
    if (!cipher.SetKey(key, keyBits))
        return 0;
    // 20 input bytes give whole = 16 and an output of 32; 16 bytes also give 32, and 0 bytes give
    // 16.
    const int whole = inputLength - inputLength % 16;
    *outputLength = whole + 16;
    if (!output)
        return 1;

    // The last block: the zero-filled tail, or 16 zeros when nothing is left.
    unsigned char tail[16] = {};
    if (inputLength > whole)
        std::memcpy(tail, input + whole, size_t(inputLength - whole));
    if (encode)
    {
        cipher.EncryptBlocks(input, output, size_t(whole / 16));
        cipher.EncryptBlock(tail, output + whole);
    }
    else
    {
        cipher.DecryptBlocks(input, output, size_t(whole / 16));
        if (inputLength > whole)
            cipher.DecryptBlock(tail, output + whole);
        else
            std::memset(output + whole, 0, 16);
    }
    return 1;
}
