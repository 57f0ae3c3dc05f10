// The codec's cipher layer: any bytes decipher within the promised length,
// and what it enciphers deciphers back to the plain bytes.
#include <cstring>

#include "fuzz/targets/fuzz_bytes.h"
#include "support/aes_layer.h"
#include "support/codec_flags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    // 64 is no AES key size and is there for the refusal path. A first byte of 7 gives 7 % 4 = 3
    // and so picks it.
    static const int kBits[] = {128, 192, 256, 64};
    const int keyBits = kBits[in.Byte() % 4];
    // Short input gives fewer than 32 bytes; the rest of the key then stays zero.
    const std::vector<std::uint8_t> keyBytes = in.Take(32);
    unsigned char key[32] = {};
    if (!keyBytes.empty())
        std::memcpy(key, keyBytes.data(), keyBytes.size());
    const std::vector<std::uint8_t> bytes = in.Rest();
    const int length = static_cast<int>(bytes.size());

    CAesLayer layer;
    int needed = 0;
    // Without an output buffer the call only reports the size needed. A refusal is accepted for
    // the 64-bit choice alone.
    if (!layer.Transform(key, keyBits, bytes.data(), length, nullptr, &needed, CODEC_AES | CODEC_DECODE))
    {
        FUZZ_CHECK(keyBits == 64);
        return 0;
    }
    // The next multiple of 16 above length, never length itself: 21 gives 21 - 5 + 16 = 32, 16
    // gives 32 and 0 gives 16.
    FUZZ_CHECK(needed == length - length % 16 + 16);
    std::vector<unsigned char> plain(static_cast<std::size_t>(needed));
    int written = 0;
    FUZZ_CHECK(layer.Transform(key, keyBits, bytes.data(), length, plain.data(), &written, CODEC_AES | CODEC_DECODE));
    FUZZ_CHECK(written == needed);

    std::vector<unsigned char> cipher(static_cast<std::size_t>(needed));
    FUZZ_CHECK(layer.Transform(key, keyBits, bytes.data(), length, cipher.data(), &written, CODEC_AES | CODEC_ENCODE));
    // A whole number of blocks still gains one by that formula, so 21 bytes encipher to 32 and
    // decipher to 48.
    std::vector<unsigned char> back(static_cast<std::size_t>(needed) + 16);
    int backLength = 0;
    FUZZ_CHECK(layer.Transform(key, keyBits, cipher.data(), written, back.data(), &backLength, CODEC_AES | CODEC_DECODE));
    FUZZ_CHECK(backLength == written + 16);
    // Only the original length is compared, since padding follows it. Empty input is left out
    // because its data pointer may be null, which memcmp must not get.
    FUZZ_CHECK(bytes.empty() || std::memcmp(back.data(), bytes.data(), bytes.size()) == 0);
    return 0;
}
