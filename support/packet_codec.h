#pragma once

#include <cstddef>

#include "support/aes_layer.h"
#include "support/net_limits.h"
#include "support/zlib_layer.h"

class CByteBuffer;

// Turns a serialised message into an encoded message and back: an inner
// compression layer wrapped in an outer cipher layer, each a LayerHeader, a
// 32-bit length and the layer's data. Decoding follows the flags of the
// received headers, not the codec's own; the key serves both directions.
// Made on the stack, one per message; the key is not owned.
class CPacketCodec
{
public:
    CPacketCodec(const unsigned char* key, int keyBits, int cipherFlags, int compressionFlags,
                 std::size_t maxMessage = NET_DEFAULT_MAX_MESSAGE);
    virtual ~CPacketCodec() = default;

    // CODEC_ENCODE or CODEC_DECODE, in place; 1 when both layers succeeded.
    virtual int Transform(CByteBuffer& buffer, int direction);
    virtual int SetParams(const unsigned char* key, int keyBits, int cipherFlags, int compressionFlags);
    virtual int CompressLayer(CByteBuffer& buffer, int direction);
    virtual int CipherLayer(CByteBuffer& buffer, int direction);

    // Runs a file through the cipher layer: encoding writes each block of the
    // source as one whole layer (header, length, data), so that decoding can
    // read the layers back one by one and restore the source exactly.
    virtual int TransformFile(const char* sourcePath, const char* targetPath, int blockSize, int direction);

private:
    const unsigned char* m_key;
    int m_keyBits;
    int m_cipherFlags;
    int m_compressionFlags;
    std::size_t m_maxMessage;   // no layer inflates beyond it
    CZlibLayer m_zlib;
    CAesLayer m_aes;
};
