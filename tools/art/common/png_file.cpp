/*
 * Writes and reads PNG data in memory, using zlib for the compression and the checksums; the file
 * functions are thin wrappers. Encoding lays out unfiltered RGBA rows, packs them and wraps them
 * in three chunks. Decoding goes the other way: it walks the chunks, joins the packed data,
 * inflates it and undoes each row's filter with the help of the row above.
 */
#include "tools/art/common/png_file.h"

#include "tools/art/common/byte_order.h"
#include "tools/art/common/file_utf8.h"

#include <cstdlib>
#include <cstring>
#include <zlib.h>

namespace
{
const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// The checksum covers the type and the data but not the length, so the start is taken after the
// length has been written. The type must have four characters.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    PutBe32(out, uint32_t(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + start, uInt(out.size() - start));
    PutBe32(out, uint32_t(crc));
}

// Picks whichever of left (a), above (b) and upper left (c) lies nearest to a + b - c. For 10, 20
// and 15 the target is 15, so c wins. Ties go to a, then b; another order would decode some pixels
// wrongly.
int Paeth(int a, int b, int c)
{
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}
}

std::vector<uint8_t> EncodePng(const CRgbaImage& image)
{
    std::vector<uint8_t> raw;
    raw.reserve(size_t(image.Height()) * (size_t(image.Width()) * 4 + 1));
    for (int y = 0; y < image.Height(); y++)
    {
        raw.push_back(0); // no filter
        for (int x = 0; x < image.Width(); x++)
        {
            uint32_t c = image.Get(x, y);
            raw.push_back(uint8_t(RedOf(c)));
            raw.push_back(uint8_t(GreenOf(c)));
            raw.push_back(uint8_t(BlueOf(c)));
            raw.push_back(uint8_t(AlphaOf(c)));
        }
    }
    // packedSize holds the room available before the call and the bytes used after it, hence the
    // resize.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 9);
    packed.resize(packedSize);

    std::vector<uint8_t> out(kSignature, kSignature + 8);
    std::vector<uint8_t> ihdr;
    PutBe32(ihdr, uint32_t(image.Width()));
    PutBe32(ihdr, uint32_t(image.Height()));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive, no interlace
    PutChunk(out, "IHDR", ihdr);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

bool DecodePng(const std::vector<uint8_t>& bytes, CRgbaImage& out)
{
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0)
        return false;
    uint32_t width = 0, height = 0;
    int channels = 0;
    // One compressed stream may be split over several IDAT chunks, so the pieces are joined before
    // inflating.
    std::vector<uint8_t> packed;
    size_t pos = 8;
    // A chunk has 12 bytes besides its data: length, type and checksum. This condition also keeps
    // the subtraction below from wrapping.
    while (pos + 12 <= bytes.size())
    {
        uint32_t len = GetBe32(&bytes[pos]);
        if (len > bytes.size() - pos - 12)
            return false;
        const uint8_t* type = &bytes[pos + 4];
        const uint8_t* data = &bytes[pos + 8];
        if (std::memcmp(type, "IHDR", 4) == 0 && len >= 13)
        {
            width = GetBe32(data);
            height = GetBe32(data + 4);
            // Byte 9 is the colour type, 6 for RGBA and 2 for RGB; byte 12 is the interlace
            // method. The row loop below handles nothing else.
            if (data[8] != 8 || data[12] != 0 || (data[9] != 6 && data[9] != 2))
                return false;
            channels = data[9] == 6 ? 4 : 3;
        }
        else if (std::memcmp(type, "IDAT", 4) == 0)
            packed.insert(packed.end(), data, data + len);
        else if (std::memcmp(type, "IEND", 4) == 0)
            break;
        pos += 12 + len;
    }
    // The channel count is still 0 when no header chunk was found.
    if (channels == 0 || width == 0 || height == 0 || width > 16384 || height > 16384)
        return false;
    const size_t stride = size_t(width) * channels;
    // Each row is preceded by its filter byte: 2 x 3 RGBA pixels need (8 + 1) * 3 = 27 bytes.
    std::vector<uint8_t> raw((stride + 1) * height);
    uLongf rawSize = uLongf(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), uLong(packed.size())) != Z_OK || rawSize != raw.size())
        return false;
    // The format treats the row above the first one as zeros.
    std::vector<uint8_t> prev(stride, 0), cur(stride);
    out = CRgbaImage(int(width), int(height));
    for (uint32_t y = 0; y < height; y++)
    {
        const uint8_t* line = &raw[y * (stride + 1)];
        uint8_t filter = line[0];
        for (size_t i = 0; i < stride; i++)
        {
            // Filters work on the same channel of the neighbouring pixel, so the distance is the
            // channel count, and the first pixel has zero on its left.
            int a = i >= size_t(channels) ? cur[i - channels] : 0;
            int b = prev[i];
            int c = i >= size_t(channels) ? prev[i - channels] : 0;
            int x = line[1 + i];
            switch (filter)
            {
            case 0: break;
            case 1: x += a; break;
            case 2: x += b; break;
            case 3: x += (a + b) / 2; break;
            case 4: x += Paeth(a, b, c); break;
            // By now the target has been replaced, so after a false result its content must not be
            // used.
            default: return false;
            }
            // Filter sums count modulo 256: 250 + 10 is stored as 4.
            cur[i] = uint8_t(x);
        }
        for (uint32_t x = 0; x < width; x++)
        {
            const uint8_t* px = &cur[x * channels];
            out.Set(int(x), int(y), Argb(channels == 4 ? px[3] : 255, px[0], px[1], px[2]));
        }
        prev.swap(cur);
    }
    return true;
}

bool WritePngFile(const std::string& path, const CRgbaImage& image)
{
    return WriteFileBytes(path, EncodePng(image));
}

bool ReadPngFile(const std::string& path, CRgbaImage& out)
{
    std::vector<uint8_t> bytes;
    return ReadFileBytes(path, bytes) && DecodePng(bytes, out);
}
