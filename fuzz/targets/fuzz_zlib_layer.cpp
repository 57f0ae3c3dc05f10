// The codec's compression layer: any bytes inflate to at most the limit,
// and what it compresses inflates back to the same bytes.
#include <cstring>

#include "fuzz/targets/fuzz_bytes.h"
#include "support/codec_flags.h"
#include "support/zlib_layer.h"

// Raw bytes may fail to inflate, but packed ones must come back whole. One layer object serves all
// three calls, so an earlier call must not disturb a later one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    // The limit runs from 1 to 262144.
    const std::size_t maxOutput = 1 + static_cast<std::size_t>(in.Int() & 0x3FFFF);
    const std::vector<std::uint8_t> bytes = in.Rest();
    const int length = static_cast<int>(bytes.size());

    CZlibLayer layer;
    unsigned char* out = nullptr;
    int outLength = 0;
    if (layer.Transform(bytes.data(), length, &out, &outLength, CODEC_ZLIB | CODEC_DECODE, maxOutput))
    {
        FUZZ_CHECK(out && outLength > 0 && static_cast<std::size_t>(outLength) <= maxOutput);
        // The output is an array that the caller owns.
        delete[] out;
    }

    if (bytes.empty())
        return 0;
    unsigned char* packed = nullptr;
    int packedLength = 0;
    FUZZ_CHECK(layer.Transform(bytes.data(), length, &packed, &packedLength, CODEC_ZLIB | CODEC_ENCODE));
    unsigned char* back = nullptr;
    int backLength = 0;
    // The limit is exactly the original size, so output that just reaches it must be accepted.
    FUZZ_CHECK(layer.Transform(packed, packedLength, &back, &backLength, CODEC_ZLIB | CODEC_DECODE, bytes.size()));
    FUZZ_CHECK(backLength == length && std::memcmp(back, bytes.data(), bytes.size()) == 0);
    delete[] packed;
    delete[] back;
    return 0;
}
