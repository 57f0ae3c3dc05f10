#pragma once

#include "support/codec_flags.h"

// The cipher layer of the codec: zero-padded AES in ECB mode over a whole
// buffer. The output is always the input length rounded down to 16, plus 16:
// a short last block is zero-filled, and a whole-block input gains a block of
// enciphered zeros; the receiver keeps the plain length it knows.
class CAesLayer
{
public:
    virtual ~CAesLayer() = default;

    // flags: CODEC_AES with CODEC_ENCODE or CODEC_DECODE. Without an output only
    // the output length is set. 0 for other flags, a refused key or a bad length.
    virtual int Transform(const unsigned char* key, int keyBits, const unsigned char* input,
                          int inputLength, unsigned char* output, int* outputLength, int flags);
};
