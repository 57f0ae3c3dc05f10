#pragma once
// The four seat plates along the edges of the play area, with the players'
// names, their card counts and the points their chairs won, and the turn
// clock beside the plate of the seat on turn. It keeps the turn clock's
// state, which the play flow drives.
#include <windows.h>

#include "game/common/seat_plate_layout.h"
#include "game/common/table_overlay.h"
#include "game/common/turn_clock.h"
#include "game/views/card_area_canvas.h"
#include "platform/mfc/gdi_object.h"

// The program's bitmap of the clock digits.
constexpr int IDB_CLOCK_DIGITS = 160;
constexpr COLORREF CLOCK_KEY_COLOUR = RGB(0, 255, 0);
constexpr COLORREF PLATE_KEY_COLOUR = RGB(255, 0, 255);
constexpr COLORREF PLATE_TEXT_HIGHLIGHT = RGB(255, 255, 0);
constexpr COLORREF PLATE_TEXT_PLAIN = RGB(255, 255, 255);

struct SeatPlate
{
    int nameX = 0;
    int nameY = 0;
    int scoreX = 0;
    int scoreY = 0;
    int wordX = 0;
    int wordY = 0;
    char name[32] = {};
    char displayText[64] = {};
    int highlight = 0;
    int score = 0;
    int readyMark = 0;
};

class CSeatPlateOverlay : public CTableOverlay
{
public:
    explicit CSeatPlateOverlay(CTableCanvas* canvas);
    CSeatPlateOverlay(const CSeatPlateOverlay&) = delete;
    CSeatPlateOverlay& operator=(const CSeatPlateOverlay&) = delete;

    // The plates' backgrounds from the current skin.
    void LoadPlateBitmaps();
    // The names of the four chairs into the plates of their seats.
    void LoadSeatNames();
    void SetSeatName(int seat, const char* name);

    CRect GetPlateRect(int seat);
    CRect GetClockRect(int seat);
    void DrawPlate(CDC* dc, int seat);
    void RepaintPlate(int seat);

    void SetAllHighlights(int on);
    void MarkReady(int chair);
    // The name in yellow: this seat's player is ready or plays.
    void HighlightSeat(int seat);
    int HasReadyMark(int seat) const;
    void SetPlateScore(int seat, int value);
    void ClearScores();
    // The points-taken notification: points won per chair at 36 + 4 * chair.
    bool SetScoresFromPoints(const unsigned char* body, int size);
    void RestorePlates();
    void ResetPlatesForRound();
    // The plates' part of a game start; the game clock itself is the
    // table view's to start.
    void OnGameStartPlates();

    void ClearClock() { m_clock.Clear(); }
    void StartClock(int seat);
    void StartClockForCurrentChair();
    void EraseClock(int seat);
    void RepaintClock();
    void DrawClock(CDC* dc);
    CTurnClock& GetClock() { return m_clock; }

    const SeatPlate& GetPlate(int seat) const;

private:
    void DrawPlateBackground(CDC* dc, int seat, const CRect& plate);
    int PointsWonOfSeat(int seat);

    CTableCanvas* m_canvas;
    CTurnClock m_clock;
    SeatPlate m_plates[4];
    CBitmap m_clockDigits;
    CFont m_plainFonts[4];
    CFont m_boldFonts[4];
    CBitmap m_horizontalPlate;
    CBitmap m_verticalPlate;
};
