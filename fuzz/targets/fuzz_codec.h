// The codec settings a fuzz case or a seed picks with one byte: cipher,
// compression and a chunk size from one byte up.
#pragma once

#include "fuzz/targets/fuzz_bytes.h"
#include "support/codec_flags.h"
#include "support/message_packets.h"

inline CodecParams FuzzCodec(bool cipher, bool compress, int maxChunk)
{
    CodecParams codec;
    codec.key = FuzzKey();
    codec.keyBits = 128;
    codec.cipherFlags = cipher ? CODEC_AES : 0;
    codec.compressionFlags = compress ? CODEC_ZLIB : 0;
    codec.maxChunk = maxChunk;
    return codec;
}

inline CodecParams FuzzCodec(std::uint8_t choice)
{
    return FuzzCodec((choice & 1) != 0, (choice & 2) != 0, (choice & 4) ? 4000 : 1 + (choice >> 3) * 16);
}
