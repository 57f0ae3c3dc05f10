/*
 * Draws pictures with transparent parts by raster operations alone. The source is copied to a
 * scratch bitmap, its transparent pixels are blackened there, the mask blackens the destination
 * where the picture is opaque, and an OR joins the two. TransparentBlitDC derives the mask from a
 * key colour, MaskedBlit takes the caller's, and TransparentBlitBitmap wraps a bitmap in a DC for
 * the former.
 */
#include "framework/app/transparent_blit.h"

#include "framework/app/scratch_picture.h"

namespace
{
// DSna: destination AND NOT source.
const DWORD ROP_DSNA = 0x00220326;


// Monochrome to colour: set bits take the background colour, clear bits the text colour.
void SetMonoColours(HDC dc, COLORREF set, COLORREF clear, COLORREF* oldBk, COLORREF* oldText)
{
    *oldBk = ::SetBkColor(dc, set);
    *oldText = ::SetTextColor(dc, clear);
}

// AND the mask (white keeps, black clears) onto dest, then OR the prepared copy.
void Combine(HDC dest, int x, int y, int width, int height, HDC mask, int maskX, int maskY, HDC copy)
{
    COLORREF bk, text;
    // With these colours a white mask bit becomes all ones, so the AND keeps the destination
    // pixel; a black bit becomes zero, so the OR then stores the copy's pixel unchanged.
    SetMonoColours(dest, RGB(255, 255, 255), RGB(0, 0, 0), &bk, &text);
    ::BitBlt(dest, x, y, width, height, mask, maskX, maskY, SRCAND);
    ::BitBlt(dest, x, y, width, height, copy, 0, 0, SRCPAINT);
    ::SetBkColor(dest, bk);
    ::SetTextColor(dest, text);
}
}

void TransparentBlitDC(CDC* dest, int x, int y, int width, int height, CDC* src, int srcX, int srcY,
                       COLORREF key)
{
    if (width <= 0 || height <= 0)
        return;
    HDC d = dest->GetSafeHdc();
    CScratchPicture copy(d, width, height, false);
    CScratchPicture mask(d, width, height, true);
    if (!copy.Ok() || !mask.Ok())
        return;
    ::BitBlt(copy.Dc(), 0, 0, width, height, src->GetSafeHdc(), srcX, srcY, SRCCOPY);
    // Colour to monochrome: pixels of the background colour become white.
    const COLORREF oldBk = ::SetBkColor(copy.Dc(), key);
    ::BitBlt(mask.Dc(), 0, 0, width, height, copy.Dc(), 0, 0, SRCCOPY);
    ::SetBkColor(copy.Dc(), oldBk);
    // Key pixels of the copy turn black.
    COLORREF bk, text;
    // White mask bits expand to all ones, whose complement clears the pixel; black bits leave the
    // copy's pixel alone.
    SetMonoColours(copy.Dc(), RGB(255, 255, 255), RGB(0, 0, 0), &bk, &text);
    ::BitBlt(copy.Dc(), 0, 0, width, height, mask.Dc(), 0, 0, ROP_DSNA);
    Combine(d, x, y, width, height, mask.Dc(), 0, 0, copy.Dc());
}

void TransparentBlitBitmap(CDC* dest, int x, int y, int width, int height, CBitmap* bitmap, int, int,
                           COLORREF key)
{
    CDC src;
    if (!bitmap || !bitmap->GetSafeHandle() || !src.CreateCompatibleDC(dest))
        return;
    // A bitmap can be selected into only one DC at a time, so it is taken out again before src is
    // destroyed.
    HGDIOBJ old = src.SelectObject(bitmap);
    TransparentBlitDC(dest, x, y, width, height, &src, 0, 0, key);
    src.SelectObject(old);
}

void MaskedBlit(CDC* dest, int x, int y, int width, int height, CDC* src, CDC* mask, int srcX, int srcY,
                COLORREF)
{
    if (width <= 0 || height <= 0)
        return;
    HDC d = dest->GetSafeHdc();
    CScratchPicture copy(d, width, height, false);
    if (!copy.Ok())
        return;
    ::BitBlt(copy.Dc(), 0, 0, width, height, src->GetSafeHdc(), srcX, srcY, SRCCOPY);
    COLORREF bk, text;
    SetMonoColours(copy.Dc(), RGB(255, 255, 255), RGB(0, 0, 0), &bk, &text);
    ::BitBlt(copy.Dc(), 0, 0, width, height, mask->GetSafeHdc(), srcX, srcY, ROP_DSNA);
    // The mask is read at the source position here as well, because it was not copied to a scratch
    // bitmap at 0, 0.
    Combine(d, x, y, width, height, mask->GetSafeHdc(), srcX, srcY, copy.Dc());
}
