/*
 * Round-trips data through the zlib helpers at three levels: stream to stream, heap buffer to heap
 * buffer, and the flag-driven codec layer. The successful buffer calls hand back memory that the
 * test releases with delete[]. The last test covers the small stream adapters that the first one
 * uses to read from and write to memory.
 */
#include <gtest/gtest.h>

#include "support/codec_flags.h"
#include "support/zlib_layer.h"
#include "support/zlib_streams.h"
#include "support/zlib_wrappers.h"
#include "wire_test_util.h"

TEST(ZlibWrappers, StreamIsSyncFlushedNeverFinished)
{
    std::vector<unsigned char> plain(100000);
    // Of every 251 bytes, 200 come from a short repeating run of letters and 51 from the low byte
    // of i, so the input mixes well and poorly compressible parts.
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<unsigned char>(i % 251 < 200 ? 'a' + i % 7 : i);
    std::vector<unsigned char> packed;
    CMemReadStream in(plain.data(), plain.size());
    CByteArrayWriteStream out(packed);
    ASSERT_TRUE(ZlibDeflateStream(out, in));
    ASSERT_GT(packed.size(), 4u);
    // A sync flush ends with an empty stored block, whose last four bytes are 00 00 FF FF. A
    // finished stream would end in its checksum instead.
    const std::vector<unsigned char> marker(packed.end() - 4, packed.end());
    EXPECT_EQ(marker, (std::vector<unsigned char>{0x00, 0x00, 0xFF, 0xFF}));

    std::vector<unsigned char> unpacked;
    CMemReadStream packedIn(packed.data(), packed.size());
    CByteArrayWriteStream unpackedOut(unpacked);
    // Inflating must accept input that stops at the flush, because no end-of-stream mark ever
    // comes.
    ASSERT_TRUE(ZlibInflateStream(unpackedOut, packedIn));
    EXPECT_EQ(unpacked, plain);
}

TEST(ZlibWrappers, HeapResultsAndLimits)
{
    const auto plain = Pattern(3000);
    unsigned char* packed = nullptr;
    int packedLength = 0;
    ASSERT_EQ(ZlibCompress(plain.data(), 3000, &packed, &packedLength), 1);
    unsigned char* unpacked = nullptr;
    int unpackedLength = 0;
    // The limit is inclusive: 3000 bytes pass with a limit of 3000 and fail with 2999.
    ASSERT_EQ(ZlibUncompress(packed, packedLength, &unpacked, &unpackedLength, 3000), 1);
    EXPECT_EQ(std::vector<unsigned char>(unpacked, unpacked + unpackedLength), plain);
    delete[] unpacked;
    EXPECT_EQ(ZlibUncompress(packed, packedLength, &unpacked, &unpackedLength, 2999), 0) << "beyond the limit";
    delete[] packed;

    EXPECT_EQ(ZlibCompress(plain.data(), 0, &packed, &packedLength), 0) << "nothing to compress";
    EXPECT_EQ(ZlibUncompress(plain.data(), 100, &unpacked, &unpackedLength, 3000), 0) << "not a zlib stream";
}

TEST(ZlibWrappers, LayerNeedsItsFlag)
{
    const auto plain = Pattern(100);
    unsigned char* out = nullptr;
    int outLength = 0;
    CZlibLayer layer;
    // The layer needs both CODEC_ZLIB and a direction; either one alone gives 0.
    EXPECT_EQ(layer.Transform(plain.data(), 100, &out, &outLength, CODEC_ENCODE), 0);
    EXPECT_EQ(layer.Transform(plain.data(), 100, &out, &outLength, CODEC_ZLIB), 0);
    ASSERT_EQ(layer.Transform(plain.data(), 100, &out, &outLength, CODEC_ZLIB | CODEC_ENCODE), 1);
    // The packed bytes are copied out first, since the decoding call reuses out for its own
    // result.
    std::vector<unsigned char> packed(out, out + outLength);
    delete[] out;
    ASSERT_EQ(layer.Transform(packed.data(), static_cast<int>(packed.size()), &out, &outLength,
                              CODEC_ZLIB | CODEC_DECODE, 100), 1);
    EXPECT_EQ(std::vector<unsigned char>(out, out + outLength), plain);
    delete[] out;
}

TEST(ZlibStreams, OfferOnlyTheSequentialStreamAndCountNothing)
{
    const unsigned char data[3] = {1, 2, 3};
    std::vector<unsigned char> array;
    CMemReadStream reader(data, sizeof(data));
    CByteArrayWriteStream writer(array);
    InterfaceId other = IID_SEQUENTIAL_STREAM;
    // One flipped bit in the last byte checks that the whole identifier is compared.
    other.data4[7] ^= 1;
    for (CSequentialStream* stream : {static_cast<CSequentialStream*>(&reader),
                                      static_cast<CSequentialStream*>(&writer)})
    {
        void* object = nullptr;
        EXPECT_EQ(STREAM_OK, stream->QueryInterface(IID_SEQUENTIAL_STREAM, &object));
        EXPECT_EQ(static_cast<void*>(stream), object);
        EXPECT_EQ(STREAM_NO_INTERFACE, stream->QueryInterface(other, &object));
        // The pointer still held the stream from the successful query, so null here proves that a
        // refused query clears it.
        EXPECT_EQ(nullptr, object);
        EXPECT_EQ(STREAM_NO_INTERFACE, stream->QueryInterface(IID_SEQUENTIAL_STREAM, nullptr));
        // The count stays at 1 whatever is called: these streams are locals, and their scope ends
        // them, not Release.
        EXPECT_EQ(1u, stream->AddRef());
        EXPECT_EQ(1u, stream->AddRef());
        EXPECT_EQ(1u, stream->Release());
    }
    // Starting from 7 shows that the refused call itself stores the zero.
    std::size_t done = 7;
    EXPECT_FALSE(reader.Write(data, 1, &done));
    EXPECT_EQ(0u, done);
    unsigned char out[1];
    EXPECT_FALSE(writer.Read(out, 1, &done));
    EXPECT_EQ(0u, done);
}
