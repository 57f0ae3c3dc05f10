/*
 * Copies bitmaps to a device context, stretched if need be, either whole or with one key colour
 * left out. The two bitmap functions select their bitmap into a temporary memory context through
 * CBitmapSource and then copy from that context. The keyed copy is composed in scratch pictures
 * and reaches the target in two blits. The functions return 1 whether or not anything was drawn,
 * so the result tells a caller nothing about success.
 */
#include "game/views/colour_key_blits.h"

#include "framework/app/scratch_picture.h"

namespace
{
// The bitmap selected into a memory context for as long as this lives.
class CBitmapSource
{
public:
    // A missing bitmap or a failed context leaves m_old null, and Dc() then reports that there is
    // no source.
    CBitmapSource(CDC* like, CBitmap* bitmap)
    {
        if (bitmap && bitmap->GetSafeHandle() && m_dc.CreateCompatibleDC(like))
            m_old = m_dc.SelectObject(bitmap);
    }
    // The bitmap must leave the context before m_dc is destroyed, which happens after this body.
    ~CBitmapSource()
    {
        if (m_old)
            m_dc.SelectObject(m_old);
    }
    // A copy would have both objects restore the same context.
    CBitmapSource(const CBitmapSource&) = delete;
    CBitmapSource& operator=(const CBitmapSource&) = delete;
    CDC* Dc() { return m_old ? &m_dc : nullptr; }

private:
    CDC m_dc;
    HGDIOBJ m_old = nullptr;
};
}  // namespace

// Leaves out source pixels of the key colour. Such a pixel is 1 in the mask and black in the
// colour copy, so a target pixel T becomes T AND white, then OR 0, and stays T. Another pixel C is
// 0 in the mask, so T AND 0 OR C gives C.
int TransparentStretchBlt(CDC* dest, int x, int y, int width, int height, CDC* src, int srcX, int srcY, int srcWidth,
                          int srcHeight, COLORREF key)
{
    if (!dest || !src || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return 1;
    const HDC target = dest->GetSafeHdc();
    // The target's colours are changed for the mask blit and put back at the end, even when the
    // scratch pictures fail.
    const COLORREF oldText = ::GetTextColor(target);
    const COLORREF oldBk = ::GetBkColor(target);
    CScratchPicture colour(target, width, height, false);
    CScratchPicture mask(target, width, height, true);
    if (colour.Ok() && mask.Ok())
    {
        // With equal sizes a plain copy does, and the stretch mode does not matter.
        if (srcWidth == width && srcHeight == height)
            ::BitBlt(colour.Dc(), 0, 0, width, height, src->GetSafeHdc(), srcX, srcY, SRCCOPY);
        else
        {
            // No blending, so the key colour stays exact.
            ::SetStretchBltMode(colour.Dc(), COLORONCOLOR);
            ::StretchBlt(colour.Dc(), 0, 0, width, height, src->GetSafeHdc(), srcX, srcY, srcWidth, srcHeight,
                         SRCCOPY);
        }
        // Key pixels become 1 in the mask, then black in the colour copy.
        ::SetBkColor(colour.Dc(), key);
        ::BitBlt(mask.Dc(), 0, 0, width, height, colour.Dc(), 0, 0, SRCCOPY);
        ::SetBkColor(colour.Dc(), RGB(0, 0, 0));
        ::SetTextColor(colour.Dc(), RGB(255, 255, 255));
        ::BitBlt(colour.Dc(), 0, 0, width, height, mask.Dc(), 0, 0, SRCAND);
        ::SetBkColor(target, RGB(255, 255, 255));
        ::SetTextColor(target, RGB(0, 0, 0));
        ::BitBlt(target, x, y, width, height, mask.Dc(), 0, 0, SRCAND);
        ::BitBlt(target, x, y, width, height, colour.Dc(), 0, 0, SRCPAINT);
    }
    ::SetTextColor(target, oldText);
    ::SetBkColor(target, oldBk);
    return 1;
}

// The null check on dest is left to TransparentStretchBlt.
int TransparentBltBitmap(CDC* dest, int x, int y, int width, int height, CBitmap* bitmap, int srcX, int srcY,
                         int srcWidth, int srcHeight, COLORREF key)
{
    CBitmapSource source(dest, bitmap);
    if (source.Dc())
        TransparentStretchBlt(dest, x, y, width, height, source.Dc(), srcX, srcY, srcWidth, srcHeight, key);
    return 1;
}

int StretchBltBitmap(CDC* dest, int x, int y, int width, int height, CBitmap* bitmap, int srcX, int srcY,
                     int srcWidth, int srcHeight)
{
    CBitmapSource source(dest, bitmap);
    // The memory context can exist without a target, so dest needs its own test before it is used.
    if (dest && source.Dc())
        dest->StretchBlt(x, y, width, height, source.Dc(), srcX, srcY, srcWidth, srcHeight, SRCCOPY);
    return 1;
}
