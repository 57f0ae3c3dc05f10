/*
 * Draws the seat plates and the turn clock into an off-screen bitmap and judges the result by its
 * pixels. The table class is both the window and the canvas of the overlay: the overlay asks it
 * for names, chairs and the ground colour, and hands finished rectangles back through
 * CopyToScreen. Tests change the state first, repaint, then count colours inside the plate or
 * clock rectangle. Text is checked by a minimum of coloured pixels, since its exact shape depends
 * on the font.
 */
#include <gtest/gtest.h>

#include "game/views/card_area.h"
#include "game/views/seat_plate_overlay.h"
#include "records/game_table_info.h"

namespace
{
constexpr COLORREF GROUND = RGB(0, 0, 96);
constexpr int W = 1000;
constexpr int H = 700;

class CPlateTable : public CWnd, public CTableCanvas
{
public:
    CPlateTable() : m_area(this, nullptr), m_plates(this)
    {
        CClientDC screen(nullptr);
        m_screen.CreateCompatibleDC(&screen);
        // Made from the screen DC because a new memory DC holds a monochrome bitmap, and a bitmap
        // compatible with that would lose the colours.
        m_bitmap.CreateCompatibleBitmap(&screen, W, H);
        m_old = m_screen.SelectObject(&m_bitmap);
        // Black differs from GROUND, so an area that was never painted cannot pass for background.
        m_screen.FillSolidRect(0, 0, W, H, RGB(0, 0, 0));
    }
    // The bitmap must be out of the DC before both are destroyed.
    ~CPlateTable() override { m_screen.SelectObject(m_old); }
    CWnd* GetCanvasWnd() override { return this; }
    int GetViewWidth() override { return W; }
    int GetViewHeight() override { return H; }
    void OnDrawBackground(CDC* dc, const CRect& rect) override { dc->FillSolidRect(rect, GROUND); }
    CCardArea* GetCardArea() override { return &m_area; }
    CSeatPlateOverlay* GetSeatPlates() override { return &m_plates; }
    const GameTableInfo* GetTableInfo() override { return &m_info; }
    int GetOwnChair() override { return 2; }
    int GetSortFlag() override { return 0; }
    CString GetChairUserName(int chair) override { return chair == 2 ? CString("abc") : CString("xyz"); }
    void PlayGameSound(int, int) override {}
    void CopyToScreen(CDC* memory, const CRect& rect) override
    {
        // Source and target use the same coordinates, so the memory DC is expected to work in view
        // coordinates.
        m_screen.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), memory, rect.left, rect.top, SRCCOPY);
    }

    // Pixels of a colour inside a rectangle of the screen.
    int Count(const CRect& r, COLORREF colour) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += m_screen.GetPixel(x, y) == colour;
        return n;
    }

    GameTableInfo m_info;
    CCardArea m_area;
    CSeatPlateOverlay m_plates;
    CDC m_screen;
    CBitmap m_bitmap;
    HGDIOBJ m_old;
};

class SeatPlates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_table.m_area.ResetHandLayout();
        m_table.m_plates.LoadSeatNames();
    }
    CPlateTable m_table;
};
}  // namespace

TEST_F(SeatPlates, NamesGoToTheSeatsOfTheirChairs)
{
    EXPECT_STREQ(m_table.m_plates.GetPlate(SEAT_BOTTOM).name, "abc");
    EXPECT_STREQ(m_table.m_plates.GetPlate(SEAT_LEFT).name, "xyz");
}

TEST_F(SeatPlates, PlateTextShowsCountAndScoreInTheRightColours)
{
    int hand[12];
    for (int i = 0; i < 12; ++i)
        hand[i] = i;
    ASSERT_TRUE(m_table.m_area.SetHandCards(SEAT_BOTTOM, 12, hand, 12));
    const CRect plate = m_table.m_plates.GetPlateRect(SEAT_BOTTOM);

    m_table.m_plates.RepaintPlate(SEAT_BOTTOM);
    EXPECT_STREQ(m_table.m_plates.GetPlate(SEAT_BOTTOM).displayText, "abc(12)");
    EXPECT_GT(m_table.Count(plate, PLATE_TEXT_PLAIN), 10);
    EXPECT_EQ(m_table.Count(plate, PLATE_TEXT_HIGHLIGHT), 0);

    // Ready: highlighted, the name in yellow.
    m_table.m_plates.MarkReady(2);
    EXPECT_TRUE(m_table.m_plates.HasReadyMark(SEAT_BOTTOM));
    EXPECT_EQ(m_table.Count(plate, PLATE_TEXT_PLAIN), 0);
    const int nameOnly = m_table.Count(plate, PLATE_TEXT_HIGHLIGHT);
    EXPECT_GT(nameOnly, 10);

    // A score adds yellow at the right end of the plate.
    m_table.m_area.SetAllPresent(SEAT_BOTTOM, false);
    m_table.m_plates.SetPlateScore(SEAT_BOTTOM, 35);
    m_table.m_plates.RepaintPlate(SEAT_BOTTOM);
    EXPECT_STREQ(m_table.m_plates.GetPlate(SEAT_BOTTOM).displayText, "abc");
    const SeatPlate& p = m_table.m_plates.GetPlate(SEAT_BOTTOM);
    // From the start of the score to the plate's right edge, which leaves the yellow name out of
    // the count.
    const CRect scoreArea(p.scoreX, plate.top, plate.right, plate.bottom);
    EXPECT_GT(m_table.Count(scoreArea, PLATE_TEXT_HIGHLIGHT), 10);
    EXPECT_LT(p.nameX, p.scoreX);
    // Chairs outside 0 to 3; the calls only have to return.
    m_table.m_plates.MarkReady(-1);
    m_table.m_plates.MarkReady(9);
}

TEST_F(SeatPlates, PointsTakenBodyScoresEveryChairsSeat)
{
    unsigned char body[52] = {};
    // Each chair has four bytes from offset 36, low byte first: 10 at 36, 20 at 40, 30 at 44 and
    // 40 at 48. The last one ends at 52, the size of the body.
    for (int chair = 0; chair < 4; ++chair)
        body[36 + 4 * chair] = static_cast<unsigned char>(10 * (chair + 1));
    ASSERT_TRUE(m_table.m_plates.SetScoresFromPoints(body, sizeof body));
    // Own chair 2: chair 2 at the bottom, 3 left, 0 top, 1 right.
    EXPECT_EQ(m_table.m_plates.GetPlate(SEAT_BOTTOM).score, 30);
    EXPECT_EQ(m_table.m_plates.GetPlate(SEAT_LEFT).score, 40);
    EXPECT_EQ(m_table.m_plates.GetPlate(SEAT_TOP).score, 10);
    EXPECT_EQ(m_table.m_plates.GetPlate(SEAT_RIGHT).score, 20);
    // Forty bytes end after chair 0's score. The body is refused whole and the old scores stay.
    EXPECT_FALSE(m_table.m_plates.SetScoresFromPoints(body, 40));
    EXPECT_EQ(m_table.m_plates.GetPlate(SEAT_BOTTOM).score, 30);
}

TEST_F(SeatPlates, ClockShowsTwoDigitsAndNothingAtZero)
{
    m_table.m_info.currentChair = 2;
    m_table.m_info.turnSeconds = 5;
    m_table.m_plates.StartClockForCurrentChair();
    CTurnClock& clock = m_table.m_plates.GetClock();
    EXPECT_EQ(clock.GetClockSeat(), SEAT_BOTTOM);
    EXPECT_EQ(clock.GetSecondsLeft(), 5);
    m_table.m_plates.RepaintClock();
    const CRect rect = m_table.m_plates.GetClockRect(SEAT_BOTTOM);

    // The cells drawn are those of the digit bitmap: 0 then 5.
    CBitmap digits;
    // Attach gives the loaded bitmap to the CBitmap, which deletes it at the end of the test.
    digits.Attach(::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_CLOCK_DIGITS)));
    ASSERT_TRUE(digits.GetSafeHandle());
    CDC cells;
    CClientDC screen(nullptr);
    cells.CreateCompatibleDC(&screen);
    HGDIOBJ old = cells.SelectObject(&digits);
    int same = 0, drawn = 0;
    for (int y = 0; y < CLOCK_DIGIT_HEIGHT; ++y)
    {
        for (int x = 0; x < CLOCK_DIGIT_WIDTH; ++x)
        {
            for (int cell = 0; cell < 2; ++cell)
            {
                // Digits lie side by side in the bitmap, so digit 5 starts five cell widths in.
                const COLORREF want = cells.GetPixel(CLOCK_DIGIT_WIDTH * (cell ? 5 : 0) + x, y);
                const COLORREF got = m_table.m_screen.GetPixel(rect.left + CLOCK_DIGIT_STEP * cell + x, rect.top + y);
                // Key-coloured pixels are transparent and show the ground. The first digit is
                // compared only up to the step, because the second one is drawn over the rest.
                if (want == CLOCK_KEY_COLOUR || (cell == 0 && x >= CLOCK_DIGIT_STEP))
                    continue;
                ++drawn;
                same += want == got;
            }
        }
    }
    cells.SelectObject(old);
    // Guards the comparison below, which would also hold with no pixel compared.
    EXPECT_GT(drawn, 20);
    EXPECT_EQ(same, drawn);

    clock.SetSecondsLeft(0);
    m_table.m_plates.RepaintClock();
    // At zero the repaint still has to wipe the old digits, so the whole rectangle is ground.
    EXPECT_EQ(m_table.Count(rect, GROUND), rect.Width() * rect.Height());
}

TEST_F(SeatPlates, GameStartHighlightsAllAndClearsTheClock)
{
    // Makes the clock visible and running, so the checks below can see it being cleared.
    m_table.m_plates.GetClock().StartForSeat(SEAT_LEFT, 9);
    m_table.m_plates.OnGameStartPlates();
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(m_table.m_plates.GetPlate(seat).highlight, 1);
    EXPECT_EQ(m_table.m_plates.GetClock().IsVisible(), 0);
    EXPECT_EQ(m_table.m_plates.GetClock().IsRunning(), 0);
}

TEST_F(SeatPlates, SidePlatesDrawTheirTurnedNames)
{
    for (int seat : {SEAT_LEFT, SEAT_RIGHT, SEAT_TOP})
    {
        m_table.m_plates.RepaintPlate(seat);
        const CRect plate = m_table.m_plates.GetPlateRect(seat);
        EXPECT_GT(m_table.Count(plate, PLATE_TEXT_PLAIN), 10) << seat;
        // More than half must be ground: the plate was really painted and the name does not flood
        // it.
        EXPECT_GT(m_table.Count(plate, GROUND), plate.Width() * plate.Height() / 2) << seat;
    }
}
