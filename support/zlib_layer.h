#pragma once

#include <cstddef>

#include "support/net_limits.h"

// The compression layer's transform: CODEC_ZLIB with CODEC_ENCODE compresses,
// with CODEC_DECODE inflates at most maxOutput bytes; any other flags give 0.
// On success *output is a new[] block the caller frees.
class CZlibLayer
{
public:
    virtual ~CZlibLayer() = default;
    virtual int Transform(const unsigned char* data, int length, unsigned char** output, int* outputLength,
                          int flags, std::size_t maxOutput = NET_DEFAULT_MAX_MESSAGE);
};
