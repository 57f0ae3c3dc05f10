#pragma once

#include <cstdint>

// Header of one layer of an encoded message; the layer's 32-bit data length
// follows it.
struct LayerHeader
{
    std::int32_t flags = 0;   // 0: layer off; else CODEC_AES or CODEC_ZLIB
    std::int32_t size = 0;    // inner bytes before this layer's transform
    std::int32_t reserved8 = 0;
    std::int32_t reserved12 = 0;
};

const int LAYER_HEADER_SIZE = 16;
const int LAYER_PREFIX_SIZE = LAYER_HEADER_SIZE + 4;   // header and data length

void WriteLayerHeader(unsigned char* out, const LayerHeader& header);
LayerHeader ReadLayerHeader(const unsigned char* in);
