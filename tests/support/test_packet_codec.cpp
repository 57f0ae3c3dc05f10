/*
 * Exercises a codec that wraps a message in two nested layers, compression inside and cipher
 * outside. Each layer is a 20-byte header of five words (flags, size before the layer was applied,
 * two zeros, stored length) followed by its data. Encoding takes the layers from the codec's
 * flags, while decoding goes by the flags in the received headers and needs only the key. The
 * helpers below also build layers and zlib streams by hand, so that tests can give the decoder
 * headers that disagree with their data.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <zlib.h>

#include "support/codec_flags.h"
#include "support/layer_header.h"
#include "support/packet_codec.h"
#include "wire_test_util.h"

static const unsigned char TEST_KEY[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Runs the message through a fresh codec. A layer whose flags are 0 still adds its header, so even
// then the result is 40 bytes longer than the message.
static std::vector<unsigned char> Encode(const std::vector<unsigned char>& plain, int cipherFlags,
                                         int compressionFlags)
{
    CByteBuffer buffer;
    Fill(buffer, plain);
    CPacketCodec codec(TEST_KEY, 128, cipherFlags, compressionFlags);
    EXPECT_EQ(codec.Transform(buffer, CODEC_ENCODE), 1);
    return Bytes(buffer);
}

// The codec has both flags at 0, so a successful decode shows that the headers chose the layers.
// plain is overwritten on failure too, so callers must look at the result first.
static bool Decode(const std::vector<unsigned char>& encoded, std::vector<unsigned char>& plain,
                   std::size_t maxMessage = NET_DEFAULT_MAX_MESSAGE)
{
    CByteBuffer buffer;
    Fill(buffer, encoded);
    CPacketCodec codec(TEST_KEY, 128, 0, 0, maxMessage);
    const int ok = codec.Transform(buffer, CODEC_DECODE);
    plain = Bytes(buffer);
    return ok == 1;
}

// Repeats an 18-byte phrase, which deflate shrinks well.
static std::vector<unsigned char> Compressible(std::size_t n)
{
    std::vector<unsigned char> bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<unsigned char>("the table of four "[i % 18]);
    return bytes;
}

// An encoded message as raw layers, to build what a peer might send.
static std::vector<unsigned char> Layer(std::int32_t flags, std::int32_t size, std::int32_t length,
                                        const std::vector<unsigned char>& data)
{
    // Size and length are separate from data so that a test can make them disagree with it. For a
    // layer that changes nothing, both equal the data's size.
    std::vector<unsigned char> out;
    AppendWord(out, flags);
    AppendWord(out, size);
    AppendWord(out, 0);
    AppendWord(out, 0);
    AppendWord(out, length);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Z_SYNC_FLUSH leaves the stream open but with its input written out to a byte boundary; Z_FINISH
// ends it with the zlib trailer.
static std::vector<unsigned char> Deflate(const std::vector<unsigned char>& plain, int flush)
{
    z_stream stream = {};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    // deflateBound is meant for a finished stream, so the extra 16 bytes leave room for the marker
    // that a sync flush adds.
    std::vector<unsigned char> out(deflateBound(&stream, plain.size()) + 16);
    stream.next_in = const_cast<unsigned char*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, flush);
    // avail_out is the space left unused, so the difference is the stream's real length.
    out.resize(out.size() - stream.avail_out);
    deflateEnd(&stream);
    return out;
}

TEST(PacketCodec, RoundTripsWithAndWithoutEachLayer)
{
    const std::vector<unsigned char> messages[] = {Pattern(1), Compressible(28), Compressible(5000), Pattern(5000),
                                                   Pattern(70000)};
    // Each pair is the cipher flags, then the compression flags.
    const int layers[][2] = {{0, 0}, {CODEC_AES, 0}, {0, CODEC_ZLIB}, {CODEC_AES, CODEC_ZLIB}};
    for (const auto& layer : layers)
        for (const auto& message : messages)
        {
            const auto encoded = Encode(message, layer[0], layer[1]);
            EXPECT_EQ(WordAt(encoded, 0), layer[0]);
            // The outer length word counts everything after its own 20-byte header.
            EXPECT_EQ(WordAt(encoded, 16) + 20, static_cast<std::int32_t>(encoded.size()));
            std::vector<unsigned char> decoded;
            ASSERT_TRUE(Decode(encoded, decoded)) << layer[0] << " " << layer[1] << " " << message.size();
            EXPECT_EQ(decoded, message) << layer[0] << " " << layer[1] << " " << message.size();
        }
}

TEST(PacketCodec, BothLayersOffAddOnlyTheirHeaders)
{
    const auto message = Pattern(28);
    const auto encoded = Encode(message, 0, 0);
    // The inner layer is 20 + 28 = 48 bytes, which the outer header gives both as size and as
    // length.
    std::vector<unsigned char> expected = Layer(0, 48, 48, Layer(0, 28, 28, message));
    EXPECT_EQ(encoded, expected) << "{0, P, 0, 0}, P, {0, S, 0, 0}, S, message with P = S + 20";
}

// A request of body length B: {0x100, P, 0, 0}, K, K bytes with P = 48 + B
// and K = P - P mod 16 + 16; deciphered, {0, 28 + B, 0, 0}, 28 + B, message.
TEST(PacketCodec, CipherLayerLengths)
{
    for (int body : {0, 4, 20, 32, 100, 3952})
    {
        const auto message = Pattern(28 + static_cast<std::size_t>(body));
        const auto encoded = Encode(message, CODEC_AES, 0);
        const int p = 48 + body;
        // The cipher pads to whole 16-byte blocks and adds a full block when p is already a
        // multiple. Body 4 gives p = 52 and k = 64; body 0 gives p = 48 and also k = 64.
        const int k = p - p % 16 + 16;
        ASSERT_EQ(encoded.size(), 20u + static_cast<std::size_t>(k)) << body;
        EXPECT_EQ(WordAt(encoded, 0), CODEC_AES);
        EXPECT_EQ(WordAt(encoded, 4), p);
        EXPECT_EQ(WordAt(encoded, 8), 0);
        EXPECT_EQ(WordAt(encoded, 12), 0);
        EXPECT_EQ(WordAt(encoded, 16), k);

        CAesLayer aes;
        std::vector<unsigned char> opened(static_cast<std::size_t>(k) + 16);
        int openedLength = 0;
        ASSERT_EQ(aes.Transform(TEST_KEY, 128, encoded.data() + 20, k, opened.data(), &openedLength,
                                CODEC_AES | CODEC_DECODE), 1);
        // Between 1 and 16 bytes of padding follow the plain data, so it is cut to p before the
        // comparison. What remains must be the uncompressed inner layer.
        opened.resize(static_cast<std::size_t>(p));
        EXPECT_EQ(opened, Layer(0, 28 + body, 28 + body, message)) << body;
    }
}

TEST(PacketCodec, ReceivedHeadersDecideTheDecode)
{
    const auto message = Compressible(3000);
    const auto encoded = Encode(message, CODEC_AES, CODEC_ZLIB);
    EXPECT_EQ(WordAt(encoded, 0), CODEC_AES);
    std::vector<unsigned char> decoded;
    ASSERT_TRUE(Decode(encoded, decoded)) << "the decoding codec has flags 0 but the key";
    EXPECT_EQ(decoded, message);

    CByteBuffer buffer;
    Fill(buffer, encoded);
    // Cipher flags without a key must fail on an enciphered layer.
    CPacketCodec noKey(nullptr, 128, CODEC_AES, 0);
    EXPECT_EQ(noKey.Transform(buffer, CODEC_DECODE), 0);
    const unsigned char otherKey[16] = {9};
    CPacketCodec wrongKey(otherKey, 128, CODEC_AES, 0);
    // Filled again because the codec works on the buffer in place and the failed attempt may have
    // changed it.
    Fill(buffer, encoded);
    EXPECT_EQ(wrongKey.Transform(buffer, CODEC_DECODE), 0) << "garbage does not inflate";
}

TEST(PacketCodec, EmptyMessageIsNotCompressed)
{
    CByteBuffer buffer;
    CPacketCodec codec(TEST_KEY, 128, 0, CODEC_ZLIB);
    // Calls the compression layer alone. It writes flags 0 although zlib is switched on, as the
    // decoder refuses a compressed layer with a declared size of 0.
    ASSERT_EQ(codec.CompressLayer(buffer, CODEC_ENCODE), 1);
    EXPECT_EQ(Bytes(buffer), Layer(0, 0, 0, {}));
}

TEST(PacketCodec, DirectionsKeysAndParams)
{
    CByteBuffer buffer;
    Fill(buffer, Pattern(10));
    CPacketCodec codec(TEST_KEY, 128, CODEC_AES, 0);
    // Exactly one direction has to be given; neither and both are refused.
    EXPECT_EQ(codec.Transform(buffer, 0), 0);
    EXPECT_EQ(codec.Transform(buffer, CODEC_ENCODE | CODEC_DECODE), 0);

    CPacketCodec badKey(TEST_KEY, 160, CODEC_AES, 0);
    EXPECT_EQ(badKey.Transform(buffer, CODEC_ENCODE), 0) << "a key length of 5 words";

    // Built without a key; SetParams must supply key and flags before the first transform.
    CPacketCodec later(nullptr, 0, 0, 0);
    EXPECT_EQ(later.SetParams(TEST_KEY, 128, CODEC_AES, CODEC_ZLIB), 1);
    Fill(buffer, Compressible(400));
    ASSERT_EQ(later.Transform(buffer, CODEC_ENCODE), 1);
    EXPECT_EQ(WordAt(Bytes(buffer), 0), CODEC_AES);
    // Opening just the outer layer leaves the compression header at the front of the buffer, which
    // shows that compression was applied before the cipher.
    ASSERT_EQ(later.CipherLayer(buffer, CODEC_DECODE), 1);
    EXPECT_EQ(WordAt(Bytes(buffer), 0), CODEC_ZLIB);
}

// What a peer may send that must not decode: each case is refused with 0.
TEST(PacketCodec, MalformedLayersAreRefused)
{
    const auto message = Compressible(2000);
    // The inner layer is 2000 + 20 bytes, so p = 2020 and k = 2020 - 4 + 16 = 2032.
    const auto sealed = Encode(message, CODEC_AES, 0);
    const std::vector<unsigned char> sealedData(sealed.begin() + 20, sealed.end());
    const std::int32_t p = WordAt(sealed, 4);
    const std::int32_t k = WordAt(sealed, 16);

    const auto stream = Deflate(message, Z_SYNC_FLUSH);
    const std::int32_t n = static_cast<std::int32_t>(stream.size());
    const std::int32_t s = static_cast<std::int32_t>(message.size());
    // Wraps the inner layer in an outer one with flags 0 and correct lengths, so that the decoder
    // gets past the outer layer and meets the fault inside.
    auto zlibInner = [&](std::int32_t flags, std::int32_t size, std::int32_t length,
                         const std::vector<unsigned char>& data) {
        const auto inner = Layer(flags, size, length, data);
        return Layer(0, static_cast<std::int32_t>(inner.size()), static_cast<std::int32_t>(inner.size()), inner);
    };
    auto corrupt = stream;
    // Starts at 2 to keep the two-byte zlib header intact, so the damage is in the compressed
    // data.
    for (std::size_t i = 2; i < corrupt.size(); i += 7)
        corrupt[i] ^= 0x5A;
    // The case below declares n / 2 as the length as well, so the header agrees with the bytes and
    // only inflating can show that the stream is cut.
    const std::vector<unsigned char> truncated(stream.begin(), stream.begin() + n / 2);
    // The three extra bytes are counted in the declared length, so the decoder must notice that
    // the stream ended before its data did.
    auto trailing = Deflate(message, Z_FINISH);
    trailing.insert(trailing.end(), {1, 2, 3});

    struct Case
    {
        const char* name;
        std::vector<unsigned char> encoded;
    };
    // The cipher cases reuse the same enciphered bytes and change one header word at a time. In
    // the zlib cases s is the true inflated size, 2000, so s - 1 and s + 1 miss it by one byte
    // either way.
    const Case cases[] = {
        {"shorter than a layer header", std::vector<unsigned char>(19, 0)},
        {"cipher length one more than the bytes", Layer(CODEC_AES, p, k + 1, sealedData)},
        {"cipher length one less than the bytes", Layer(CODEC_AES, p, k - 1, sealedData)},
        {"cipher size above its length", Layer(CODEC_AES, k + 1, k, sealedData)},
        {"negative cipher size", Layer(CODEC_AES, -1, k, sealedData)},
        {"cipher flags without CODEC_AES", Layer(CODEC_ZLIB, p, k, sealedData)},
        {"compression flags without CODEC_ZLIB", zlibInner(CODEC_AES, s, n, stream)},
        {"compression length beyond the bytes", zlibInner(CODEC_ZLIB, s, n + 1, stream)},
        {"corrupt zlib stream", zlibInner(CODEC_ZLIB, s, n, corrupt)},
        {"truncated zlib stream", zlibInner(CODEC_ZLIB, s, n / 2, truncated)},
        {"inflates to more than declared", zlibInner(CODEC_ZLIB, s - 1, n, stream)},
        {"inflates to less than declared", zlibInner(CODEC_ZLIB, s + 1, n, stream)},
        {"declared size 0", zlibInner(CODEC_ZLIB, 0, n, stream)},
        {"bytes after a finished stream", zlibInner(CODEC_ZLIB, s, static_cast<std::int32_t>(trailing.size()), trailing)},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> decoded;
        EXPECT_FALSE(Decode(c.encoded, decoded)) << c.name;
    }

    std::vector<unsigned char> decoded;
    // The same helper and stream with correct words decode, so the zlib cases above fail because
    // of their own fault.
    ASSERT_TRUE(Decode(zlibInner(CODEC_ZLIB, s, n, stream), decoded)) << "the well-formed layer decodes";
    EXPECT_EQ(decoded, message);
    const auto finished = Deflate(message, Z_FINISH);
    ASSERT_TRUE(Decode(zlibInner(CODEC_ZLIB, s, static_cast<std::int32_t>(finished.size()), finished), decoded))
        << "a peer's finished stream is taken too";
    EXPECT_EQ(decoded, message);
}

// 16 MB of zeros deflate to a few KB; the inflate must stop at the declared
// size and at the largest message, not expand the whole stream.
TEST(PacketCodec, CompressionBombIsRefused)
{
    const std::vector<unsigned char> zeros(16 * 1024 * 1024, 0);
    const auto bomb = Deflate(zeros, Z_SYNC_FLUSH);
    ASSERT_LT(bomb.size(), 64u * 1024);
    const std::int32_t n = static_cast<std::int32_t>(bomb.size());
    // Only the declared inflated size varies; the stored lengths are correct.
    auto wrap = [&](std::int32_t size) {
        const auto inner = Layer(CODEC_ZLIB, size, n, bomb);
        return Layer(0, static_cast<std::int32_t>(inner.size()), static_cast<std::int32_t>(inner.size()), inner);
    };
    std::vector<unsigned char> decoded;
    EXPECT_FALSE(Decode(wrap(1000), decoded)) << "declared small, inflates beyond";
    EXPECT_FALSE(Decode(wrap(16 * 1024 * 1024), decoded)) << "declared above the largest message";
    EXPECT_FALSE(Decode(wrap(0x7FFFFFFF), decoded));
    // The limit is inclusive: a declared size equal to the largest message is accepted.
    EXPECT_TRUE(Decode(wrap(16 * 1024 * 1024), decoded, 16 * 1024 * 1024)) << "a larger setting admits it";
    EXPECT_EQ(decoded.size(), zeros.size());
}

// Returns void because ASSERT_NE can only be used in such a function. Opening with "wb" empties an
// existing file, which lets the test below rewrite the sealed file.
static void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// A file that cannot be opened gives an empty vector, which the caller's comparison then reports.
static std::vector<unsigned char> ReadFile(const std::string& path)
{
    std::vector<unsigned char> bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return bytes;
    // An int keeps EOF distinct from a byte of 0xFF.
    int c;
    while ((c = std::fgetc(file)) != EOF)
        bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(file);
    return bytes;
}

TEST(PacketCodec, FileThroughTheCipherAndBack)
{
    const std::string source = "vorn_codec_source.bin", sealed = "vorn_codec_sealed.bin", opened = "vorn_codec_opened.bin";
    const auto plain = Pattern(10000);
    WriteFile(source, plain);
    CPacketCodec codec(TEST_KEY, 128, CODEC_AES, 0);
    ASSERT_EQ(codec.TransformFile(source.c_str(), sealed.c_str(), 4096, CODEC_ENCODE), 1);
    const auto cipherText = ReadFile(sealed);
    // 10000 bytes split into 4096, 4096 and 1808. All are multiples of 16, so each gains a full
    // block: 4112, 4112 and 1824. There is one 20-byte header per piece, as no compression layer
    // is written to files.
    EXPECT_EQ(cipherText.size(), 3 * 20u + 4112 + 4112 + 1824) << "three whole layers, each a block longer";
    EXPECT_EQ(WordAt(cipherText, 0), CODEC_AES);
    // 4096 counts plain bytes, so stored pieces of 4112 must still be accepted when decoding.
    ASSERT_EQ(codec.TransformFile(sealed.c_str(), opened.c_str(), 4096, CODEC_DECODE), 1);
    EXPECT_EQ(ReadFile(opened), plain);

    WriteFile(sealed, std::vector<unsigned char>(cipherText.begin(), cipherText.end() - 1));
    EXPECT_EQ(codec.TransformFile(sealed.c_str(), opened.c_str(), 4096, CODEC_DECODE), 0) << "truncated";
    auto huge = cipherText;
    // Offset 16 is the first layer's length word. The value is a multiple of 16, so it is wrong by
    // its size and not by its alignment.
    PutInt32LE(huge.data() + 16, 0x7FFFFFF0);
    WriteFile(sealed, huge);
    EXPECT_EQ(codec.TransformFile(sealed.c_str(), opened.c_str(), 4096, CODEC_DECODE), 0) << "length beyond the largest";
    EXPECT_EQ(codec.TransformFile("vorn_codec_missing.bin", opened.c_str(), 4096, CODEC_ENCODE), 0);
    EXPECT_EQ(codec.TransformFile(source.c_str(), opened.c_str(), 0, CODEC_ENCODE), 0);
    for (const std::string& path : {source, sealed, opened})
        std::remove(path.c_str());
}
