// A skin bitmap's pixels into the window region of its non-key part: the
// rectangles stay inside the picture and never overlap a key pixel row run.
#include <cstring>

#include "fuzz/targets/fuzz_bytes.h"
#include "platform/skin/common/key_region.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const int width = in.Byte() % 64;
    const int height = in.Byte() % 64;
    const int stride = width + in.Byte() % 4;
    const std::uint32_t key = static_cast<std::uint32_t>(in.Int()) & 0xFFFFFF;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    for (std::uint32_t& p : pixels)
        p = (in.Byte() & 1) ? key : static_cast<std::uint32_t>(in.Byte()) << 24;
    for (const RegionRect& r : BuildKeyRegion(pixels.data(), width, height, stride, key))
    {
        FUZZ_CHECK(r.left >= 0 && r.left < r.right && r.right <= width);
        FUZZ_CHECK(r.top >= 0 && r.top < r.bottom && r.bottom <= height);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                FUZZ_CHECK((pixels[std::size_t(y) * stride + x] & 0xFFFFFF) != key);
    }
    return 0;
}
