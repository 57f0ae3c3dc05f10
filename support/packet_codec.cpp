/*
 * Wraps a buffer in a compression layer and then a cipher layer, and takes them off in reverse
 * order, in place. Each layer puts a header and a 32-bit length before its data; the header's size
 * is the size before the layer was applied, and flags of 0 mark data stored unchanged.
 * TransformFile uses the cipher layer alone, one layer per block. A failed step returns 0 and may
 * already have changed the buffer, so its content is of no use then.
 */
#include "support/packet_codec.h"

#include <climits>
#include <cstdio>
#include <memory>
#include <vector>

#include "support/byte_buffer.h"
#include "support/codec_flags.h"
#include "support/layer_header.h"
#include "support/le_int32.h"

// Only the key's pointer is stored, so its bytes must stay valid and unchanged while the codec is
// in use.
CPacketCodec::CPacketCodec(const unsigned char* key, int keyBits, int cipherFlags, int compressionFlags,
                           std::size_t maxMessage)
    : m_key(key), m_keyBits(keyBits), m_cipherFlags(cipherFlags), m_compressionFlags(compressionFlags),
      m_maxMessage(maxMessage)
{
}

// Replaces everything but m_maxMessage, which stays as the constructor set it.
int CPacketCodec::SetParams(const unsigned char* key, int keyBits, int cipherFlags, int compressionFlags)
{
    m_key = key;
    m_keyBits = keyBits;
    m_cipherFlags = cipherFlags;
    m_compressionFlags = compressionFlags;
    return 1;
}

int CPacketCodec::Transform(CByteBuffer& buffer, int direction)
{
    // Compression has to come first, since enciphered data hardly compresses. The second layer is
    // skipped when the first fails.
    if (direction == CODEC_ENCODE)
        return CompressLayer(buffer, CODEC_ENCODE) && CipherLayer(buffer, CODEC_ENCODE) ? 1 : 0;
    if (direction == CODEC_DECODE)
        return CipherLayer(buffer, CODEC_DECODE) && CompressLayer(buffer, CODEC_DECODE) ? 1 : 0;
    return 0;
}

static void PutLayerPrefix(unsigned char* out, int flags, int size, int length)
{
    LayerHeader header;
    header.flags = flags;
    header.size = size;
    WriteLayerHeader(out, header);
    PutInt32LE(out + LAYER_HEADER_SIZE, length);
}

// The buffer becomes header, length and the given data.
static void Rebuild(CByteBuffer& buffer, int flags, int size, const unsigned char* data, int length)
{
    unsigned char prefix[LAYER_PREFIX_SIZE];
    PutLayerPrefix(prefix, flags, size, length);
    // The buffer is emptied before data is appended, so data must not point into it; the callers
    // pass separate arrays.
    buffer.Clear();
    buffer.Reserve(LAYER_PREFIX_SIZE + static_cast<std::size_t>(length));
    buffer.Append(prefix, sizeof(prefix));
    buffer.Append(data, static_cast<std::size_t>(length));
}

static void PrependOffLayer(CByteBuffer& buffer, int size)
{
    unsigned char prefix[LAYER_PREFIX_SIZE];
    // The data is unchanged, so its size and its length are the same number.
    PutLayerPrefix(prefix, 0, size, size);
    buffer.Prepend(prefix, sizeof(prefix));
}

// Reads a layer's header and length; false when the buffer cannot hold them.
static bool TakeLayerPrefix(CByteBuffer& buffer, LayerHeader& header, std::int32_t& length)
{
    if (buffer.GetSize() < static_cast<std::size_t>(LAYER_PREFIX_SIZE))
        return false;
    header = ReadLayerHeader(buffer.GetData());
    length = GetInt32LE(buffer.GetData(LAYER_HEADER_SIZE));
    // With the prefix gone the buffer holds just the layer's data, which lets the callers compare
    // its size with length.
    buffer.RemoveFront(LAYER_PREFIX_SIZE);
    return true;
}

int CPacketCodec::CompressLayer(CByteBuffer& buffer, int direction)
{
    if (direction == CODEC_ENCODE)
    {
        // Keeps the conversion to int in range, with room left for the prefixes of both layers.
        if (buffer.GetSize() > static_cast<std::size_t>(INT_MAX - 2 * LAYER_PREFIX_SIZE - 16))
            return 0;
        const int size = static_cast<int>(buffer.GetSize());
        unsigned char* packed = nullptr;
        int packedLength = 0;
        if (m_compressionFlags &&
            m_zlib.Transform(buffer.GetData(), size, &packed, &packedLength, m_compressionFlags | CODEC_ENCODE))
        {
            // Frees the packed array on return, after Rebuild has used it.
            std::unique_ptr<unsigned char[]> owner(packed);
            Rebuild(buffer, m_compressionFlags, size, packed, packedLength);
            return 1;
        }
        // Compression that gives nothing is no error: the bytes go as they are.
        PrependOffLayer(buffer, size);
        return 1;
    }
    if (direction != CODEC_DECODE)
        return 0;

    LayerHeader header;
    std::int32_t length = 0;
    if (!TakeLayerPrefix(buffer, header, length))
        return 0;
    // Data stored unchanged needs nothing more than the removal of its prefix.
    if (header.flags == 0)
        return 1;
    // An exact match is required because the layer fills the whole buffer: bytes missing or left
    // over both mean a damaged message.
    if (length < 0 || static_cast<std::size_t>(length) != buffer.GetSize())
        return 0;
    // The declared size bounds the inflate, and must be met exactly.
    if (header.size <= 0 || static_cast<std::size_t>(header.size) > m_maxMessage)
        return 0;
    unsigned char* plain = nullptr;
    int plainLength = 0;
    if (!m_zlib.Transform(buffer.GetData(), length, &plain, &plainLength, header.flags | CODEC_DECODE,
                          static_cast<std::size_t>(header.size)))
        return 0;
    std::unique_ptr<unsigned char[]> owner(plain);
    if (plainLength != header.size)
        return 0;
    buffer.Clear();
    buffer.Append(plain, static_cast<std::size_t>(plainLength));
    return 1;
}

int CPacketCodec::CipherLayer(CByteBuffer& buffer, int direction)
{
    if (direction == CODEC_ENCODE)
    {
        if (buffer.GetSize() > static_cast<std::size_t>(INT_MAX - LAYER_PREFIX_SIZE - 16))
            return 0;
        const int size = static_cast<int>(buffer.GetSize());
        if (m_cipherFlags == 0)
        {
            PrependOffLayer(buffer, size);
            return 1;
        }
        int sealedLength = 0;
        // The first call has no output array and serves to get the length, which sizes the array
        // for the second.
        if (!m_key ||
            !m_aes.Transform(m_key, m_keyBits, buffer.GetData(), size, nullptr, &sealedLength,
                             m_cipherFlags | CODEC_ENCODE))
            return 0;
        std::unique_ptr<unsigned char[]> sealed(new unsigned char[static_cast<std::size_t>(sealedLength)]);
        if (!m_aes.Transform(m_key, m_keyBits, buffer.GetData(), size, sealed.get(), &sealedLength,
                             m_cipherFlags | CODEC_ENCODE))
            return 0;
        // size is the plain length; decoding needs it to cut off whatever the cipher added at the
        // end.
        Rebuild(buffer, m_cipherFlags, size, sealed.get(), sealedLength);
        return 1;
    }
    if (direction != CODEC_DECODE)
        return 0;

    LayerHeader header;
    std::int32_t length = 0;
    if (!TakeLayerPrefix(buffer, header, length))
        return 0;
    if (header.flags == 0)
        return 1;
    if (length < 0 || static_cast<std::size_t>(length) != buffer.GetSize())
        return 0;
    // The plain data cannot be longer than the enciphered data: with a length of 32, a size of 20
    // passes and 33 is refused.
    if (header.size < 0 || header.size > length || !m_key)
        return 0;
    int openedLength = 0;
    if (!m_aes.Transform(m_key, m_keyBits, buffer.GetData(), length, nullptr, &openedLength,
                         header.flags | CODEC_DECODE))
        return 0;
    std::unique_ptr<unsigned char[]> opened(new unsigned char[static_cast<std::size_t>(openedLength)]);
    if (!m_aes.Transform(m_key, m_keyBits, buffer.GetData(), length, opened.get(), &openedLength,
                         header.flags | CODEC_DECODE))
        return 0;
    buffer.Clear();
    // Keeps the plain length only: if 32 bytes were opened and size is 20, the last 12 are
    // dropped.
    buffer.Append(opened.get(), static_cast<std::size_t>(header.size));
    return 1;
}

static bool WriteBuffer(std::FILE* file, const CByteBuffer& buffer)
{
    const std::size_t n = buffer.GetSize();
    // An empty buffer counts as written.
    return n == 0 || std::fwrite(buffer.GetData(), 1, n, file) == n;
}

// The target is created before any block is processed, so a return of 0 can leave a partly written
// file behind.
int CPacketCodec::TransformFile(const char* sourcePath, const char* targetPath, int blockSize, int direction)
{
    if (!sourcePath || !targetPath || (direction != CODEC_ENCODE && direction != CODEC_DECODE))
        return 0;
    // Decoding ignores blockSize and takes each block's length from the layer itself.
    if (direction == CODEC_ENCODE && (blockSize <= 0 || static_cast<std::size_t>(blockSize) > m_maxMessage))
        return 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> source(std::fopen(sourcePath, "rb"), &std::fclose);
    if (!source)
        return 0;
    // Opened after the source because "wb" empties the file: when the source cannot be opened, an
    // existing target keeps its content.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> target(std::fopen(targetPath, "wb"), &std::fclose);
    if (!target)
        return 0;

    CByteBuffer buffer;
    std::vector<unsigned char> block;
    for (;;)
    {
        if (direction == CODEC_ENCODE)
        {
            block.resize(static_cast<std::size_t>(blockSize));
            const std::size_t got = std::fread(block.data(), 1, block.size(), source.get());
            // Zero bytes can mean the end of the file or a read error; the ferror test after the
            // loop tells them apart.
            if (got == 0)
                break;
            buffer.Clear();
            // got may be less than blockSize at the end: 2500 bytes in blocks of 1000 become
            // layers of 1000, 1000 and 500.
            buffer.Append(block.data(), got);
        }
        else
        {
            unsigned char prefix[LAYER_PREFIX_SIZE];
            const std::size_t got = std::fread(prefix, 1, sizeof(prefix), source.get());
            if (got == 0)
                break;
            // The file may end between two layers but not inside a prefix.
            if (got != sizeof(prefix))
                return 0;
            // The layer's length is read from the file: bound it before allocating.
            const std::int32_t length = GetInt32LE(prefix + LAYER_HEADER_SIZE);
            if (length < 0 || static_cast<std::size_t>(length) > m_maxMessage)
                return 0;
            block.resize(static_cast<std::size_t>(length));
            if (std::fread(block.data(), 1, block.size(), source.get()) != block.size())
                return 0;
            buffer.Clear();
            // CipherLayer expects the prefix and the data in one buffer, so the two reads are
            // joined again.
            buffer.Append(prefix, sizeof(prefix));
            buffer.Append(block.data(), block.size());
        }
        if (!CipherLayer(buffer, direction) || !WriteBuffer(target.get(), buffer))
            return 0;
    }
    if (std::ferror(source.get()))
        return 0;
    // release() keeps the unique_ptr from closing the file a second time. The result of fclose
    // counts because buffered bytes may not be written until then, and that write can fail.
    return std::fclose(target.release()) == 0 ? 1 : 0;
}
