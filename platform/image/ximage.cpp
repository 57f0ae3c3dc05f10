/*
 * Keeps a picture as a 32-bit DIB section with premultiplied alpha and draws it by alpha blending.
 * PNG files are decoded to straight RGBA, while BMP files and GDI bitmaps are read back through
 * GetDIBits as opaque RGBA; both paths end in SetPixels, which builds the section. Load and
 * CreateFromHBITMAP drop the old picture first, so a failure leaves the object empty. The object
 * owns its bitmap handle and deletes it in Destroy.
 */
#include "platform/image/ximage.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/image/common/png_decode.h"

namespace
{
bool ReadFileBytes(const char* path, std::vector<uint8_t>* bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // An empty file still counts as read here; the PNG reader then refuses it for its size.
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The bitmap's pixels as straight RGBA rows from the top, alpha 255.
bool BitmapPixels(HBITMAP bitmap, int* width, int* height, std::vector<uint8_t>* rgba)
{
    BITMAP info = {};
    if (!bitmap || !::GetObjectA(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0 ||
        info.bmWidth > int(PNG_MAX_SIDE) || info.bmHeight > int(PNG_MAX_SIDE))
        return false;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks for rows from the top; a positive one would deliver the picture
    // upside down.
    bmi.bmiHeader.biHeight = -info.bmHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    // At 32 bits a pixel, rows need no padding, so the size is simply width * height * 4.
    std::vector<uint8_t> bgra(size_t(info.bmWidth) * info.bmHeight * 4);
    HDC screen = ::GetDC(nullptr);
    const int rows = ::GetDIBits(screen, bitmap, 0, UINT(info.bmHeight), bgra.data(), &bmi, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    if (rows != info.bmHeight)
        return false;
    rgba->resize(bgra.size());
    for (size_t i = 0; i < bgra.size(); i += 4)
    {
        (*rgba)[i] = bgra[i + 2];
        (*rgba)[i + 1] = bgra[i + 1];
        (*rgba)[i + 2] = bgra[i];
        (*rgba)[i + 3] = 255;
    }
    *width = info.bmWidth;
    *height = info.bmHeight;
    return true;
}
}

CxImage::~CxImage()
{
    Destroy();
}

void CxImage::Destroy()
{
    if (m_bitmap)
        ::DeleteObject(m_bitmap);
    m_bitmap = nullptr;
    m_width = 0;
    m_height = 0;
}

bool CxImage::Load(const char* path, int format)
{
    Destroy();
    if (!path)
        return false;
    if (format == CXIMAGE_FORMAT_BMP)
    {
        HBITMAP bitmap = static_cast<HBITMAP>(
            ::LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        // CreateFromHBITMAP copies the pixels and returns false for a null handle, so the loaded
        // bitmap is deleted here in either case.
        const bool ok = CreateFromHBITMAP(bitmap);
        if (bitmap)
            ::DeleteObject(bitmap);
        return ok;
    }
    std::vector<uint8_t> bytes;
    RgbaPicture picture;
    // The order matters: another format is turned away before the file is opened, and decoding
    // starts only after a successful read.
    if (format != CXIMAGE_FORMAT_PNG || !ReadFileBytes(path, &bytes) ||
        !ReadPngPicture(bytes.data(), bytes.size(), &picture, nullptr))
        return false;
    return SetPixels(int(picture.width), int(picture.height), picture.pixels.data());
}

bool CxImage::CreateFromHBITMAP(HBITMAP bitmap)
{
    Destroy();
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    return BitmapPixels(bitmap, &width, &height, &rgba) && SetPixels(width, height, rgba.data());
}

bool CxImage::SetPixels(int width, int height, const uint8_t* rgba)
{
    // Callers must have run Destroy before, because m_bitmap is overwritten below without being
    // deleted. rgba must hold width * height * 4 bytes.
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = width;
    bmi.bmiHeader.biHeight = -height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits)
        return false;
    // AlphaBlend takes premultiplied BGRA.
    uint8_t* to = static_cast<uint8_t*>(bits);
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i, to += 4, rgba += 4)
    {
        const unsigned a = rgba[3];
        // Red and blue swap places on the way to BGRA. A colour of 200 with alpha 128 is stored as
        // 200 * 128 / 255 = 100.
        to[0] = uint8_t(rgba[2] * a / 255);
        to[1] = uint8_t(rgba[1] * a / 255);
        to[2] = uint8_t(rgba[0] * a / 255);
        to[3] = uint8_t(a);
    }
    m_bitmap = bitmap;
    m_width = width;
    m_height = height;
    return true;
}

bool CxImage::Draw(HDC dc, const RECT& dest, const RECT* clip) const
{
    if (!m_bitmap || !dc || dest.right <= dest.left || dest.bottom <= dest.top)
        return false;
    // The saved state brings back the caller's clip region, which IntersectClipRect can only
    // narrow.
    const int saved = ::SaveDC(dc);
    if (clip)
        ::IntersectClipRect(dc, clip->left, clip->top, clip->right, clip->bottom);
    HDC source = ::CreateCompatibleDC(dc);
    // The bitmap has to be selected out again before the DC goes: while selected it could be
    // neither deleted nor selected into another DC.
    HGDIOBJ old = ::SelectObject(source, m_bitmap);
    // A constant alpha of 255 leaves the blending to the per-pixel alpha alone.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const BOOL ok = ::GdiAlphaBlend(dc, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, source,
                                    0, 0, m_width, m_height, blend);
    ::SelectObject(source, old);
    ::DeleteDC(source);
    ::RestoreDC(dc, saved);
    return ok != FALSE;
}
