// PNG pictures as the imaging kit reads skin and card art: a picture within
// the side limits whose pixels fill it exactly, or a refusal.
#include "fuzz/targets/fuzz_bytes.h"
#include "platform/image/common/png_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::vector<std::uint8_t> bytes = in.Rest();
    RgbaPicture picture;
    std::string error;
    if (!ReadPngPicture(bytes.data(), bytes.size(), &picture, &error))
        return 0;
    FUZZ_CHECK(picture.width > 0 && picture.width <= PNG_MAX_SIDE);
    FUZZ_CHECK(picture.height > 0 && picture.height <= PNG_MAX_SIDE);
    FUZZ_CHECK(picture.pixels.size() == std::size_t(picture.width) * picture.height * 4);
    return 0;
}
