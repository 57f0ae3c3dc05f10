/*
 * Converts between CRgbaImage and bitmap bytes in memory; the two file functions only add reading
 * or writing. Encoding puts a 54-byte header before blue-green-red rows that run from the bottom
 * up. Decoding compares the header with the real byte count before it touches a pixel, and takes
 * either row order.
 */
#include "tools/art/common/bmp_file.h"

#include "tools/art/common/byte_order.h"
#include "tools/art/common/file_utf8.h"

#include <cstdlib>

namespace
{
const uint32_t kFileHeader = 14;
const uint32_t kInfoHeader = 40;
}

std::vector<uint8_t> EncodeBmp(const CRgbaImage& image)
{
    // DIB rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes of pixels and a
    // stride of 16.
    const uint32_t stride = (uint32_t(image.Width()) * 3 + 3) & ~3u;
    const uint32_t dataSize = stride * uint32_t(image.Height());
    std::vector<uint8_t> b;
    b.reserve(kFileHeader + kInfoHeader + dataSize);
    b.push_back('B');
    b.push_back('M');
    PutLe32(b, kFileHeader + kInfoHeader + dataSize);
    PutLe32(b, 0);
    PutLe32(b, kFileHeader + kInfoHeader);
    PutLe32(b, kInfoHeader);
    PutLe32(b, uint32_t(image.Width()));
    PutLe32(b, uint32_t(image.Height()));
    PutLe16(b, 1);
    PutLe16(b, 24);
    PutLe32(b, 0);
    PutLe32(b, dataSize);
    PutLe32(b, 3780); // 96 dots per inch
    PutLe32(b, 3780);
    PutLe32(b, 0);
    PutLe32(b, 0);
    for (int y = image.Height() - 1; y >= 0; y--)
    {
        for (int x = 0; x < image.Width(); x++)
        {
            uint32_t c = image.Get(x, y);
            b.push_back(uint8_t(BlueOf(c)));
            b.push_back(uint8_t(GreenOf(c)));
            b.push_back(uint8_t(RedOf(c)));
        }
        for (uint32_t pad = uint32_t(image.Width()) * 3; pad < stride; pad++)
            b.push_back(0);
    }
    return b;
}

// The target image is replaced only after the checks have passed, so a refused file leaves it as
// it was.
bool DecodeBmp(const std::vector<uint8_t>& bytes, CRgbaImage& out)
{
    if (bytes.size() < kFileHeader + kInfoHeader || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const uint8_t* p = bytes.data();
    uint32_t offset = GetLe32(p + 10);
    int32_t width = int32_t(GetLe32(p + 18));
    int32_t height = int32_t(GetLe32(p + 22));
    uint32_t bits = GetLe16(p + 28);
    uint32_t compression = GetLe32(p + 30);
    if (width <= 0 || width > 16384 || height == 0 || std::abs(height) > 16384 || (bits != 24 && bits != 32) ||
        (compression != 0 && compression != 3))
        return false;
    // A negative height marks rows stored from the top down: -10 means ten rows, the first being y
    // = 0.
    bool topDown = height < 0;
    int rows = std::abs(height);
    uint64_t stride = (uint64_t(width) * bits / 8 + 3) & ~uint64_t(3);
    // The offset is tested first, because the unsigned subtraction after it would wrap for an
    // offset past the end. The product is 64 bits wide.
    if (offset > bytes.size() || stride * rows > bytes.size() - offset)
        return false;
    out = CRgbaImage(width, rows);
    for (int r = 0; r < rows; r++)
    {
        const uint8_t* row = p + offset + stride * r;
        int y = topDown ? r : rows - 1 - r;
        for (int x = 0; x < width; x++)
        {
            // The step is 3 or 4 bytes; the fourth byte of a 32-bit pixel is skipped and the
            // result is opaque.
            const uint8_t* px = row + x * (bits / 8);
            out.Set(x, y, Rgb(px[2], px[1], px[0]));
        }
    }
    return true;
}

bool WriteBmpFile(const std::string& path, const CRgbaImage& image)
{
    return WriteFileBytes(path, EncodeBmp(image));
}

bool ReadBmpFile(const std::string& path, CRgbaImage& out)
{
    std::vector<uint8_t> bytes;
    return ReadFileBytes(path, bytes) && DecodeBmp(bytes, out);
}
