/*
 * Routes a buffer to the zlib wrappers by its flags; encoding is tested first and wins when both
 * directions are set, and maxOutput bounds inflating only.
 */
#include "support/zlib_layer.h"

#include "support/codec_flags.h"
#include "support/zlib_wrappers.h"

int CZlibLayer::Transform(const unsigned char* data, int length, unsigned char** output, int* outputLength,
                          int flags, std::size_t maxOutput)
{
    if (!(flags & CODEC_ZLIB))
        return 0;
    if (flags & CODEC_ENCODE)
        return ZlibCompress(data, length, output, outputLength);
    if (flags & CODEC_DECODE)
        return ZlibUncompress(data, length, output, outputLength, maxOutput);
    return 0;
}
