// The context that keeps a card's picture selected between cards: it holds
// what it was last given, changes it on demand and gives it back.
#include "game/views/held_bitmap_dc.h"

#include <gtest/gtest.h>

namespace
{
HGDIOBJ Held(HDC dc)
{
    return ::GetCurrentObject(dc, OBJ_BITMAP);
}

// A bitmap selected into one context goes into no other.
bool IsFree(HDC like, HBITMAP bitmap)
{
    HDC other = ::CreateCompatibleDC(like);
    HGDIOBJ old = ::SelectObject(other, bitmap);
    if (old)
        ::SelectObject(other, old);
    ::DeleteDC(other);
    return old != nullptr;
}
}  // namespace

TEST(HeldBitmapDC, HoldsTheLastBitmapUntilAnotherIsAskedOrItIsReleased)
{
    HDC screen = ::GetDC(nullptr);
    HBITMAP a = ::CreateCompatibleBitmap(screen, 8, 8);
    HBITMAP b = ::CreateCompatibleBitmap(screen, 8, 8);
    ASSERT_TRUE(a && b);
    {
        CHeldBitmapDC held;
        EXPECT_EQ(nullptr, held.Hold(screen, nullptr));
        HDC dc = held.Hold(screen, a);
        ASSERT_NE(nullptr, dc);
        EXPECT_EQ(a, Held(dc));
        EXPECT_FALSE(IsFree(screen, a));
        EXPECT_EQ(dc, held.Hold(screen, a));
        EXPECT_EQ(dc, held.Hold(screen, b));
        EXPECT_EQ(b, Held(dc));
        EXPECT_TRUE(IsFree(screen, a));
        held.Release();
        EXPECT_TRUE(IsFree(screen, b));
        HDC fresh = ::CreateCompatibleDC(screen);
        EXPECT_EQ(Held(fresh), Held(dc));
        ::DeleteDC(fresh);
        EXPECT_EQ(dc, held.Hold(screen, a));
        EXPECT_EQ(a, Held(dc));
    }
    // Gone, the context gave its bitmap back.
    EXPECT_TRUE(IsFree(screen, a));
    ::DeleteObject(a);
    ::DeleteObject(b);
    ::ReleaseDC(nullptr, screen);
}
