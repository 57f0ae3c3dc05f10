/*
 * Builds and reads icon files: a 6-byte header, one 16-byte entry per image, then the image
 * bodies. EncodeIco encodes the bodies first, because the entries before them need their sizes and
 * offsets. DecodeIco takes the first entry only, as a 32-bit picture, and gets transparency from
 * the alpha bytes, not from the mask.
 */
#include "tools/art/common/ico_file.h"

#include "tools/art/common/byte_order.h"
#include "tools/art/common/file_utf8.h"

namespace
{
std::vector<uint8_t> EncodeIconImage(const CRgbaImage& image)
{
    const int w = image.Width(), h = image.Height();
    // One mask bit per pixel, rounded up to 32 bits a row: 16 pixels take 4 bytes, 33 take 8.
    const uint32_t maskStride = ((uint32_t(w) + 31) / 32) * 4;
    std::vector<uint8_t> b;
    PutLe32(b, 40);
    PutLe32(b, uint32_t(w));
    PutLe32(b, uint32_t(h * 2)); // colour rows plus mask rows
    PutLe16(b, 1);
    PutLe16(b, 32);
    PutLe32(b, 0);
    PutLe32(b, uint32_t(w * h * 4) + maskStride * h);
    for (int i = 0; i < 4; i++)
        PutLe32(b, 0);
    for (int y = h - 1; y >= 0; y--)
        for (int x = 0; x < w; x++)
        {
            uint32_t c = image.Get(x, y);
            b.push_back(uint8_t(BlueOf(c)));
            b.push_back(uint8_t(GreenOf(c)));
            b.push_back(uint8_t(RedOf(c)));
            b.push_back(uint8_t(AlphaOf(c)));
        }
    // The mask follows the colour rows in the same bottom-up order. A set bit means transparent
    // and the leftmost pixel is the highest bit: pixel 10 is 0x20 in byte 1.
    for (int y = h - 1; y >= 0; y--)
    {
        std::vector<uint8_t> row(maskStride, 0);
        for (int x = 0; x < w; x++)
            if (AlphaOf(image.Get(x, y)) < 128)
                row[x / 8] |= uint8_t(0x80 >> (x % 8));
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}
}

std::vector<uint8_t> EncodeIco(const std::vector<CRgbaImage>& images)
{
    std::vector<std::vector<uint8_t>> bodies;
    for (const CRgbaImage& image : images)
        bodies.push_back(EncodeIconImage(image));
    std::vector<uint8_t> b;
    PutLe16(b, 0);
    PutLe16(b, 1);
    PutLe16(b, uint32_t(images.size()));
    // The first body starts right after the entries; with two images that is 6 + 32 = 38.
    uint32_t offset = 6 + 16 * uint32_t(images.size());
    for (size_t i = 0; i < images.size(); i++)
    {
        // An entry has one byte for each side, and the format reads 0 as 256.
        b.push_back(uint8_t(images[i].Width() >= 256 ? 0 : images[i].Width()));
        b.push_back(uint8_t(images[i].Height() >= 256 ? 0 : images[i].Height()));
        b.push_back(0);
        b.push_back(0);
        PutLe16(b, 1);
        PutLe16(b, 32);
        PutLe32(b, uint32_t(bodies[i].size()));
        PutLe32(b, offset);
        offset += uint32_t(bodies[i].size());
    }
    for (const auto& body : bodies)
        b.insert(b.end(), body.begin(), body.end());
    return b;
}

bool DecodeIco(const std::vector<uint8_t>& bytes, CRgbaImage& out)
{
    // 22 bytes are the header and one entry, which covers the fixed reads up to offset 21.
    if (bytes.size() < 22 || GetLe16(&bytes[0]) != 0 || GetLe16(&bytes[2]) != 1 || GetLe16(&bytes[4]) == 0)
        return false;
    uint32_t size = GetLe32(&bytes[14]);
    uint32_t offset = GetLe32(&bytes[18]);
    // The 40 bytes are the DIB header read below; a smaller size would let those reads leave the
    // image.
    if (offset > bytes.size() || size > bytes.size() - offset || size < 40)
        return false;
    const uint8_t* p = &bytes[offset];
    int32_t w = int32_t(GetLe32(p + 4));
    // The stored height counts colour and mask rows together: 64 stands for a picture 32 high.
    int32_t h = int32_t(GetLe32(p + 8)) / 2;
    // Only the colour rows have to fit in the stated size, as the mask is not read.
    if (GetLe16(p + 14) != 32 || w <= 0 || h <= 0 || w > 256 || h > 256 || 40 + uint64_t(w) * h * 4 > size)
        return false;
    out = CRgbaImage(w, h);
    for (int r = 0; r < h; r++)
        for (int x = 0; x < w; x++)
        {
            const uint8_t* px = p + 40 + (size_t(r) * w + x) * 4;
            out.Set(x, h - 1 - r, Argb(px[3], px[2], px[1], px[0]));
        }
    return true;
}

bool WriteIcoFile(const std::string& path, const std::vector<CRgbaImage>& images)
{
    return WriteFileBytes(path, EncodeIco(images));
}

bool ReadIcoFile(const std::string& path, CRgbaImage& out)
{
    std::vector<uint8_t> bytes;
    return ReadFileBytes(path, bytes) && DecodeIco(bytes, out);
}
