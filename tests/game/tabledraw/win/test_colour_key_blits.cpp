// The table's picture copies and the overlays' base, on real device contexts.
#include <gtest/gtest.h>

#include "framework/app/game_app.h"
#include "game/common/game_state_seats.h"
#include "game/common/table_overlay.h"
#include "game/views/colour_key_blits.h"

namespace
{
// All channels are 0 or 255, as in the source picture, since pixels are compared exactly.
const COLORREF kKey = RGB(255, 0, 255);
const COLORREF kGround = RGB(0, 0, 255);

// Gives the overlay its own chair: CTableOverlay takes no chair from the test, so the chair in the
// launch record is what decides its seats.
class CSeatedApp : public CGameApp
{
public:
    explicit CSeatedApp(int chair) : CGameApp("Vorn", 31377, 4, 1) { m_launch.chairNo = chair; }
    void PlayGameSound(int, int) override {}
};

// A picture of the screen's format, filled with one colour.
class CPicture
{
public:
    CPicture(int width, int height, COLORREF fill)
    {
        HDC screen = ::GetDC(nullptr);
        m_dc.CreateCompatibleDC(nullptr);
        // Made from the screen's context, because a new memory context holds a monochrome bitmap
        // and a bitmap compatible with it would be monochrome too.
        m_bitmap.Attach(::CreateCompatibleBitmap(screen, width, height));
        ::ReleaseDC(nullptr, screen);
        m_old = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, width, height, fill);
    }
    // The old bitmap goes back first: m_bitmap is destroyed before m_dc, and GDI does not delete a
    // bitmap that is still selected. After Release this repeats the same selection and changes
    // nothing.
    ~CPicture() { m_dc.SelectObject(m_old); }
    CDC& Dc() { return m_dc; }
    CBitmap& Bitmap() { return m_bitmap; }
    // The bitmap on its own, for the copies that take one.
    void Release() { m_dc.SelectObject(m_old); }

private:
    CDC m_dc;
    CBitmap m_bitmap;
    HGDIOBJ m_old = nullptr;
};

// A 2 x 2 source: red, key, green, white.
void PaintSource(CDC& dc)
{
    dc.SetPixel(0, 0, RGB(255, 0, 0));
    dc.SetPixel(1, 0, kKey);
    dc.SetPixel(0, 1, RGB(0, 255, 0));
    dc.SetPixel(1, 1, RGB(255, 255, 255));
}

// The 4 x 4 picture the 2 x 2 source stretches to at (1, 1) of a blue ground.
void ExpectStretched(CDC& dest, bool keyed)
{
    // The scan covers all 6 x 6 pixels, so the one-pixel border around the copy is checked to be
    // untouched as well.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
        {
            COLORREF want = kGround;
            if (x >= 1 && x < 5 && y >= 1 && y < 5)
            {
                // Each source pixel covers a 2 x 2 block. At (3, 2), sx = 1 and sy = 0, which is
                // the key pixel: ground when keyed, magenta when opaque.
                const int sx = (x - 1) / 2, sy = (y - 1) / 2;
                const COLORREF cells[2][2] = {{RGB(255, 0, 0), kKey}, {RGB(0, 255, 0), RGB(255, 255, 255)}};
                want = cells[sy][sx];
                if (keyed && want == kKey)
                    want = kGround;
            }
            EXPECT_EQ(dest.GetPixel(x, y), want) << x << "," << y << (keyed ? " keyed" : " opaque");
        }
}
}  // namespace

TEST(ColourKeyBlits, TheSourceIsStretchedAndItsKeyColourLeftOut)
{
    CPicture source(2, 2, RGB(0, 0, 0));
    PaintSource(source.Dc());
    CPicture dest(6, 6, kGround);
    EXPECT_EQ(1, TransparentStretchBlt(&dest.Dc(), 1, 1, 4, 4, &source.Dc(), 0, 0, 2, 2, kKey));
    ExpectStretched(dest.Dc(), true);
    // The text and background colours of the destination are its own again.
    dest.Dc().SetTextColor(RGB(1, 2, 3));
    // Neither colour is a device context's default of black or white, so a copy that reset them to
    // the defaults would fail too.
    dest.Dc().SetBkColor(RGB(4, 5, 6));
    TransparentStretchBlt(&dest.Dc(), 0, 0, 1, 1, &source.Dc(), 0, 0, 1, 1, kKey);
    EXPECT_EQ(::GetTextColor(dest.Dc().GetSafeHdc()), RGB(1, 2, 3));
    EXPECT_EQ(::GetBkColor(dest.Dc().GetSafeHdc()), RGB(4, 5, 6));
}

TEST(ColourKeyBlits, BitmapsAreCopiedKeyedOrOpaqueAndANullBitmapDrawsNothing)
{
    CPicture source(2, 2, RGB(0, 0, 0));
    PaintSource(source.Dc());
    // A bitmap can be selected into only one device context at a time, so the source gives it up
    // before the copy functions use it.
    source.Release();
    {
        CPicture dest(6, 6, kGround);
        EXPECT_EQ(1, TransparentBltBitmap(&dest.Dc(), 1, 1, 4, 4, &source.Bitmap(), 0, 0, 2, 2, kKey));
        ExpectStretched(dest.Dc(), true);
    }
    {
        CPicture dest(6, 6, kGround);
        EXPECT_EQ(1, StretchBltBitmap(&dest.Dc(), 1, 1, 4, 4, &source.Bitmap(), 0, 0, 2, 2));
        ExpectStretched(dest.Dc(), false);
    }
    {
        CPicture dest(2, 2, kGround);
        // A CBitmap without a handle and a null pointer both report 1, though nothing is drawn.
        CBitmap none;
        EXPECT_EQ(1, TransparentBltBitmap(&dest.Dc(), 0, 0, 2, 2, &none, 0, 0, 2, 2, kKey));
        EXPECT_EQ(1, StretchBltBitmap(&dest.Dc(), 0, 0, 2, 2, nullptr, 0, 0, 2, 2));
        EXPECT_EQ(dest.Dc().GetPixel(0, 0), kGround);
    }
}

// The overlays map chairs to seats for the application's own chair.
TEST(TableOverlay, SeatsFollowTheOwnChairAndTheLayoutTheScreen)
{
    for (int own : {-1, 0, 2, 3})
    {
        // One application per own chair; it ends with the loop body, before the next one is built.
        CSeatedApp app(own);
        const CTableOverlay overlay;
        // Both loops run one step past each end, so the overlay must also agree with the free
        // functions on chairs and seats that do not exist.
        for (int chair = -1; chair <= 4; ++chair)
            EXPECT_EQ(overlay.ChairToSeat(chair), ChairToSeat(own, chair)) << own << " " << chair;
        for (int seat = -1; seat <= 4; ++seat)
            EXPECT_EQ(overlay.SeatToChair(seat), SeatToChair(own, seat)) << own << " " << seat;
        if (own >= 0)
        {
            EXPECT_EQ(overlay.ChairToSeat(own), SEAT_BOTTOM);
            EXPECT_EQ(overlay.ChairToSeat((own + 2) % 4), SEAT_TOP) << "the partner";
        }
        // No main window: no view, and no size.
        EXPECT_EQ(overlay.GetTableView(), nullptr);
        EXPECT_EQ(overlay.GetViewWidth(), 0);
    }
    CSeatedApp app(1);
    const CTableOverlay overlay;
    // The margin depends on the screen the test runs on, so the same application is asked which
    // value applies.
    EXPECT_EQ(overlay.GetSideMargin(), app.IsSmallScreen() ? 10 : 20);
    EXPECT_EQ(overlay.GetPlateLength(), 240);
    EXPECT_EQ(overlay.GetPlateThickness(), 24);
    EXPECT_EQ(overlay.GetInnerMargin(), 10);
    EXPECT_EQ(overlay.NextChair(3), 0);
    EXPECT_EQ(overlay.PrevChair(0), 3);
    // Neither start value is a seat, so an output left unwritten would show.
    int a = -5, b = -5;
    overlay.GetAdjacentSeats(SEAT_LEFT, &a, &b);
    EXPECT_EQ(a, SEAT_TOP);
    EXPECT_EQ(b, SEAT_BOTTOM);
    EXPECT_EQ(overlay.GetFontIndex(SEAT_RIGHT), SEAT_RIGHT);
    // An index that is no seat falls back to font 0.
    EXPECT_EQ(overlay.GetFontIndex(7), 0);
}
