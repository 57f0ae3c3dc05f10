/*
 * Converts a LayerHeader to and from four consecutive little-endian words.
 */
#include "support/layer_header.h"

#include "support/le_int32.h"

// Both functions use fixed offsets 0 to 12, so a change of size or field order must be made in
// both.
static_assert(LAYER_HEADER_SIZE == 4 * 4, "LayerHeader is four words");

void WriteLayerHeader(unsigned char* out, const LayerHeader& header)
{
    PutInt32LE(out, header.flags);
    PutInt32LE(out + 4, header.size);
    PutInt32LE(out + 8, header.reserved8);
    PutInt32LE(out + 12, header.reserved12);
}

LayerHeader ReadLayerHeader(const unsigned char* in)
{
    LayerHeader header;
    header.flags = GetInt32LE(in);
    header.size = GetInt32LE(in + 4);
    header.reserved8 = GetInt32LE(in + 8);
    header.reserved12 = GetInt32LE(in + 12);
    return header;
}
