#pragma once
// A memory device context that keeps the last bitmap selected into it until
// another one is needed. Under Wine, selecting a bitmap costs some forty
// blits of a card, and a paint draws up to 162 cards from a few pictures.
#include <windows.h>

class CHeldBitmapDC
{
public:
    CHeldBitmapDC() = default;
    ~CHeldBitmapDC();
    CHeldBitmapDC(const CHeldBitmapDC&) = delete;
    CHeldBitmapDC& operator=(const CHeldBitmapDC&) = delete;

    // The context with bitmap selected, made compatible with like at the
    // first call; null when it cannot be made or the bitmap not selected.
    HDC Hold(HDC like, HBITMAP bitmap);
    // Gives the held bitmap back, so that it can be deleted.
    void Release();

private:
    HDC m_dc = nullptr;
    HGDIOBJ m_original = nullptr;
    HBITMAP m_held = nullptr;
};
