/*
 * Turns a PNG held in memory into RGBA pixels. ReadPngPicture walks the chunks, takes the format
 * from the header chunk, joins the data chunks and inflates them with zlib; Unfilter then restores
 * the rows in place and a last loop widens each pixel to four bytes. The channel count drives all
 * of this: it is the pixel size in bytes, and 0 means that no header has been accepted yet.
 */
#include "platform/image/common/png_decode.h"

#include <zlib.h>

#include <cstring>

namespace
{
const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t Be32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

int Paeth(int a, int b, int c)
{
    // The neighbour nearest to a + b - c wins, and ties go to a, then b, as the encoder assumes.
    // For a = 100, b = 110, c = 105 the estimate is 105, so c is returned.
    const int p = a + b - c;
    const int pa = p > a ? p - a : a - p;
    const int pb = p > b ? p - b : b - p;
    const int pc = p > c ? p - c : c - p;
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

bool Fail(std::string* error, const char* why)
{
    if (error)
        *error = why;
    return false;
}

int ChannelsOf(uint8_t colourType)
{
    // Palette pictures (type 3) fall to the default, and the 0 makes the caller refuse them.
    switch (colourType)
    {
    case 0:
        return 1;
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 0;
    }
}

// The filtered rows back into plain bytes, in place; false on an unknown filter.
bool Unfilter(std::vector<uint8_t>& raw, size_t stride, uint32_t height, int channels)
{
    for (uint32_t y = 0; y < height; ++y)
    {
        uint8_t* line = &raw[y * (stride + 1)];
        const uint8_t* prev = y ? &raw[(y - 1) * (stride + 1) + 1] : nullptr;
        const uint8_t filter = line[0];
        uint8_t* cur = line + 1;
        for (size_t i = 0; i < stride; ++i)
        {
            // a, b and c are the same channel's bytes to the left, above and above left, with 0
            // outside the picture. They must already be restored, hence the order from top to
            // bottom and left to right.
            const int a = i >= size_t(channels) ? cur[i - channels] : 0;
            const int b = prev ? prev[i] : 0;
            const int c = prev && i >= size_t(channels) ? prev[i - channels] : 0;
            int x = cur[i];
            switch (filter)
            {
            case 0:
                break;
            case 1:
                x += a;
                break;
            case 2:
                x += b;
                break;
            case 3:
                x += (a + b) / 2;
                break;
            case 4:
                x += Paeth(a, b, c);
                break;
            default:
                return false;
            }
            // Sums wrap modulo 256: a stored 250 plus a predicted 10 gives 4.
            cur[i] = uint8_t(x);
        }
    }
    return true;
}
}

bool ReadPngPicture(const uint8_t* bytes, size_t size, RgbaPicture* out, std::string* error)
{
    if (!bytes || size < 8 || std::memcmp(bytes, kSignature, 8) != 0)
        return Fail(error, "not a PNG file");
    uint32_t width = 0;
    uint32_t height = 0;
    int channels = 0;
    bool ended = false;
    std::vector<uint8_t> packed;
    size_t pos = 8;
    while (pos + 12 <= size)
    {
        const uint32_t length = Be32(bytes + pos);
        // The loop condition keeps this subtraction from going below zero. With 20 bytes left, a
        // chunk may hold at most 8, since length, type and CRC take 12.
        if (length > size - pos - 12)
            return Fail(error, "chunk longer than the file");
        const uint8_t* type = bytes + pos + 4;
        const uint8_t* data = bytes + pos + 8;
        if (std::memcmp(type, "IHDR", 4) == 0)
        {
            if (length < 13 || channels)
                return Fail(error, "bad header chunk");
            width = Be32(data);
            height = Be32(data + 4);
            channels = ChannelsOf(data[9]);
            if (data[8] != 8 || !channels)
                return Fail(error, "only 8-bit grey, grey-alpha, RGB and RGBA pictures are read");
            if (data[10] != 0 || data[11] != 0 || data[12] != 0)
                return Fail(error, "interlaced or unknown compression");
            // This limit also bounds the buffers below: at most 16385 * 4096 bytes of filtered
            // rows.
            if (width == 0 || height == 0 || width > PNG_MAX_SIDE || height > PNG_MAX_SIDE)
                return Fail(error, "picture size out of range");
        }
        else if (std::memcmp(type, "IDAT", 4) == 0)
        {
            if (!channels)
                return Fail(error, "data before the header");
            // The data chunks are pieces of one zlib stream and can be cut anywhere, so they are
            // inflated only once joined.
            packed.insert(packed.end(), data, data + length);
        }
        else if (std::memcmp(type, "IEND", 4) == 0)
        {
            ended = true;
            break;
        }
        pos += 12 + size_t(length);
    }
    if (!channels || !ended)
        return Fail(error, "the file ends early");
    const size_t stride = size_t(width) * size_t(channels);
    // Each row carries a filter byte in front: 3 RGB pixels make a stride of 9 and a row of 10
    // bytes.
    std::vector<uint8_t> raw((stride + 1) * height);
    uLongf rawSize = uLongf(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), uLong(packed.size())) != Z_OK || rawSize != raw.size())
        return Fail(error, "damaged picture data");
    if (!Unfilter(raw, stride, height, channels))
        return Fail(error, "unknown row filter");

    // The output is first touched here, so a refused file leaves the caller's picture as it was.
    out->width = width;
    out->height = height;
    out->pixels.assign(size_t(width) * height * 4, 0);
    for (uint32_t y = 0; y < height; ++y)
    {
        const uint8_t* line = &raw[y * (stride + 1) + 1];
        uint8_t* to = &out->pixels[size_t(y) * width * 4];
        for (uint32_t x = 0; x < width; ++x, to += 4)
        {
            const uint8_t* px = line + size_t(x) * channels;
            const bool grey = channels <= 2;
            to[0] = px[0];
            to[1] = grey ? px[0] : px[1];
            to[2] = grey ? px[0] : px[2];
            to[3] = channels == 2 ? px[1] : channels == 4 ? px[3] : 255;
        }
    }
    return true;
}
